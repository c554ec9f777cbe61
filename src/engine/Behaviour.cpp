#include "engine/Behaviour.h"

#include <nlohmann/json.hpp>

#include "engine/BehaviourLists.h"
#include "engine/Object.h"

namespace engine {

// The base callbacks do nothing. The first call of one shows that the behaviour's type has none of its own
// there, so the behaviour leaves that list and the frame does not call it again.
void Behaviour::FixedUpdate() { DropCallback(kCallsFixedUpdate); }
void Behaviour::Update() { DropCallback(kCallsUpdate); }
void Behaviour::LateUpdate() { DropCallback(kCallsLateUpdate); }

void Behaviour::DropCallback(uint8_t bit) {
  callbacks_ = static_cast<uint8_t>(callbacks_ & ~bit);
  BehaviourLists::Leave(this, bit == kCallsFixedUpdate ? BehaviourLists::kFixed
                              : bit == kCallsUpdate    ? BehaviourLists::kUpdates
                                                       : BehaviourLists::kLates);
}

Behaviour::~Behaviour() {
  RoutineScheduler::StopAll(this);
  if (object_) BehaviourLists::Forget(this);
}

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) BehaviourLists::Touched(this);
  if (!object_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    RunAwake();
    RunEnable();
  } else {
    RunDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !object_->destroyed();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  // A routine cannot start on an inactive object, as in the engines the game was designed for.
  if (!object_ || !object_->activeInHierarchy() || object_->destroyed()) return {};
  return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

bool Behaviour::SetProperty(const std::string&, const nlohmann::json&) { return false; }

void Behaviour::RunAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Behaviour::RunEnable() {
  if (enableSent_ || !enabled_ || destroySent_) return;
  enableSent_ = true;
  OnEnable();
}

void Behaviour::RunDisable() {
  if (!enableSent_) return;
  enableSent_ = false;
  OnDisable();
}

void Behaviour::RunDestroy() {
  if (destroySent_) return;
  RunDisable();
  destroySent_ = true;
  RoutineScheduler::StopAll(this);
  if (awoken_) OnDestroy();
}

}  // namespace engine
