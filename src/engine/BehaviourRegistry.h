// Behaviour types by class name, so templates (and codes read at run time, "Ant_1002") can create
// them. The engine's own behaviours are registered from the start; game families register theirs
// once at start-up. The table survives Engine::Reset: it describes code, not state.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {

class BehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;

  static void Register(const std::string& name, Factory factory);
  template <class T>
  static void Register(const std::string& name) {
    Register(name, [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); });
  }
  /// A new behaviour of the named type, or nullptr for a name nobody registered.
  static std::unique_ptr<Behaviour> Create(const std::string& name);
  static bool Has(const std::string& name);
  static std::vector<std::string> Names();
};

}  // namespace engine
