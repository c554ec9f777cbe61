// Real elapsed time, read through one replaceable source: a steady clock that no setting of the date moves.
// What must follow real time whatever the frames did (the window's pacing of engine steps, and the bound
// on how far the day clock may count ahead of its last server time) reads it; tests put a source of their
// own in place.
#pragma once

#include <functional>

namespace engine {

class RealClock {
 public:
  /// Seconds since an arbitrary start, never decreasing; the steady clock unless a source was set.
  static double Seconds();
  /// Replaces the source; nullptr gives the steady clock back. Engine::Reset gives it back too.
  static void SetSource(std::function<double()> source);
};

}  // namespace engine
