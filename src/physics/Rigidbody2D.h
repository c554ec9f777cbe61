// A body that moves its object: dynamic bodies fall under the world's gravity times their gravity scale
// and carry their velocity; kinematic bodies carry their velocity and nothing pushes them; static bodies
// stay. Moving the object (its transform) moves the body there at the next fixed step; a moving body
// writes its pose back to the object after each step. Colliders on the same object move with it.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "physics/BodyLink.h"

namespace physics {

class PhysicsWorld;

/// Numbered as templates write them.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D : public engine::Behaviour {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void setBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  /// World units per second.
  engine::Vec2 velocity() const;
  void setVelocity(engine::Vec2 velocity);
  /// Whether the body is in a world now (enabled on an active object).
  bool inWorld() const { return world_ != nullptr; }

  /// "bodyType" (0, 1, 2 or "Dynamic", "Kinematic", "Static"), "gravityScale" and "velocity".
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  engine::Vec2 velocity_;
  PhysicsWorld* world_ = nullptr;
  BodyLink link_;
};

}  // namespace physics
