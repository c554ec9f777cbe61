// Touch, mouse and key input of the current frame. The presenter (or a test) injects what happened
// before it steps the frame; the engine ages it at the end of the frame: a touch that began becomes
// stationary, ended touches go, and the pressed-this-frame keys and buttons clear.
// Screen points are in pixels with the origin at the bottom left.
#pragma once

#include <vector>

#include "engine/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { None, Escape, Return, Space, Backspace, Tab, Delete, UpArrow, DownArrow, LeftArrow, RightArrow, Other };

class Input {
 public:
  static int touchCount();
  /// The touch at an index in the order the fingers came down; an index out of range gives a default touch.
  static Touch GetTouch(int index);
  /// True in a frame in which any key was pressed, a mouse button went down or a touch began.
  static bool anyKeyDown();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  /// Button 0 is the left button.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static Vec2 mousePosition();

  // What the presenter and tests feed in.
  /// A finger touches, moves (delta from its last position) or lifts; Ended and Canceled remove it after the frame.
  static void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
  static void InjectKeyDown(KeyCode key);
  static void InjectKeyUp(KeyCode key);
  static void InjectMouseButton(int button, bool down, Vec2 position);
  static void InjectMousePosition(Vec2 position);

  /// Ages this frame's input; the engine calls it at the end of every frame.
  static void EndFrame();
  /// Forgets all input.
  static void Clear();
};

}  // namespace engine
