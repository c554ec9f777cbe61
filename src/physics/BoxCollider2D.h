// A rectangle collider: its size and offset in the object's frame, scaled by the object's scale.
#pragma once

#include "physics/Collider2D.h"

namespace physics {

class BoxCollider2D : public Collider2D {
 public:
  engine::Vec2 size() const { return size_; }
  /// Negative or non-finite parts count as 0.
  void setSize(engine::Vec2 size);

  /// "size" besides the collider's own.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  ColliderShape Shape(engine::Vec2 scale) const override;

 private:
  engine::Vec2 size_{1, 1};
};

}  // namespace physics
