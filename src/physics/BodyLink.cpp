/*
 * Each side is compared with the pose remembered for it, and a side that differs is copied to the
 * other. Both copies end in Agree, so a change is carried over once and not sent back.
 */
#include "physics/BodyLink.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/Object.h"
#include "physics/Box2DUtil.h"

namespace physics {

namespace {

engine::Vec2 PositionOf(const engine::Object& object) { return object.position().xy(); }

}  // namespace

void BodyLink::FollowObject(const engine::Object& object) {
  if (!body) return;
  engine::Vec2 p = PositionOf(object);
  float angle = object.worldRotationZ();
  if (p == objectPosition && angle == objectAngle) return;
  // An object sent to nowhere by a fault keeps its body where it was, so the world stays sound.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) return;
  body->SetTransform(ToB2(p), angle * kDegreesToRadians);
  Agree(object);
}

void BodyLink::WriteToObject(engine::Object& object) {
  if (!body) return;
  b2Vec2 p = body->GetPosition();
  float angle = body->GetAngle();
  if (FromB2(p) == bodyPosition && angle == bodyAngle) return;
  // The body knows only x and y, so the object keeps its own z.
  object.setPosition({p.x, p.y, object.position().z});
  if (angle != bodyAngle) {
    // What the parents add to the rotation: with parents at 30 degrees and the body at 90, the
    // local angle becomes 60.
    float parentAngle = object.worldRotationZ() - object.localEulerAngles.z;
    object.localEulerAngles.z = angle / kDegreesToRadians - parentAngle;
  }
  Agree(object);
}

void BodyLink::Agree(const engine::Object& object) {
  objectPosition = PositionOf(object);
  objectAngle = object.worldRotationZ();
  if (!body) return;
  // Read back from the body, so rounding between degrees and radians does not pass for a movement.
  bodyPosition = FromB2(body->GetPosition());
  bodyAngle = body->GetAngle();
}

}  // namespace physics
