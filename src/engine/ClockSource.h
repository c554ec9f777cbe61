// The replaceable source behind one of the engine's clocks: empty unless a test put its own in place, and
// emptied again at Engine::Reset.
#pragma once

#include <functional>
#include <utility>

#include "engine/Engine.h"

namespace engine {

/// `Clock` only tells two clocks of one value type apart.
template <class Clock, class T>
class ClockSource {
 public:
  static const std::function<T()>& Get() { return Slot(); }
  static void Set(std::function<T()> source) {
    static const bool hooked = (Engine::OnReset([] { Slot() = nullptr; }), true);
    (void)hooked;
    Slot() = std::move(source);
  }

 private:
  static std::function<T()>& Slot() {
    static std::function<T()> source;
    return source;
  }
};

}  // namespace engine
