/*
 * Casts a ray through the existing physics world and returns the first hit that belongs to a
 * living unit.
 */
#include "units/LiveTargetRay.h"

#include "engine/Object.h"
#include "physics/PhysicsWorld.h"
#include "units/AI_Base.h"

LiveTargetHit First_LiveTarget(engine::Vec2 origin, engine::Vec2 direction, float length, uint32_t layerMask) {
  const physics::PhysicsWorld* world = physics::PhysicsWorld::Existing();
  if (!world) return {};
  // The first match is returned, so it is the nearest unit only as long as RaycastAll lists its
  // hits by distance.
  for (const physics::RaycastHit2D& hit : world->RaycastAll(origin, direction, length, layerMask)) {
    engine::Object* object = hit.object();
    // The collider may sit on a child of the unit's object, so the search goes up through the
    // parents.
    AI_Base* unit = object ? object->GetComponentInParent<AI_Base>() : nullptr;
    if (unit && !unit->Get_IsDie()) return {unit, hit.distance};
  }
  return {};
}
