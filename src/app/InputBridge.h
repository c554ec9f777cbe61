// Turns the window's mouse and keyboard into the engine's input: the left button is the first touch
// (began, moved, stationary, ended with position and delta); a press and release on one widget clicks it
// through the UI's hit test; a drag or the wheel scrolls the scroll view under it; Escape is the device
// back key; typed text, Backspace and Return go to the focused input field.
#pragma once

#include <deque>

#include <SDL_events.h>

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Vector.h"

namespace engine {
class Selectable;
}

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
  void Press(engine::Vec2 p);
  void Drag(engine::Vec2 p, engine::Vec2 delta);
  void Release(engine::Vec2 p);
  void Key(engine::KeyCode key);
  static void Wheel(engine::Vec2 p, float dy);

  // A press and its release in one frame would leave the touch no frame to begin in, and a release and
  // the next press in one frame would leave it none to end in: the second of them, and everything after
  // it, waits for the next frame.
  std::deque<SDL_Event> held_;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool holding_ = false;
  bool dragging_ = false;
  // The press in progress: what it landed on (compared, never followed), where, and the scroll view it drags.
  const engine::Selectable* pressed_ = nullptr;
  engine::Vec2 pressAt_;
  bool clickCancelled_ = false;
  int dropdownRow_ = -1;  // a press on a row of an open dropdown list
  bool swallowed_ = false;  // a press that closed a dropdown list
  engine::ObjectRef scroll_;
};

}  // namespace app
