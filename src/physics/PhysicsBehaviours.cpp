/*
 * Pairs each concrete physics class with the name that templates use for it.
 */
#include "physics/PhysicsBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"

namespace physics {

void RegisterBehaviours() {
  using engine::BehaviourRegistry;
  // The names are plain strings, separate from the class names: renaming a class must leave them
  // unchanged.
  BehaviourRegistry::Register<BoxCollider2D>("BoxCollider2D");
  BehaviourRegistry::Register<CircleCollider2D>("CircleCollider2D");
  BehaviourRegistry::Register<Rigidbody2D>("Rigidbody2D");
  BehaviourRegistry::Register<PhysicsWorld>("PhysicsWorld");
}

}  // namespace physics
