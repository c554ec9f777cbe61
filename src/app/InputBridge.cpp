#include "app/InputBridge.h"

#include "engine/Input.h"
#include "engine/Screen.h"

namespace app {

namespace {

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

}  // namespace

engine::Vec2 InputBridge::ToScreen(float x, float y) { return {x, static_cast<float>(engine::Screen::height()) - y}; }

void InputBridge::BeginFrame() {
  pressedThisFrame_ = false;
  holding_ = false;
  std::deque<SDL_Event> pending;
  pending.swap(held_);
  for (const SDL_Event& e : pending) Handle(e);
}

void InputBridge::Handle(const SDL_Event& e) {
  if (holding_) {
    held_.push_back(e);
    return;
  }
  if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && pressedThisFrame_) {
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
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      engine::Vec2 p = ToScreen(float(e.button.x), float(e.button.y));
      int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      Input::InjectMouseButton(button, down, p);
      if (button != 0) break;
      if (down) {
        Input::InjectTouch(0, TouchPhase::Began, p);
        pressedThisFrame_ = true;
        dragging_ = true;
      } else if (dragging_) {
        Input::InjectTouch(0, TouchPhase::Ended, p);
        dragging_ = false;
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      engine::Vec2 p = ToScreen(float(e.motion.x), float(e.motion.y));
      Input::InjectMousePosition(p);
      if (dragging_) Input::InjectTouch(0, TouchPhase::Moved, p);
      break;
    }
    case SDL_WINDOWEVENT:
      // A drag that leaves with the focus never sees its release.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && dragging_) {
        Input::InjectTouch(0, TouchPhase::Canceled, Input::mousePosition());
        Input::InjectMouseButton(0, false, Input::mousePosition());
        dragging_ = false;
      }
      break;
    case SDL_KEYDOWN: {
      engine::KeyCode key = KeyOf(e.key.keysym.sym);
      // Held keys repeat only where repeating means something: deleting text.
      if (e.key.repeat && key != engine::KeyCode::Backspace && key != engine::KeyCode::Delete) break;
      Input::InjectKeyDown(key);
      break;
    }
    case SDL_KEYUP: Input::InjectKeyUp(KeyOf(e.key.keysym.sym)); break;
    default: break;
  }
}

}  // namespace app
