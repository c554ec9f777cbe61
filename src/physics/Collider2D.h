// The shape of an object in the physics world: a behaviour that places a box or a circle at its object's
// transform (offset and size follow the object's scale, so a unit turned by a negative x scale turns its
// collider too) on its object's layer. While enabled on an active object it is in the current scene's
// world: ray casts and overlap queries find it, and a trigger reports overlaps to the object's
// TriggerListener behaviours. With a Rigidbody2D on the same object it moves with that body; otherwise it
// stands where its object stands, moved there at each fixed step. A collider that outlives its world (its
// scene ended while its object persists) is in no world until it is enabled again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "physics/BodyLink.h"

class b2Fixture;

namespace physics {

class PhysicsWorld;
class Rigidbody2D;
class TriggerListener;

/// A collider's shape in its object's frame, already scaled: a box (half sizes) or a circle (radius).
struct ColliderShape {
  bool circle = false;
  engine::Vec2 center;
  engine::Vec2 halfSize;
  float radius = 0;
  bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public engine::Behaviour {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  /// The shape's centre in the object's frame, before scaling.
  engine::Vec2 offset() const { return offset_; }
  void setOffset(engine::Vec2 offset);
  /// The collider's layer, which is its object's (Default for a number outside the layers).
  int layer() const;
  /// The Rigidbody2D this collider moves with, or nullptr while it stands on its own.
  Rigidbody2D* attachedRigidbody() const;
  /// Its turn in the world: a collider that entered later has a higher one. Entering again gives a new one.
  uint32_t serial() const { return serial_; }
  /// Whether the collider is in a world now (enabled on an active object).
  bool inWorld() const { return world_ != nullptr; }
  /// Whether a world point lies inside the collider where the world last placed it; false while not in one.
  bool OverlapPoint(engine::Vec2 point) const;

  /// "isTrigger" and "offset"; the shapes add their sizes.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// The shape for an object scale; subclasses describe theirs.
  virtual ColliderShape Shape(engine::Vec2 scale) const = 0;
  /// Subclasses call it when a value of their shape changed.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class TriggerPairs;  // sends the events
  /// Calls the listeners of this collider's object that are active and enabled.
  void SendTrigger(bool enter, Collider2D& other);

  bool isTrigger_ = false;
  engine::Vec2 offset_;
  // Set while in a world; the world fills them.
  PhysicsWorld* world_ = nullptr;
  b2Fixture* fixture_ = nullptr;
  BodyLink ownBody_;  // the static body it stands on when no Rigidbody2D carries it
  Rigidbody2D* carrier_ = nullptr;
  ColliderShape builtShape_;
  int builtLayer_ = 0;
  // Its turn in the world: a new one at each entry, so overlaps begin afresh after a re-enable.
  uint32_t serial_ = 0;
  uint32_t place_ = 0;  // where it stands in the world's list, as of the last trigger search
  // The object's behaviours that listen, found again when the object's behaviour count changes.
  std::vector<std::pair<engine::Behaviour*, TriggerListener*>> listeners_;
  size_t listenersFor_ = SIZE_MAX;
};

}  // namespace physics
