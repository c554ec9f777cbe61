// What the physics sources share about Box2D: conversions and the collider behind a fixture. Only the
// physics layer's own sources include it.
#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

#include <cstdint>

#include "engine/Vector.h"

namespace physics {

class Collider2D;

inline constexpr float kDegreesToRadians = b2_pi / 180.0f;

inline b2Vec2 ToB2(engine::Vec2 v) { return {v.x, v.y}; }
inline engine::Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

inline Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

}  // namespace physics
