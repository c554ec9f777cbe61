// The physics world of a scene, on Box2D: one per scene, made on first use as an object "PhysicsWorld"
// of the scene and gone with it. A scene template may place it instead (with its gravity), as its first
// object, since the first collider to be enabled makes one when there is none.
//
// It steps once per engine fixed step, after the behaviours' FixedUpdate, by the fixed step's length:
// it stands still while the engine's time scale is 0 and knows nothing of the battle's speed. A step
// moves bodies to objects that were moved, simulates, writes moving bodies back to their objects, then
// reports trigger overlaps that began or ended. Queries see colliders where the last step (or
// SyncTransforms) placed them, and see triggers too.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "physics/LayerMask.h"
#include "physics/RaycastHit2D.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;
struct b2Transform;

namespace physics {

class Collider2D;
class Rigidbody2D;
class TriggerPairs;
class LayerFilter;
struct PlacedShape;

class PhysicsWorld : public engine::Behaviour {
 public:
  static constexpr engine::Vec2 kDefaultGravity{0, -9.81f};
  /// Rays longer than this are cut to it.
  static constexpr float kMaxRayDistance = 100000;

  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The current scene's world: the live one, or a new one made now.
  static PhysicsWorld& Current();
  /// The live world, or nullptr while there is none.
  static PhysicsWorld* Existing();

  /// World units per second squared.
  engine::Vec2 gravity() const { return gravity_; }
  void setGravity(engine::Vec2 gravity);
  /// The size of the gravity: ballistic shots aim with it, so they land where they aim.
  float gravityMagnitude() const { return gravity_.Length(); }

  /// Whether colliders of two layers meet, as triggers and as solid bodies; all layers meet at first.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool LayersCollide(int layerA, int layerB) const;

  /// The nearest collider in the mask along a ray of the given length (direction need not be unit
  /// length); a collider holding the origin is met at distance 0. No hit for a zero direction, unless at 0.
  RaycastHit2D Raycast(engine::Vec2 origin, engine::Vec2 direction, float distance,
                       uint32_t layerMask = LayerMask::kEverything) const;
  /// Every collider in the mask along the ray, nearest first.
  std::vector<RaycastHit2D> RaycastAll(engine::Vec2 origin, engine::Vec2 direction, float distance,
                                       uint32_t layerMask = LayerMask::kEverything) const;
  /// Colliders in the mask that hold a point, overlap a circle or overlap a box turned by an angle in
  /// degrees; each list in the order the colliders entered the world, each single answer its first.
  std::vector<Collider2D*> OverlapPointAll(engine::Vec2 point, uint32_t layerMask = LayerMask::kEverything) const;
  Collider2D* OverlapPoint(engine::Vec2 point, uint32_t layerMask = LayerMask::kEverything) const;
  std::vector<Collider2D*> OverlapCircleAll(engine::Vec2 center, float radius,
                                            uint32_t layerMask = LayerMask::kEverything) const;
  Collider2D* OverlapCircle(engine::Vec2 center, float radius, uint32_t layerMask = LayerMask::kEverything) const;
  std::vector<Collider2D*> OverlapBoxAll(engine::Vec2 center, engine::Vec2 size, float angle,
                                         uint32_t layerMask = LayerMask::kEverything) const;
  Collider2D* OverlapBox(engine::Vec2 center, engine::Vec2 size, float angle,
                         uint32_t layerMask = LayerMask::kEverything) const;

  /// Moves bodies and colliders to where their objects stand now, so queries made before the next step
  /// see objects that were just moved.
  void SyncTransforms();

  /// "gravity": [x, y].
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  static void HookIntoFrames();
  void Step(float seconds);
  void WriteBodiesBack();
  void FindTriggerOverlaps();

  void Enter(Collider2D* collider);
  void Leave(Collider2D* collider);
  void Enter(Rigidbody2D* body);
  void Leave(Rigidbody2D* body);
  void SetUpBody(Rigidbody2D* body);
  /// (Re)builds a collider's fixture on the body that should carry it.
  void Build(Collider2D* collider);
  void Unbuild(Collider2D* collider);
  void Refresh(Collider2D* collider);

  std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& at, uint32_t layerMask) const;
  template <class Report>
  void CastRay(engine::Vec2 origin, engine::Vec2 direction, float distance, uint32_t layerMask, Report report) const;

  engine::Vec2 gravity_ = kDefaultGravity;
  std::array<uint32_t, 32> collides_;  // per layer, the layers it meets
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<b2World> world_;
  std::vector<Collider2D*> colliders_;  // in the world, by serial
  std::vector<Rigidbody2D*> bodies_;
  uint32_t nextSerial_ = 1;
  std::unique_ptr<TriggerPairs> triggers_;
  // The trigger search's own, kept from step to step: where each collider of colliders_ stands, and the
  // pairs that overlap, by their places in colliders_.
  std::vector<PlacedShape> placed_;
  std::vector<uint64_t> met_;
};

}  // namespace physics
