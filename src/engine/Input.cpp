/*
 * Holds the current state of touches, keys and mouse buttons in one shared InputState. The Inject
 * methods write it, the getters read it, and EndFrame turns it over to the next frame. Down and up
 * flags last until the end of the frame, while held flags last until the matching release, so game
 * code can ask for either at any point in a frame.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace engine {

namespace {

// The arrays are sized by Other, so it has to remain the highest key value; ValidKey turns away
// anything above it.
constexpr int kKeys = static_cast<int>(KeyCode::Other) + 1;
constexpr int kButtons = 3;

struct InputState {
  std::vector<Touch> touches;
  std::array<bool, kKeys> keyDown{}, keyHeld{};
  std::array<bool, kButtons> buttonDown{}, buttonUp{}, buttonHeld{};
  Vec2 mouse;
  bool anyDown = false;
};

InputState& S() {
  // The first use of any Input method hooks Clear and EndFrame into the engine, once for the whole
  // process. End-of-frame actions run in order of registration, so one registered after this finds
  // the down and up flags already cleared.
  static InputState* s = [] {
    auto* state = new InputState;
    Engine::OnReset([] { Input::Clear(); });
    Engine::OnEndOfFrame([] { Input::EndFrame(); });
    return state;
  }();
  return *s;
}

bool ValidKey(KeyCode key) { return key != KeyCode::None && static_cast<int>(key) < kKeys; }
bool ValidButton(int button) { return button >= 0 && button < kButtons; }

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  auto& t = S().touches;
  // An index out of range gives a default Touch, so a loop whose touchCount has gone stale does
  // not read past the list.
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}

bool Input::anyKeyDown() { return S().anyDown; }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && S().keyDown[static_cast<size_t>(key)]; }
bool Input::GetKey(KeyCode key) { return ValidKey(key) && S().keyHeld[static_cast<size_t>(key)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && S().buttonDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && S().buttonUp[static_cast<size_t>(b)]; }
bool Input::GetMouseButton(int b) { return ValidButton(b) && S().buttonHeld[static_cast<size_t>(b)]; }
Vec2 Input::mousePosition() { return S().mouse; }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 position) {
  auto& s = S();
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  if (it == s.touches.end()) {
    if (phase != TouchPhase::Began) phase = TouchPhase::Began;  // a finger first seen now has just come down
    s.touches.push_back({fingerId, position, {}, phase});
    s.anyDown = true;
    return;
  }
  // Moves within one frame add up: going from x 0 to 3 and then to 5 leaves a delta of 5, measured
  // from where the frame began.
  it->deltaPosition = it->deltaPosition + (position - it->position);
  it->position = position;
  // A touch that began this frame stays Began until the frame ends, whatever moves follow.
  if (it->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled) it->phase = phase;
}

void Input::InjectKeyDown(KeyCode key) {
  if (!ValidKey(key)) return;
  auto& s = S();
  // Sets the down flag on each call, so a source that repeats a held key reports it as newly
  // pressed each time.
  s.keyDown[static_cast<size_t>(key)] = true;
  s.keyHeld[static_cast<size_t>(key)] = true;
  s.anyDown = true;
}

void Input::InjectKeyUp(KeyCode key) {
  // Leaves keyDown alone, so a key pressed and released within one frame still shows in
  // GetKeyDown.
  if (ValidKey(key)) S().keyHeld[static_cast<size_t>(key)] = false;
}

void Input::InjectMouseButton(int button, bool down, Vec2 position) {
  if (!ValidButton(button)) return;
  auto& s = S();
  s.mouse = position;
  auto b = static_cast<size_t>(button);
  if (down) {
    // Down and up are separate flags, so a click that starts and finishes inside one frame reports
    // both, with the button no longer held.
    s.buttonDown[b] = true;
    s.buttonHeld[b] = true;
    s.anyDown = true;
  } else {
    s.buttonUp[b] = true;
    s.buttonHeld[b] = false;
  }
}

void Input::InjectMousePosition(Vec2 position) { S().mouse = position; }

void Input::EndFrame() {
  auto& s = S();
  // Finished touches are removed here rather than when they end, which gives the frame's code a
  // chance to see Ended or Canceled. Survivors become Stationary until another event arrives.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // The held arrays and the mouse position are left out on purpose, since they describe a state
  // that continues into the next frame.
  s.keyDown.fill(false);
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.anyDown = false;
}

// Unlike EndFrame, this also forgets held keys, held buttons, the mouse position and touches still
// in progress.
void Input::Clear() {
  auto& s = S();
  s.touches.clear();
  s.keyDown.fill(false);
  s.keyHeld.fill(false);
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.buttonHeld.fill(false);
  s.mouse = {};
  s.anyDown = false;
}

}  // namespace engine
