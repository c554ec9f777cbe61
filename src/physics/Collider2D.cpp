/*
 * Ties a behaviour's life to the physics world: enabling enters the current world, and disabling
 * or destruction leaves it. Changes of shape are passed to the world only while the collider is in
 * one; otherwise the values are just kept. Trigger events come back through SendTrigger, which
 * hands them to the listeners on the object.
 */
#include "physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include <cmath>

#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"
#include "physics/TriggerListener.h"

namespace physics {

Collider2D::~Collider2D() {
  // OnDisable has taken it out of its world already; this covers a collider freed without one.
  if (world_) world_->Leave(this);
}

void Collider2D::OnEnable() { PhysicsWorld::Current().Enter(this); }

void Collider2D::OnDisable() {
  // Leaves the world it entered, which need not be the current one by now.
  if (world_) world_->Leave(this);
}

void Collider2D::setIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  // Without a fixture the flag is only stored.
  if (!fixture_) return;
  fixture_->SetSensor(trigger);
  fixture_->Refilter();  // solid contacts it had end, as triggers make none
}

void Collider2D::setOffset(engine::Vec2 offset) {
  // Each part is judged alone: (NaN, 2) becomes (0, 2).
  offset_ = {std::isfinite(offset.x) ? offset.x : 0, std::isfinite(offset.y) ? offset.y : 0};
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  if (world_) world_->Refresh(this);
}

int Collider2D::layer() const {
  int layer = gameObject() ? gameObject()->layer : engine::Layers::kDefault;
  return engine::Layers::IsValid(layer) ? layer : engine::Layers::kDefault;
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return carrier_; }

bool Collider2D::OverlapPoint(engine::Vec2 point) const { return fixture_ && fixture_->TestPoint({point.x, point.y}); }

bool Collider2D::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "isTrigger") {
    bool trigger = isTrigger_;
    if (!engine::prop::Read(value, trigger)) return false;
    setIsTrigger(trigger);
    return true;
  }
  if (name == "offset") {
    engine::Vec2 offset = offset_;
    // A bad offset is refused as a whole and the old one stays, unlike in setOffset.
    if (!engine::prop::Read(value, offset) || !std::isfinite(offset.x) || !std::isfinite(offset.y)) return false;
    setOffset(offset);
    return true;
  }
  return false;
}

void Collider2D::SendTrigger(bool enter, Collider2D& other) {
  engine::Object* object = gameObject();
  if (!object) return;
  const auto& behaviours = object->behaviours();
  // The count starts at SIZE_MAX, so the first event searches; after that the casts are spared
  // while the count stays the same, even when no listener was found.
  if (listenersFor_ != behaviours.size()) {
    listeners_.clear();
    for (const auto& b : behaviours)
      if (auto* l = dynamic_cast<TriggerListener*>(b.get())) listeners_.emplace_back(b.get(), l);
    listenersFor_ = behaviours.size();
  }
  // A listener may add behaviours to the object while it hears: walk a copy.
  auto listeners = listeners_;
  for (const auto& [behaviour, listener] : listeners) {
    // Asked just before each call, so a listener that an earlier one disabled during this event is
    // passed by.
    if (!behaviour->isActiveAndEnabled()) continue;
    if (enter) listener->OnTriggerEnter2D(other);
    else listener->OnTriggerExit2D(other);
  }
}

}  // namespace physics
