// The world's queries (rays, points, circles, boxes) and its search for trigger overlaps after a step.
#include <box2d/b2_body.h>
#include <box2d/b2_broad_phase.h>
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

// Walks a ray through the broad phase as Box2D's world does, with one difference: a collider outside the
// mask is passed by before its shape is tested, as it could never be reported.
template <class Report>
class MaskedRay {
 public:
  MaskedRay(const b2BroadPhase& broadPhase, uint32_t mask, Report report)
      : broadPhase_(broadPhase), mask_(mask), report_(std::move(report)) {}
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* proxy = static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId));
    b2Fixture* fixture = proxy->fixture;
    b2RayCastOutput output;
    if (!LayerMask::Contains(mask_, ColliderOf(fixture)->layer()) || !fixture->RayCast(&output, input, proxy->childIndex))
      return input.maxFraction;  // on as far as before
    float fraction = output.fraction;
    b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    return report_(ColliderOf(fixture), point, output.normal, fraction);
  }

 private:
  const b2BroadPhase& broadPhase_;
  uint32_t mask_;
  Report report_;
};

bool Finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool BySerial(const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); }

void SortBySerial(std::vector<Collider2D*>& colliders) {
  std::sort(colliders.begin(), colliders.end(), BySerial);
  colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
}

bool Nearer(const RaycastHit2D& a, const RaycastHit2D& b) {
  return a.distance != b.distance ? a.distance < b.distance : BySerial(a.collider, b.collider);
}

Collider2D* First(const std::vector<Collider2D*>& colliders) { return colliders.empty() ? nullptr : colliders.front(); }

}  // namespace

engine::Object* RaycastHit2D::object() const { return collider ? collider->gameObject() : nullptr; }

std::vector<Collider2D*> PhysicsWorld::Overlapping(const b2Shape& shape, const b2Transform& at,
                                                   uint32_t layerMask) const {
  std::vector<Collider2D*> found;
  b2AABB box;
  shape.ComputeAABB(&box, at, 0);
  const PlacedShape placed(shape, at);
  // The colliders whose boxes meet the shape's box are asked for their layer first, which is cheap, and
  // only then tested for a true overlap.
  QueryCallback query([&](b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (!LayerMask::Contains(layerMask, c->layer())) return;
    if (ShapesOverlap(placed, PlacedShape(*fixture->GetShape(), fixture->GetBody()->GetTransform()))) found.push_back(c);
  });
  world_->QueryAABB(&query, box);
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

// The checks and the hits every ray shares: `report` hears each collider in the mask that the ray meets,
// with its hit, and returns how far along the ray (as a fraction of it) there is still anything to find.
template <class Report>
void PhysicsWorld::CastRay(engine::Vec2 origin, engine::Vec2 direction, float distance, uint32_t layerMask,
                           Report report) const {
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) return;
  float length = direction.Length();
  engine::Vec2 unit = length > 0 ? direction * (1 / length) : engine::Vec2{};
  float reach = std::clamp(distance, 0.0f, kMaxRayDistance);
  // Box2D's rays pass out of a shape that holds their origin without a hit; such a collider is met at once.
  std::vector<Collider2D*> holding = OverlapPointAll(origin, layerMask);
  for (Collider2D* c : holding) report(RaycastHit2D{c, origin, unit * -1, 0}, 0.0f);
  if (length <= 0 || reach < kMinRayDistance) return;
  MaskedRay ray(world_->GetContactManager().m_broadPhase, layerMask,
                [&](Collider2D* c, const b2Vec2& point, const b2Vec2& normal, float fraction) {
                  if (std::find(holding.begin(), holding.end(), c) != holding.end()) return -1.0f;
                  return report(RaycastHit2D{c, FromB2(point), FromB2(normal), fraction * reach}, fraction);
                });
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(origin + unit * reach);
  input.maxFraction = 1;
  world_->GetContactManager().m_broadPhase.RayCast(&ray, input);
}

std::vector<RaycastHit2D> PhysicsWorld::RaycastAll(engine::Vec2 origin, engine::Vec2 direction, float distance,
                                                   uint32_t layerMask) const {
  std::vector<RaycastHit2D> hits;
  CastRay(origin, direction, distance, layerMask, [&](const RaycastHit2D& hit, float) {
    hits.push_back(hit);
    return 1.0f;  // on to the end of the ray: every hit is wanted
  });
  std::sort(hits.begin(), hits.end(), Nearer);
  return hits;
}

RaycastHit2D PhysicsWorld::Raycast(engine::Vec2 origin, engine::Vec2 direction, float distance,
                                   uint32_t layerMask) const {
  // The first of RaycastAll's hits, found without the others: past the best hit so far the ray looks on
  // only a little, for hits whose distance rounds to the same and which win by their serial.
  constexpr float kTieRoom = 1e-4f;
  constexpr float kLeast = 1e-6f;  // never 0, which would end the search at once
  RaycastHit2D best;
  float bestFraction = 0;
  CastRay(origin, direction, distance, layerMask, [&](const RaycastHit2D& hit, float fraction) {
    if (!best.collider || Nearer(hit, best)) {
      best = hit;
      bestFraction = fraction;
    }
    return std::clamp(bestFraction * (1 + kTieRoom), kLeast, 1.0f);
  });
  return best;
}

void PhysicsWorld::FindTriggerOverlaps() {
  // Where each collider stands now, worked out once for all the pairs it is in; colliders_ is in serial
  // order, so their places in it sort as their serials do.
  placed_.resize(colliders_.size());
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    c->place_ = static_cast<uint32_t>(i);
    placed_[i] = PlacedShape(*c->fixture_->GetShape(), c->fixture_->GetBody()->GetTransform());
  }
  met_.clear();
  for (Collider2D* t : colliders_) {
    if (!t->isTrigger()) continue;
    const b2Body* body = t->fixture_->GetBody();
    b2AABB box;
    t->fixture_->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
    QueryCallback query([&](b2Fixture* fixture) {
      Collider2D* c = ColliderOf(fixture);
      // Parts of one object, or of one body, do not meet.
      if (c == t || c->gameObject() == t->gameObject() || fixture->GetBody() == body ||
          !LayersCollide(t->layer(), c->layer()))
        return;
      if (ShapesOverlap(placed_[t->place_], placed_[c->place_]))
        met_.push_back(uint64_t{std::min(t->place_, c->place_)} << 32 | std::max(t->place_, c->place_));
    });
    world_->QueryAABB(&query, box);
  }
  // Each pair as one number of both places, which sorts as the pair's serials do.
  std::sort(met_.begin(), met_.end());
  met_.erase(std::unique(met_.begin(), met_.end()), met_.end());
  std::vector<TriggerPairs::Pair>& now = triggers_->Found();
  for (uint64_t pair : met_) now.push_back({colliders_[pair >> 32], colliders_[pair & UINT32_MAX]});
  triggers_->Update();
}

}  // namespace physics
