// A class-wide table of loaded data by name (object templates, skeleton data, animator controllers).
// The asset package fills it; Engine::Reset empties it so every test starts clean.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace engine {

template <class T>
class NamedRegistry {
 public:
  using Ptr = std::shared_ptr<const T>;
  /// Adds or replaces an entry; a null entry removes the name.
  static void Register(const std::string& name, Ptr item) {
    if (item) S()[name] = std::move(item);
    else S().erase(name);
  }
  static Ptr Find(const std::string& name) {
    auto& s = S();
    auto it = s.find(name);
    return it == s.end() ? nullptr : it->second;
  }
  static bool Has(const std::string& name) { return S().count(name) > 0; }
  static size_t Count() { return S().size(); }
  static void Clear() { S().clear(); }

 private:
  static std::map<std::string, Ptr>& S() {
    static auto* table = [] {
      auto* t = new std::map<std::string, Ptr>;
      Engine::OnReset([t] { t->clear(); });
      return t;
    }();
    return *table;
  }
};

}  // namespace engine
