// Engine time: the frame delta scaled by the time scale, the unscaled delta, the fixed step and totals.
// Only the engine's frame loop advances it; nothing in the game reads the wall clock for frame timing.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  float delta = 0, unscaledDelta = 0, timeScale = 1;
  double time = 0, realtime = 0, fixedTime = 0, fixedAccumulator = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

class Time {
 public:
  /// Seconds of this frame, multiplied by the time scale (0 while paused).
  static float deltaTime() { return s_.delta; }
  /// Seconds of this frame in real time, whatever the time scale.
  static float unscaledDeltaTime() { return s_.unscaledDelta; }
  static float timeScale() { return s_.timeScale; }
  static void setTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  /// Seconds of one fixed step.
  static constexpr float fixedDeltaTime() { return 0.02f; }
  /// Scaled seconds since start.
  static double time() { return s_.time; }
  /// Real seconds since start.
  static double realtimeSinceStartup() { return s_.realtime; }
  static double unscaledTime() { return s_.realtime; }
  /// Scaled seconds covered by fixed steps so far.
  static double fixedTime() { return s_.fixedTime; }
  static int64_t frameCount() { return s_.frameCount; }
  /// True while the engine runs fixed updates.
  static bool inFixedStep() { return s_.inFixedStep; }

 private:
  friend class Engine;
  using State = TimeState;
  static inline State s_{};
};

}  // namespace engine
