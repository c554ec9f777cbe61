/*
 * Keeps the size free of negative and non-finite parts, and turns it with the offset into the
 * scaled shape.
 */
#include "physics/BoxCollider2D.h"

#include <cmath>

#include "engine/Property.h"

namespace physics {

namespace {

float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }

}  // namespace

void BoxCollider2D::setSize(engine::Vec2 size) {
  size_ = {NonNegative(size.x), NonNegative(size.y)};
  ShapeChanged();
}

bool BoxCollider2D::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name != "size") return Collider2D::SetProperty(name, value);
  engine::Vec2 size = size_;
  // A part that NonNegative would change is refused, and NaN fails as well; the old size stays.
  if (!engine::prop::Read(value, size) || NonNegative(size.x) != size.x || NonNegative(size.y) != size.y) return false;
  setSize(size);
  return true;
}

ColliderShape BoxCollider2D::Shape(engine::Vec2 scale) const {
  ColliderShape s;
  s.center = {offset().x * scale.x, offset().y * scale.y};
  // Scale -3 puts offset 1 at -3, yet size 2 still gives half size 3.
  s.halfSize = {size_.x * std::fabs(scale.x) / 2, size_.y * std::fabs(scale.y) / 2};
  return s;
}

}  // namespace physics
