// The world's queries (rays, points, circles, boxes) and its search for trigger overlaps after a step.
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "physics/Box2DUtil.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/ShapeOverlap.h"
#include "physics/TriggerPairs.h"

namespace physics {

namespace {

// Rays shorter than this find only what holds their origin.
constexpr float kMinRayDistance = 1e-6f;

template <class Report>
class QueryCallback : public b2QueryCallback {
 public:
  explicit QueryCallback(Report report) : report_(std::move(report)) {}
  bool ReportFixture(b2Fixture* fixture) override {
    report_(fixture);
    return true;
  }

 private:
  Report report_;
};

template <class Report>
class RayCallback : public b2RayCastCallback {
 public:
  explicit RayCallback(Report report) : report_(std::move(report)) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    return report_(fixture, point, normal, fraction);
  }

 private:
  Report report_;
};

bool Finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool BySerial(const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); }

void SortBySerial(std::vector<Collider2D*>& colliders) {
  std::sort(colliders.begin(), colliders.end(), BySerial);
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

Collider2D* First(const std::vector<Collider2D*>& colliders) { return colliders.empty() ? nullptr : colliders.front(); }

}  // namespace

engine::Object* RaycastHit2D::object() const { return collider ? collider->gameObject() : nullptr; }

// The colliders whose boxes meet the shape's box are tested by `accept` first, which is cheap, and only
// then for a true overlap.
template <class Accept, class Visit>
void PhysicsWorld::Candidates(const b2Shape& shape, const b2Transform& at, Accept accept, Visit visit) const {
  b2AABB box;
  shape.ComputeAABB(&box, at, 0);
  QueryCallback query([&](b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (!accept(c, fixture)) return;
    if (ShapesOverlap(shape, at, *fixture->GetShape(), fixture->GetBody()->GetTransform())) visit(c, fixture);
  });
  world_->QueryAABB(&query, box);
}

std::vector<Collider2D*> PhysicsWorld::Overlapping(const b2Shape& shape, const b2Transform& at,
                                                   uint32_t layerMask) const {
  std::vector<Collider2D*> found;
  Candidates(
      shape, at, [layerMask](Collider2D* c, b2Fixture*) { return LayerMask::Contains(layerMask, c->layer()); },
      [&](Collider2D* c, b2Fixture*) { found.push_back(c); });
  SortBySerial(found);
  return found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(engine::Vec2 point, uint32_t layerMask) const {
  std::vector<Collider2D*> found;
  if (!Finite(point)) return found;
  b2AABB box;
  box.lowerBound = ToB2(point) - b2Vec2(b2_epsilon, b2_epsilon);
  box.upperBound = ToB2(point) + b2Vec2(b2_epsilon, b2_epsilon);
  QueryCallback query([&](b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (LayerMask::Contains(layerMask, c->layer()) && fixture->TestPoint(ToB2(point))) found.push_back(c);
  });
  world_->QueryAABB(&query, box);
  SortBySerial(found);
  return found;
}

Collider2D* PhysicsWorld::OverlapPoint(engine::Vec2 point, uint32_t layerMask) const {
  return First(OverlapPointAll(point, layerMask));
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(engine::Vec2 center, float radius, uint32_t layerMask) const {
  if (!Finite(center) || !std::isfinite(radius) || radius < 0) return {};
  b2CircleShape circle;
  circle.m_radius = radius;
  return Overlapping(circle, b2Transform(ToB2(center), b2Rot(0)), layerMask);
}

Collider2D* PhysicsWorld::OverlapCircle(engine::Vec2 center, float radius, uint32_t layerMask) const {
  return First(OverlapCircleAll(center, radius, layerMask));
}

std::vector<Collider2D*> PhysicsWorld::OverlapBoxAll(engine::Vec2 center, engine::Vec2 size, float angle,
                                                     uint32_t layerMask) const {
  if (!Finite(center) || !Finite(size) || !std::isfinite(angle)) return {};
  b2PolygonShape box;
  box.SetAsBox(std::max(std::fabs(size.x) / 2, b2_epsilon), std::max(std::fabs(size.y) / 2, b2_epsilon));
  box.m_radius = 0;
  return Overlapping(box, b2Transform(ToB2(center), b2Rot(angle * kDegreesToRadians)), layerMask);
}

Collider2D* PhysicsWorld::OverlapBox(engine::Vec2 center, engine::Vec2 size, float angle, uint32_t layerMask) const {
  return First(OverlapBoxAll(center, size, angle, layerMask));
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(engine::Vec2 origin, engine::Vec2 direction, float distance,
                                                   uint32_t layerMask) const {
  std::vector<RaycastHit2D> hits;
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) return hits;
  float length = direction.Length();
  engine::Vec2 unit = length > 0 ? direction * (1 / length) : engine::Vec2{};
  float reach = std::clamp(distance, 0.0f, kMaxRayDistance);
  // Box2D's rays pass out of a shape that holds their origin without a hit; such a collider is met at once.
  std::vector<Collider2D*> holding = OverlapPointAll(origin, layerMask);
  for (Collider2D* c : holding) hits.push_back({c, origin, unit * -1, 0});
  if (length > 0 && reach >= kMinRayDistance) {
    RayCallback ray([&](b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
      Collider2D* c = ColliderOf(fixture);
      if (!LayerMask::Contains(layerMask, c->layer())) return -1.0f;
      if (std::find(holding.begin(), holding.end(), c) != holding.end()) return -1.0f;
      hits.push_back({c, FromB2(point), FromB2(normal), fraction * reach});
      return 1.0f;  // on to the end of the ray: every hit is wanted
    });
    world_->RayCast(&ray, ToB2(origin), ToB2(origin + unit * reach));
  }
  std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance != b.distance ? a.distance < b.distance : BySerial(a.collider, b.collider);
  });
  return hits;
}

RaycastHit2D PhysicsWorld::Raycast(engine::Vec2 origin, engine::Vec2 direction, float distance,
                                   uint32_t layerMask) const {
  std::vector<RaycastHit2D> hits = RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

void PhysicsWorld::FindTriggerOverlaps() {
  std::vector<TriggerPairs::Pair>& now = triggers_->Found();
  for (Collider2D* t : colliders_) {
    if (!t->isTrigger()) continue;
    const b2Body* body = t->fixture_->GetBody();
    Candidates(
        *t->fixture_->GetShape(), body->GetTransform(),
        [&](Collider2D* c, b2Fixture* fixture) {
          // Parts of one object, or of one body, do not meet.
          return c != t && c->gameObject() != t->gameObject() && fixture->GetBody() != body &&
                 LayersCollide(t->layer(), c->layer());
        },
        [&](Collider2D* c, b2Fixture*) { now.push_back({t, c}); });
  }
  triggers_->Update();
}

}  // namespace physics
