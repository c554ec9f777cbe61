// Registers the physics behaviours by type name, so object templates can carry colliders, bodies and a
// scene's world with their properties.
#pragma once

namespace physics {

/// "BoxCollider2D", "CircleCollider2D", "Rigidbody2D" and "PhysicsWorld"; calling it again changes nothing.
void RegisterBehaviours();

}  // namespace physics
