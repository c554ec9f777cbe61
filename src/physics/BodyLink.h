// A Box2D body and the pose its object had when the two last agreed: a body is moved to its object only
// when the object was moved since, and a moving body writes its pose back only when it moved.
#pragma once

#include "engine/Vector.h"

class b2Body;

namespace engine {
class Object;
}

namespace physics {

struct BodyLink {
  b2Body* body = nullptr;
  engine::Vec2 objectPosition;
  float objectAngle = 0;  // degrees about z
  engine::Vec2 bodyPosition;
  float bodyAngle = 0;  // radians, as the body holds it

  /// Moves the body to its object when the object was moved since the last agreement.
  void FollowObject(const engine::Object& object);
  /// Writes the body's pose to its object when the body moved since the last agreement.
  void WriteToObject(engine::Object& object);
  /// Takes the current poses of both as agreed.
  void Agree(const engine::Object& object);
};

}  // namespace physics
