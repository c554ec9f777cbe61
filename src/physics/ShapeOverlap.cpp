#include "physics/ShapeOverlap.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace physics {

namespace {

using Point = PlacedShape::Point;
using Core = PlacedShape::Core;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// How far apart the shapes' cores may be and still touch, as the distance search's answer is compared.
float Reach(float roundnessA, float roundnessB) { return roundnessA + roundnessB + 10.0f * b2_epsilon; }
float Roundness(const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; }

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double Length(Point v) { return std::sqrt(Dot(v, v)); }

Point Turn(const b2Transform& t, b2Vec2 v) {
  return {double{t.q.c} * v.x - double{t.q.s} * v.y, double{t.q.s} * v.x + double{t.q.c} * v.y};
}
Point Place(const b2Transform& t, b2Vec2 v) {
  Point turned = Turn(t, v);
  return {t.p.x + turned.x, t.p.y + turned.y};
}

// How far the nearest of the points lies outside the polygon along its edges' normals, at most: the
// largest such distance over the edges. Negative when every point is inside by that much.
double Separation(const PlacedShape& polygon, const Point* points, int count) {
  double most = -kInfinity;
  for (int i = 0; i < polygon.count; ++i) {
    double nearest = kInfinity;
    for (int j = 0; j < count; ++j)
      nearest = std::min(nearest, Dot(polygon.normals[i], Minus(points[j], polygon.vertices[i])));
    most = std::max(most, nearest);
  }
  return most;
}

double SegmentDistance(Point p, Point a, Point b) {
  Point ab = Minus(b, a);
  double length2 = Dot(ab, ab);
  double t = length2 > 0 ? std::clamp(Dot(Minus(p, a), ab) / length2, 0.0, 1.0) : 0.0;
  return Length(Minus(p, {a.x + ab.x * t, a.y + ab.y * t}));
}

// What is known of the distance between two cores: a lower bound, exact when `exact`; `deep` when one
// lies inside the other by more than the room for rounding.
struct Gap {
  double distance = 0;
  bool exact = true;
  bool deep = false;
};

Gap PointToPolygon(Point p, const PlacedShape& polygon, double room) {
  double outside = Separation(polygon, &p, 1);
  if (outside <= 0) return {0, true, outside < -room};
  double nearest = kInfinity;
  for (int i = 0; i < polygon.count; ++i)
    nearest = std::min(nearest, SegmentDistance(p, polygon.vertices[i], polygon.vertices[(i + 1) % polygon.count]));
  return {nearest, true, false};
}

Gap PolygonToPolygon(const PlacedShape& a, const PlacedShape& b, double room) {
  // Two convex polygons meet unless an edge's normal of one of them separates them.
  double apart = std::max(Separation(a, b.vertices, b.count), Separation(b, a.vertices, a.count));
  if (apart <= 0) return {0, true, apart < -room};
  return {apart, false, false};
}

// The answer when it is plain with room to spare, so that no rounding in the distance search could turn
// it; nothing near the threshold, where the search decides.
std::optional<bool> PlainAnswer(const PlacedShape& a, const PlacedShape& b) {
  if (a.core == Core::kOther || b.core == Core::kOther) return std::nullopt;
  const double reach = Reach(a.roundness, b.roundness);
  // Far above the distance search's rounding, which is a few float steps of the coordinates involved.
  const double room = 1e-4 * (1 + a.spread + b.spread + reach);
  Gap gap;
  if (a.core == Core::kPoint && b.core == Core::kPoint) gap = {Length(Minus(a.vertices[0], b.vertices[0])), true, false};
  else if (a.core == Core::kPoint) gap = PointToPolygon(a.vertices[0], b, room);
  else if (b.core == Core::kPoint) gap = PointToPolygon(b.vertices[0], a, room);
  else gap = PolygonToPolygon(a, b, room);
  if (gap.deep) return true;
  if (gap.distance > reach + room) return false;
  if (gap.exact && gap.distance < reach - room) return true;
  return std::nullopt;
}

}  // namespace

PlacedShape::PlacedShape(const b2Shape& s, const b2Transform& t) : shape(&s), at(t) {
  double size = 0;
  if (s.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(s);
    core = Core::kPoint;
    roundness = circle.m_radius;
    count = 1;
    vertices[0] = Place(t, circle.m_p);
    size = std::fabs(circle.m_p.x) + std::fabs(circle.m_p.y) + circle.m_radius;
  } else if (s.GetType() == b2Shape::e_polygon) {
    const auto& polygon = static_cast<const b2PolygonShape&>(s);
    core = Core::kPolygon;
    count = polygon.m_count;
    for (int i = 0; i < count; ++i) {
      vertices[i] = Place(t, polygon.m_vertices[i]);
      normals[i] = Turn(t, polygon.m_normals[i]);
      size = std::max(size, double{std::fabs(polygon.m_vertices[i].x)} + std::fabs(polygon.m_vertices[i].y));
    }
  }
  spread = std::fabs(t.p.x) + std::fabs(t.p.y) + size;
}

bool ShapesOverlapByDistance(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt) {
  b2DistanceInput input;
  input.proxyA.Set(&a, 0);
  input.proxyB.Set(&b, 0);
  input.transformA = at;
  input.transformB = bt;
  input.useRadii = false;
  b2SimplexCache cache;
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance <= Reach(Roundness(a), Roundness(b));
}

bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b) {
  // The trigger search asks this of every pair in a box, and most pairs are plainly in or plainly out.
  if (std::optional<bool> plain = PlainAnswer(a, b)) return *plain;
  return ShapesOverlapByDistance(*a.shape, a.at, *b.shape, b.at);
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt) {
  return ShapesOverlap(PlacedShape(a, at), PlacedShape(b, bt));
}

}  // namespace physics
