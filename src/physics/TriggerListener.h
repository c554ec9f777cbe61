// What a behaviour implements to hear its object's trigger overlaps. A behaviour that also derives from
// this is found by the colliders of its object; each overlap begins with one enter and ends with one exit.
#pragma once

namespace physics {

class Collider2D;

class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  /// Another collider began to overlap a collider of this object (one of the two is a trigger).
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  /// The overlap ended: they moved apart, or one of them left the world (disabled, its object deactivated
  /// or destroyed). The other collider may belong to an object being destroyed; do not keep it.
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace physics
