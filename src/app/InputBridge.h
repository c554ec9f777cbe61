// Turns the window's mouse and keyboard into the engine's input: the left button is the first touch
// (began, moved, stationary, ended with position and delta), Escape is the device back key, and typed
// text goes to the focused input field.
#pragma once

#include <deque>

#include <SDL_events.h>

#include "engine/Vector.h"

namespace app {

class InputBridge {
 public:
  /// Starts a frame: input held back from the last frame is fed now.
  void BeginFrame();
  /// Feeds one window event into this frame's input.
  void Handle(const SDL_Event& event);

  /// A point in the logical 1280x720 space (y down) as the engine's screen point (pixels, y up).
  static engine::Vec2 ToScreen(float x, float y);

 private:
  void Apply(const SDL_Event& event);

  // A press and its release in one frame would leave the touch no frame to begin in: the release,
  // and everything after it, waits for the next frame.
  std::deque<SDL_Event> held_;
  bool pressedThisFrame_ = false;
  bool holding_ = false;
  bool dragging_ = false;
};

}  // namespace app
