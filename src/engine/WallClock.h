// The moment of the day, read through one replaceable source. Frame timing never reads it (that is
// Time's); only what needs the date does: the day clock's fallback when the server cannot be asked and
// its logs. Tests put a source of their own in place.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  /// The current moment (UTC) from the source; the system clock unless a source was set.
  static TimePoint Now();
  /// Replaces the source; nullptr gives the system clock back. Engine::Reset gives it back too.
  static void SetSource(std::function<TimePoint()> source);
};

}  // namespace engine
