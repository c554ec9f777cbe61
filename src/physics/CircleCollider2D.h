// A circle collider: its radius and offset in the object's frame; the radius grows with the larger of the
// object's x and y scales.
#pragma once

#include "physics/Collider2D.h"

namespace physics {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  /// A negative or non-finite radius counts as 0.
  void setRadius(float radius);

  /// "radius" besides the collider's own.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  ColliderShape Shape(engine::Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace physics
