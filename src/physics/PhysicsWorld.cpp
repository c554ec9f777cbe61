/*
 * Keeps a Box2D world in step with the engine's objects. Bodies and colliders join through Enter
 * and drop out through Leave; Build puts a collider's fixture on its object's Rigidbody2D or on a
 * static body of its own, and Refresh remakes it when that choice or the shape changes. An engine
 * hook steps the world g_current points to. The lists hold bare pointers, so whichever goes first,
 * world or member, has to cut the links between them.
 */
#include "physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Time.h"
#include "physics/Box2DUtil.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "physics/ShapeOverlap.h"
#include "physics/TriggerPairs.h"

namespace physics {

namespace {

PhysicsWorld* g_current = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Shapes are kept between these half sizes, so a zero or absurd size cannot upset Box2D.
constexpr float kMinExtent = 0.001f;
constexpr float kMaxExtent = 100000.0f;

// A non-finite size becomes the minimum, not the maximum: 0 and infinity both give 0.001, while
// 250000 gives 100000.
float Extent(float v) { return std::isfinite(v) ? std::clamp(v, kMinExtent, kMaxExtent) : kMinExtent; }
float Coordinate(float v) { return std::isfinite(v) ? std::clamp(v, -kMaxExtent, kMaxExtent) : 0.0f; }

ColliderShape Sound(ColliderShape s) {
  s.center = {Coordinate(s.center.x), Coordinate(s.center.y)};
  if (s.circle) s.radius = Extent(s.radius);
  else s.halfSize = {Extent(s.halfSize.x), Extent(s.halfSize.y)};
  return s;
}

engine::Vec2 ScaleOf(const engine::Object& object) { return object.lossyScale().xy(); }

b2BodyType BodyTypeOf(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

void PlaceAt(b2BodyDef& def, const engine::Object& object) {
  engine::Vec2 p = object.position().xy();
  float angle = object.worldRotationZ();
  if (std::isfinite(p.x) && std::isfinite(p.y)) def.position = ToB2(p);
  if (std::isfinite(angle)) def.angle = angle * kDegreesToRadians;
}

}  // namespace

// Solid contacts between layers that meet; triggers make none, as the world finds their overlaps itself.
class LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const PhysicsWorld& world) : world_(world) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    if (a->IsSensor() || b->IsSensor()) return false;
    return world_.LayersCollide(ColliderOf(a)->layer(), ColliderOf(b)->layer());
  }

 private:
  const PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<LayerFilter>(*this)),
      world_(std::make_unique<b2World>(ToB2(kDefaultGravity))),
      triggers_(std::make_unique<TriggerPairs>()) {
  collides_.fill(LayerMask::kEverything);
  // b2World keeps only the raw pointer, so filter_ has to outlive world_; it is declared earlier
  // and so destroyed later.
  world_->SetContactFilter(filter_.get());
  // Bodies are moved to their objects and never sleep, so a teleported body wakes no one by surprise.
  world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
  if (g_current == this) g_current = nullptr;
  // Whatever is still in the world forgets it; Box2D frees the bodies with the world.
  for (Collider2D* c : colliders_) {
    c->world_ = nullptr;
    c->fixture_ = nullptr;
    c->carrier_ = nullptr;
    c->ownBody_ = {};
  }
  for (Rigidbody2D* b : bodies_) {
    // velocity() reads the live Box2D body, so it is saved while world_ still exists. Clearing
    // b->world_ then keeps the body's own destructor from calling Leave on a dead world.
    b->velocity_ = b->velocity();
    b->world_ = nullptr;
    b->link_ = {};
  }
  world_.reset();
}

PhysicsWorld& PhysicsWorld::Current() {
  if (g_current) return *g_current;
  engine::Object* object = engine::Object::Create("PhysicsWorld");
  auto* world = object->AddComponent<PhysicsWorld>();
  g_current = world;
  HookIntoFrames();
  return *world;
}

PhysicsWorld* PhysicsWorld::Existing() { return g_current; }

void PhysicsWorld::Awake() {
  HookIntoFrames();
  if (!g_current) g_current = this;
  else if (g_current != this) engine::Log::Warning("physics: {0} is a second world of the scene and stays idle",
                                                   gameObject()->path());
}

void PhysicsWorld::OnDestroy() {
  // Colliders enabled from now on go to the next scene's world; this one goes with its scene.
  if (g_current == this) g_current = nullptr;
}

void PhysicsWorld::HookIntoFrames() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  // The callbacks capture nothing and look up g_current on each call, so one registration serves
  // whichever world is current later.
  engine::Engine::OnFixedStep([] {
    if (g_current && g_current->isActiveAndEnabled()) g_current->Step(engine::Time::fixedDeltaTime());
  });
  // Exits of colliders that left during the frame go out before objects marked for destruction are freed.
  engine::Engine::OnEndOfFrame([] {
    if (g_current) g_current->triggers_->Deliver();
  });
}

void PhysicsWorld::setGravity(engine::Vec2 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y)) return;
  gravity_ = gravity;
  world_->SetGravity(ToB2(gravity));
}

bool PhysicsWorld::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name != "gravity") return false;
  engine::Vec2 g = gravity_;
  if (!engine::prop::Read(value, g) || !std::isfinite(g.x) || !std::isfinite(g.y)) return false;
  setGravity(g);
  return true;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!engine::Layers::IsValid(layerA) || !engine::Layers::IsValid(layerB)) return;
  // Both rows are changed so the answer does not depend on argument order: ignoring layers 3 and 5
  // takes 5 out of row 3 and 3 out of row 5. When both layers are the same, the second call
  // changes nothing more.
  auto set = [ignore](uint32_t& row, int layer) { row = ignore ? row & ~LayerMask::Of(layer) : row | LayerMask::Of(layer); };
  set(collides_[layerA], layerB);
  set(collides_[layerB], layerA);
  for (Collider2D* c : colliders_) c->fixture_->Refilter();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
  if (!engine::Layers::IsValid(layerA) || !engine::Layers::IsValid(layerB)) return true;
  return LayerMask::Contains(collides_[layerA], layerB);
}

void PhysicsWorld::Step(float seconds) {
  // Objects moved by code since the last step have their bodies moved before the simulation runs;
  // otherwise WriteBodiesBack would overwrite the move.
  SyncTransforms();
  world_->Step(seconds, kVelocityIterations, kPositionIterations);
  WriteBodiesBack();
  // Colliders standing on their own under objects that just moved follow them before overlaps are found.
  SyncTransforms();
  FindTriggerOverlaps();
  triggers_->Deliver();
}

void PhysicsWorld::WriteBodiesBack() {
  for (Rigidbody2D* b : bodies_)
    if (b->type_ != RigidbodyType2D::Static) b->link_.WriteToObject(*b->gameObject());
}

void PhysicsWorld::SyncTransforms() {
  for (Rigidbody2D* b : bodies_) b->link_.FollowObject(*b->gameObject());
  for (Collider2D* c : colliders_) {
    const engine::Object& object = *c->gameObject();
    if (!c->carrier_) c->ownBody_.FollowObject(object);
    // Both sides have been through Sound. A raw NaN differs from itself and would force a rebuild
    // on each sync, while a half size of 0 is built once as 0.001 and then compares equal.
    if (Sound(c->Shape(ScaleOf(object))) != c->builtShape_) Refresh(c);
    if (c->layer() != c->builtLayer_) {
      c->builtLayer_ = c->layer();
      c->fixture_->Refilter();
    }
  }
}

void PhysicsWorld::Enter(Collider2D* collider) {
  collider->world_ = this;
  // Serials count up and new colliders go to the back, so colliders_ stays sorted by serial; the
  // erase in Leave keeps that order.
  collider->serial_ = nextSerial_++;
  colliders_.push_back(collider);
  Build(collider);
}

void PhysicsWorld::Leave(Collider2D* collider) {
  triggers_->Forget(collider);
  Unbuild(collider);
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
  collider->world_ = nullptr;
}

void PhysicsWorld::Build(Collider2D* collider) {
  engine::Object& object = *collider->gameObject();
  Rigidbody2D* carrier = object.GetComponent<Rigidbody2D>();
  // A Rigidbody2D that has not entered this world has no b2Body here to ride on, so the collider
  // gets its own static body. Leave(Rigidbody2D*) relies on this: it clears world_ before it
  // builds the riders again.
  if (carrier && carrier->world_ != this) carrier = nullptr;
  collider->carrier_ = carrier;
  b2Body* body = carrier ? carrier->link_.body : nullptr;
  if (!body) {
    b2BodyDef def;
    def.type = b2_staticBody;
    PlaceAt(def, object);
    body = world_->CreateBody(&def);
    collider->ownBody_.body = body;
    collider->ownBody_.Agree(object);
  }
  ColliderShape shape = Sound(collider->Shape(ScaleOf(object)));
  // Both shapes are declared out here because def.shape points to one of them until CreateFixture,
  // which makes its own copy.
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (shape.circle) {
    circle.m_p = ToB2(shape.center);
    circle.m_radius = shape.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(shape.halfSize.x, shape.halfSize.y, ToB2(shape.center), 0);
    def.shape = &box;
  }
  // Box2D works out a dynamic body's mass as density times area: half sizes of 1 and 0.5 make a 2
  // by 1 box of mass 2.
  def.density = 1;
  def.isSensor = collider->isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(collider);
  collider->fixture_ = body->CreateFixture(&def);
  collider->builtShape_ = shape;
  collider->builtLayer_ = collider->layer();
}

void PhysicsWorld::Unbuild(Collider2D* collider) {
  // A collider riding on a Rigidbody2D loses just its fixture, and the carrier's body stays. A
  // collider standing alone loses its own body too. With the pointers cleared, a second call does
  // nothing.
  if (collider->fixture_) collider->fixture_->GetBody()->DestroyFixture(collider->fixture_);
  if (collider->ownBody_.body) world_->DestroyBody(collider->ownBody_.body);
  collider->fixture_ = nullptr;
  collider->ownBody_ = {};
  collider->carrier_ = nullptr;
}

void PhysicsWorld::Refresh(Collider2D* collider) {
  // Same collider, same overlaps: only its fixture is made anew.
  Unbuild(collider);
  Build(collider);
}

void PhysicsWorld::Enter(Rigidbody2D* body) {
  // world_ and link_.body have to be set before the Refresh calls below, as Build looks at both
  // before it accepts this body as a carrier.
  body->world_ = this;
  bodies_.push_back(body);
  engine::Object& object = *body->gameObject();
  b2BodyDef def;
  def.type = BodyTypeOf(body->type_);
  PlaceAt(def, object);
  def.gravityScale = body->gravityScale_;
  def.linearVelocity = ToB2(body->velocity_);
  body->link_.body = world_->CreateBody(&def);
  body->link_.Agree(object);
  // The object's colliders now ride on it.
  for (Collider2D* c : colliders_)
    if (c->gameObject() == &object) Refresh(c);
}

void PhysicsWorld::Leave(Rigidbody2D* body) {
  body->velocity_ = body->velocity();
  // Riders are collected first because Unbuild clears carrier_, the mark they are found by. Their
  // fixtures go before DestroyBody, which frees any fixture left on the body and would leave
  // fixture_ dangling.
  std::vector<Collider2D*> riders;
  for (Collider2D* c : colliders_)
    if (c->carrier_ == body) riders.push_back(c);
  for (Collider2D* c : riders) Unbuild(c);
  world_->DestroyBody(body->link_.body);
  body->link_ = {};
  body->world_ = nullptr;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
  // They stand on their own again where their object stands.
  for (Collider2D* c : riders) Build(c);
}

// SetType changes the b2Body in place, so its fixtures stay valid and no collider is rebuilt.
// Box2D zeroes the velocity of a body that turns static.
void PhysicsWorld::SetUpBody(Rigidbody2D* body) { body->link_.body->SetType(BodyTypeOf(body->type_)); }

}  // namespace physics
