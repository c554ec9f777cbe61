/*
 * Keeps the radius finite and not negative, and turns it with the offset into the scaled shape.
 */
#include "physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Property.h"

namespace physics {

void CircleCollider2D::setRadius(float radius) {
  radius_ = std::isfinite(radius) && radius > 0 ? radius : 0;
  ShapeChanged();
}

bool CircleCollider2D::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name != "radius") return Collider2D::SetProperty(name, value);
  float radius = radius_;
  // Bad values are refused here and leave the radius as it was, where setRadius would store 0.
  if (!engine::prop::Read(value, radius) || !std::isfinite(radius) || radius < 0) return false;
  setRadius(radius);
  return true;
}

ColliderShape CircleCollider2D::Shape(engine::Vec2 scale) const {
  ColliderShape s;
  s.circle = true;
  s.center = {offset().x * scale.x, offset().y * scale.y};
  // Radius 0.5 at scale (-3, 2) becomes 1.5; the sign moves only the centre.
  s.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

}  // namespace physics
