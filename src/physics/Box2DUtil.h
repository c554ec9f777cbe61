// What the physics sources share about Box2D: conversions, the collider behind a fixture and the exact
// overlap test. Only the physics layer's own sources include it.
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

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

/// Whether two placed shapes overlap or touch. Box2D pads polygons with a thin skin for its solver; this
/// test leaves the skin out, so a box's edges are where its size puts them.
inline bool ShapesOverlap(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt) {
  b2DistanceInput input;
  input.proxyA.Set(&a, 0);
  input.proxyB.Set(&b, 0);
  input.transformA = at;
  input.transformB = bt;
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  auto roundness = [](const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; };
  return output.distance <= roundness(a) + roundness(b) + 10.0f * b2_epsilon;
}

}  // namespace physics
