/*
 * Turns SDL window events into the engine's touch, mouse and key input and into UI actions. Handle
 * either applies an event at once or queues it in held_, which BeginFrame replays a frame later.
 * Apply injects the input and passes left-button events on to Press, Drag and Release, which share
 * the state of one press: its widget, its scroll view, its dropdown row and whether it can still
 * click. BeginFrame has to run before a frame's events are handled, since it clears the flags that
 * decide what is held back.
 */
#include "app/InputBridge.h"

#include "app/DropdownList.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"

namespace app {

namespace {

// Keys without a case here arrive as Other, so the engine cannot tell them apart. The back key of
// a device shares Escape's code.
engine::KeyCode KeyOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return engine::KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return engine::KeyCode::Return;
    case SDLK_SPACE: return engine::KeyCode::Space;
    case SDLK_BACKSPACE: return engine::KeyCode::Backspace;
    case SDLK_TAB: return engine::KeyCode::Tab;
    case SDLK_DELETE: return engine::KeyCode::Delete;
    case SDLK_UP: return engine::KeyCode::UpArrow;
    case SDLK_DOWN: return engine::KeyCode::DownArrow;
    case SDLK_LEFT: return engine::KeyCode::LeftArrow;
    case SDLK_RIGHT: return engine::KeyCode::RightArrow;
    default: return engine::KeyCode::Other;
  }
}

constexpr float kWheelStep = 40;  // canvas units per wheel notch

// The hit object is often a child deep in the scroll view, so the search climbs through its
// parents; null when the hit is empty or nothing above it scrolls.
engine::ScrollRect* ScrollUnder(const engine::UI::Hit& hit) {
  return hit.object ? hit.object->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

// Pixels per canvas unit for the canvas that holds the object. No rect, no canvas or a scale of 0
// or less gives 1, because Drag divides by the result.
float CanvasScale(const engine::Object* o) {
  auto* rt = o->GetComponent<engine::RectTransform>();
  engine::Canvas* canvas = rt ? rt->rootCanvas() : nullptr;
  float k = canvas ? canvas->scaleFactor() : 1;
  return k > 0 ? k : 1;
}

}  // namespace

// With a screen height of 720, a point 20 below the top edge becomes y = 700.
engine::Vec2 InputBridge::ToScreen(float x, float y) { return {x, static_cast<float>(engine::Screen::height()) - y}; }

void InputBridge::BeginFrame() {
  pressedThisFrame_ = releasedThisFrame_ = false;
  holding_ = false;
  std::deque<SDL_Event> pending;
  // The queue is emptied before the replay, since Handle may push events back onto held_ during
  // it. A quick press, release, press, release is thus spread over four frames, one button change
  // in each.
  pending.swap(held_);
  for (const SDL_Event& e : pending) Handle(e);
}

void InputBridge::Handle(const SDL_Event& e) {
  // Once one event waits, later ones queue behind it whatever their type; otherwise a motion could
  // overtake the release it followed.
  if (holding_) {
    held_.push_back(e);
    return;
  }
  const bool left = (e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEBUTTONDOWN) && e.button.button == SDL_BUTTON_LEFT;
  if (left && (e.type == SDL_MOUSEBUTTONUP ? pressedThisFrame_ : releasedThisFrame_)) {
    holding_ = true;
    held_.push_back(e);
    return;
  }
  Apply(e);
}

void InputBridge::Apply(const SDL_Event& e) {
  using engine::Input;
  using engine::TouchPhase;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches and marks them with this id; they are dropped
      // here and for motion below.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      engine::Vec2 p = ToScreen(float(e.button.x), float(e.button.y));
      // Buttons other than left and right share index 2. Just the left one goes on to the touch
      // and the UI.
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Input::InjectMouseButton(button, down, p);
      if (button != 0) break;
      if (down) {
        Input::InjectTouch(0, TouchPhase::Began, p);
        pressedThisFrame_ = true;
        dragging_ = true;
        Press(p);
      } else if (dragging_) {
        // Reached only with a press in progress: after a lost focus has cancelled it, a late
        // release changes the mouse button and nothing else.
        Input::InjectTouch(0, TouchPhase::Ended, p);
        releasedThisFrame_ = true;
        dragging_ = false;
        Release(p);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      engine::Vec2 p = ToScreen(float(e.motion.x), float(e.motion.y));
      Input::InjectMousePosition(p);
      if (dragging_) {
        Input::InjectTouch(0, TouchPhase::Moved, p);
        // The window's y runs down and the engine's up, so the vertical movement changes its sign
        // as the position does.
        Drag(p, {float(e.motion.xrel), -float(e.motion.yrel)});
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // A drag that leaves with the focus never sees its release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && dragging_) {
        Input::InjectTouch(0, TouchPhase::Canceled, Input::mousePosition());
        Input::InjectMouseButton(0, false, Input::mousePosition());
        dragging_ = false;
        pressed_ = nullptr;
        scroll_ = {};
      }
      break;
    case SDL_MOUSEWHEEL: {
      Wheel(Input::mousePosition(), float(e.wheel.y));
      break;
    }
    case SDL_TEXTINPUT:
      if (engine::InputField* field = engine::UI::focused()) field->AppendText(e.text.text);
      break;
    case SDL_KEYDOWN: {
      engine::KeyCode key = KeyOf(e.key.keysym.sym);
      // Held keys repeat only where repeating means something: deleting text.
      if (e.key.repeat && key != engine::KeyCode::Backspace && key != engine::KeyCode::Delete) break;
      Input::InjectKeyDown(key);
      Key(key);
      break;
    }
    case SDL_KEYUP: Input::InjectKeyUp(KeyOf(e.key.keysym.sym)); break;
    default: break;
  }
}

// Starts from a clean state and ends in one of three: a dropdown row is remembered, an open list
// was closed and the press is swallowed, or the widget and scroll view under the point are
// remembered.
void InputBridge::Press(engine::Vec2 p) {
  pressAt_ = p;
  clickCancelled_ = false;
  swallowed_ = false;
  dropdownRow_ = -1;
  pressed_ = nullptr;
  scroll_ = {};
  // An open dropdown list lies over everything: a press on a row picks it, a press elsewhere closes the list.
  std::vector<engine::Dropdown*> open = OpenDropdowns();
  if (!open.empty()) {
    // Rows are tested on the last open dropdown alone, while a press outside them hides every open
    // one.
    std::vector<engine::Rect> rows = DropdownOptionRects(*open.back());
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].Contains(p)) dropdownRow_ = static_cast<int>(i);
    if (dropdownRow_ < 0) {
      for (auto* d : open) d->Hide();
      swallowed_ = true;
    }
    return;
  }
  const engine::UI::Hit hit = engine::UI::Raycast(p);
  pressed_ = hit.selectable;
  if (engine::ScrollRect* s = ScrollUnder(hit)) scroll_ = s->gameObject()->ref();
}

// The distance counts from the press point, and once it passes the threshold the click stays
// cancelled even if the pointer comes back. With a threshold of 10, two moves of 6 in one
// direction scroll by 6: the first is still a click, the second reaches 12.
void InputBridge::Drag(engine::Vec2 p, engine::Vec2 delta) {
  if ((p - pressAt_).Length() > static_cast<float>(engine::UI::pixelDragThreshold())) clickCancelled_ = true;
  engine::Object* o = scroll_.live();
  auto* scroll = o ? o->GetComponent<engine::ScrollRect>() : nullptr;
  if (scroll && clickCancelled_) scroll->Scroll(delta * (1.0f / CanvasScale(o)));
}

void InputBridge::Release(engine::Vec2 p) {
  // The press is forgotten before any return below, so no path leaves it behind for a later event.
  const engine::Selectable* pressed = pressed_;
  pressed_ = nullptr;
  scroll_ = {};
  if (swallowed_) return;
  if (dropdownRow_ >= 0) {
    // Press and release are at least a frame apart and the list may have changed, so rows are
    // fetched again and the index is checked against their new count.
    std::vector<engine::Dropdown*> open = OpenDropdowns();
    if (!open.empty()) {
      std::vector<engine::Rect> rows = DropdownOptionRects(*open.back());
      if (dropdownRow_ < static_cast<int>(rows.size()) && rows[dropdownRow_].Contains(p)) open.back()->Select(dropdownRow_);
    }
    return;
  }
  // A click needs the press and the release on the same widget, without a drag between them.
  if (clickCancelled_) return;
  const engine::UI::Hit hit = engine::UI::Raycast(p);
  if (hit.selectable == pressed) engine::UI::Click(hit);
}

void InputBridge::Key(engine::KeyCode key) {
  engine::InputField* field = engine::UI::focused();
  if (!field) return;
  if (key == engine::KeyCode::Backspace) field->Backspace();
  else if (key == engine::KeyCode::Return) field->Submit();
}

// One notch up (dy = 1) scrolls by -40 in y. The step is in canvas units already, so it is not
// divided by the scale as a drag is.
void InputBridge::Wheel(engine::Vec2 p, float dy) {
  if (engine::ScrollRect* s = ScrollUnder(engine::UI::Raycast(p))) s->Scroll({0, -dy * kWheelStep});
}

}  // namespace app
