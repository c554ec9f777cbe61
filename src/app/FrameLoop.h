// The one frame loop of the program: the window and the headless run differ only in their driver.
#pragma once

#include <functional>

namespace app {

constexpr float kFrameDelta = 1.0f / 60.0f;

/// What happens around each engine step.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  /// Before the steps: gathers input; false ends the loop (the window was closed).
  virtual bool BeginFrame() { return true; }
  /// How many engine steps of kFrameDelta this frame runs (after BeginFrame): one unless the driver
  /// follows real time.
  virtual int StepsThisFrame() { return 1; }
  /// After the steps: draws, presents and waits for the next frame's turn.
  virtual void EndFrame() {}
};

/// A run without a window: each frame first waits, bounded (a second at most), for the backend's calls
/// and a running asset download, so what a headless run reaches does not depend on how fast the machine is.
class HeadlessDriver : public FrameDriver {
 public:
  bool BeginFrame() override;
};

/// Runs frames, each of the driver's steps of the 60 Hz engine, until `frames` have run (-1: no limit),
/// the engine asks to quit or the driver ends the loop, then tells the game the program ends; returns
/// the frames run.
long long RunFrameLoop(FrameDriver& driver, long long frames);
/// Runs frames as RunFrameLoop does until `done` holds, at most `limit` of them, and leaves the game
/// running; true when `done` held.
bool RunFramesUntil(FrameDriver& driver, long long limit, const std::function<bool()>& done);

}  // namespace app
