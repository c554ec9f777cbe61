/*
 * Holds a body's type, gravity scale and velocity, and passes changes on to its b2Body while there
 * is one. OnEnable enters the current PhysicsWorld, which creates the b2Body from the stored
 * values; OnDisable leaves it, which saves the velocity and destroys the b2Body. Values set while
 * disabled therefore take effect on the next enable.
 */
#include "physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/Property.h"
#include "physics/PhysicsWorld.h"

namespace physics {

namespace {

bool ReadBodyType(const nlohmann::json& value, RigidbodyType2D& out) {
  // Listed in enum order, since the index becomes the enum value: "Kinematic" gives 1. An unknown
  // name leaves n at -1 and is refused, with out untouched.
  static constexpr const char* kNames[] = {"Dynamic", "Kinematic", "Static"};
  int n = -1;
  if (value.is_string()) {
    for (int i = 0; i < 3; ++i)
      if (value.get<std::string>() == kNames[i]) n = i;
  } else if (!engine::prop::Read(value, n)) {
    return false;
  }
  if (n < 0 || n > 2) return false;
  out = static_cast<RigidbodyType2D>(n);
  return true;
}

float Finite(float v) { return std::isfinite(v) ? v : 0; }

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  // OnDisable has taken it out of its world already; this covers a body freed without one.
  if (world_) world_->Leave(this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().Enter(this); }

void Rigidbody2D::OnDisable() {
  if (world_) world_->Leave(this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  type_ = type;
  if (world_) world_->SetUpBody(this);
}

void Rigidbody2D::setGravityScale(float scale) {
  gravityScale_ = Finite(scale);
  if (link_.body) link_.body->SetGravityScale(gravityScale_);
}

// velocity_ is just what was last set or saved; while a b2Body exists, the simulation changes the
// speed there alone.
engine::Vec2 Rigidbody2D::velocity() const {
  if (!link_.body) return velocity_;
  b2Vec2 v = link_.body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(engine::Vec2 velocity) {
  velocity_ = {Finite(velocity.x), Finite(velocity.y)};
  if (link_.body) link_.body->SetLinearVelocity({velocity_.x, velocity_.y});
}

bool Rigidbody2D::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "bodyType") {
    RigidbodyType2D type = type_;
    if (!ReadBodyType(value, type)) return false;
    setBodyType(type);
    return true;
  }
  if (name == "gravityScale") {
    float scale = gravityScale_;
    // A non-finite number is refused here, where the setter would turn it into 0.
    if (!engine::prop::Read(value, scale) || !std::isfinite(scale)) return false;
    setGravityScale(scale);
    return true;
  }
  if (name == "velocity") {
    engine::Vec2 v = velocity_;
    if (!engine::prop::Read(value, v) || !std::isfinite(v.x) || !std::isfinite(v.y)) return false;
    setVelocity(v);
    return true;
  }
  return false;
}

}  // namespace physics
