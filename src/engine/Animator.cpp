/*
 * Plays frame-by-frame animation by writing sprite names to the object's SpriteRenderer or Image.
 * An AnimatorController is read from JSON as a list of states with frames; the Animator finds it
 * by name when first needed, and Play picks a state. Update then advances normalizedTime_, where 1
 * is one full pass, and ShowFrame turns it into a frame. state_ points into the controller's list,
 * so it is valid only while that controller is held.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {
std::shared_ptr<const AnimatorController> Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return nullptr;
}
}  // namespace

// When two states share a name, the first in the list wins.
const AnimatorStateData* AnimatorController::FindState(std::string_view state) const {
  for (const auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string* error) {
  ParsedJson parsed = ParseJson(text);
  if (!parsed) return Fail(error, "animator controller: " + parsed.error);
  return FromJson(parsed.value, error);
}

// One bad state rejects the whole controller: the half-filled one is dropped and null comes back,
// with the reason in error when the caller passed one.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& j, std::string* error) {
  if (!j.is_object() || !j.contains("states") || !j["states"].is_array())
    return Fail(error, "an animator controller needs a list of \"states\"");
  auto c = std::make_shared<AnimatorController>();
  if (j.contains("name")) prop::Read(j["name"], c->name);
  for (const auto& s : j["states"]) {
    AnimatorStateData st;
    if (!s.is_object() || !s.contains("name") || !prop::Read(s["name"], st.name)) return Fail(error, "every state needs a \"name\"");
    if (s.contains("frames") && !prop::Read(s["frames"], st.frames))
      return Fail(error, "state '" + st.name + "': \"frames\" must be a list of sprite names");
    if (s.contains("frameTime") && (!prop::Read(s["frameTime"], st.frameTime) || st.frameTime <= 0))
      return Fail(error, "state '" + st.name + "': \"frameTime\" must be above 0");
    if (s.contains("loop")) prop::Read(s["loop"], st.loop);
    c->states.push_back(std::move(st));
  }
  // Without a readable default the first state listed is used; with no states at all the name is
  // empty, and SetController then plays nothing.
  if (!j.contains("defaultState") || !prop::Read(j["defaultState"], c->defaultState))
    c->defaultState = c->states.empty() ? "" : c->states.front().name;
  return c;
}

// controller_ is set before Play, because Play calls controller(), which would otherwise begin the
// lookup again. state_ is reset because it points into the previous controller.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  state_ = nullptr;
  normalizedTime_ = 0;
  if (controller_ && !controller_->defaultState.empty()) Play(controller_->defaultState);
}

// Looks the controller up on first use; a successful lookup also starts the default state through
// SetController.
const AnimatorController* Animator::controller() {
  if (!controller_ && !controllerName.empty()) {
    auto found = AnimatorControllers::Find(controllerName);
    if (!found) {
      Log::Error("Animator controller '{0}' is not loaded", controllerName);
      controllerName.clear();  // report once
    }
    SetController(std::move(found));
  }
  return controller_.get();
}

// An unknown state leaves the current one playing. The unnamed argument is ignored, a negative
// start time counts as 0, and the frame shows at once instead of waiting for the next Update.
void Animator::Play(std::string_view state, int, float normalizedTime) {
  const AnimatorController* c = controller();
  const AnimatorStateData* found = c ? c->FindState(state) : nullptr;
  if (!found) {
    Log::Warning("Animator on '{0}': no state '{1}'", gameObject() ? gameObject()->path() : "", std::string(state));
    return;
  }
  state_ = found;
  normalizedTime_ = std::max(0.0f, normalizedTime);
  ShowFrame();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  AnimatorStateInfo info;
  if (!state_) return info;
  info.name = state_->name;
  // Passed on unwrapped: 2.25 means two full passes and a quarter of the third.
  info.normalizedTime = normalizedTime_;
  info.length = state_->length();
  info.loop = state_->loop;
  return info;
}

std::string Animator::currentFrame() const {
  if (!state_ || state_->frames.empty()) return "";
  float n = state_->loop ? normalizedTime_ - std::floor(normalizedTime_) : std::min(normalizedTime_, 1.0f);
  size_t count = state_->frames.size();
  // With 4 frames, a looping time of 2.25 wraps to 0.25 and picks index 1. A finished state that
  // does not loop gives 1 * 4 = 4, which is held at the last index, 3.
  size_t index = std::min(count - 1, static_cast<size_t>(n * static_cast<float>(count)));
  return state_->frames[index];
}

void Animator::ShowFrame() {
  if (!gameObject()) return;
  std::string frame = currentFrame();
  if (frame.empty()) return;
  if (auto* r = gameObject()->GetComponent<SpriteRenderer>()) r->sprite = frame;
  else if (auto* img = gameObject()->GetComponent<Image>()) img->sprite = frame;
}

// Starts the default state from its beginning again, whatever state was playing before.
void Animator::OnEnable() {
  const AnimatorController* c = controller();
  if (c && !c->defaultState.empty()) Play(c->defaultState);
}

void Animator::Update() {
  if (!state_) {
    // The controller was named after the object showed (code-built objects): start it now.
    OnEnable();
    return;
  }
  float length = state_->length();
  float dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Adds the share of a pass: 0.1 seconds at speed 1 in a state of length 0.5 add 0.2. A state
  // without length counts as finished at once, which avoids dividing by zero.
  if (length > 0) normalizedTime_ += dt * speed / length;
  else normalizedTime_ = 1;
  ShowFrame();
}

bool Animator::SetProperty(const std::string& name, const nlohmann::json& value) {
  // Stores the name alone; controller() looks it up only while no controller is held, so a new
  // name does not replace one already in use.
  if (name == "controller") return prop::Read(value, controllerName);
  if (name == "speed") return prop::Read(value, speed);
  if (name == "unscaledTime") return prop::Read(value, unscaledTime);
  return false;
}

}  // namespace engine
