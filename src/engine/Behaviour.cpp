#include "engine/Behaviour.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"

namespace engine {

Behaviour::~Behaviour() { RoutineScheduler::StopAll(this); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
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
