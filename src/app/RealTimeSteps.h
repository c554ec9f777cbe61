// Paces the fixed engine steps to real time: each frame runs the steps that the real time since the last
// frame owes, so the game's timers and the day clock keep real time whatever the frame rate, while every
// step stays the same 1/60 s (a battle plays the same step by step however the frames fell).
#pragma once

#include <functional>

#include "engine/RealClock.h"

namespace app {

class RealTimeSteps {
 public:
  /// A slow frame catches up by at most this many steps, so one long stall is played off over a few
  /// frames instead of freezing the next one.
  static constexpr int kMaxStepsPerFrame = 8;
  /// Real time owed beyond this is dropped (a suspended machine, a debugger): the day clock's resync
  /// and the time-away on resume cover such gaps, and the game does not race through minutes of steps.
  static constexpr double kMaxOwedSeconds = 5.0;

  explicit RealTimeSteps(std::function<double()> now = engine::RealClock::Seconds);

  /// The steps this frame runs: what real time owes, at least one and at most kMaxStepsPerFrame.
  int Take();
  /// Seconds until the next step is owed; 0 when one is owed already.
  double UntilNextStep() const;

 private:
  std::function<double()> now_;
  double last_;
  double owed_ = 0;  // real seconds not yet stepped; below 0 when a frame stepped ahead of real time
};

}  // namespace app
