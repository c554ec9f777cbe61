// One collider that a ray met: where, how far along the ray, and the surface's outward normal there.
#pragma once

#include "engine/Vector.h"

namespace engine {
class Object;
}

namespace physics {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  engine::Vec2 point;
  /// Outward normal of the surface hit; for a ray that starts inside the collider, the reverse of the ray.
  engine::Vec2 normal;
  /// World units from the ray's origin; 0 when the origin lies inside the collider.
  float distance = 0;

  explicit operator bool() const { return collider != nullptr; }
  /// The object the collider belongs to, or nullptr for no hit.
  engine::Object* object() const;
};

}  // namespace physics
