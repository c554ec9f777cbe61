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

// How far apart the shapes' cores (a circle's centre, a polygon's area) may be and still touch.
float Reach(const b2Shape& a, const b2Shape& b) {
  auto roundness = [](const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; };
  return roundness(a) + roundness(b) + 10.0f * b2_epsilon;
}

// The quick answer works in doubles on the shapes as placed.
struct Point {
  double x = 0, y = 0;
};

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double Length(Point v) { return std::sqrt(Dot(v, v)); }

Point Place(const b2Transform& t, b2Vec2 v) {
  return {t.p.x + (double{t.q.c} * v.x - double{t.q.s} * v.y), t.p.y + (double{t.q.s} * v.x + double{t.q.c} * v.y)};
}
Point Turn(const b2Transform& t, b2Vec2 v) {
  return {double{t.q.c} * v.x - double{t.q.s} * v.y, double{t.q.s} * v.x + double{t.q.c} * v.y};
}

struct Polygon {
  int count = 0;
  Point vertices[b2_maxPolygonVertices];
  Point normals[b2_maxPolygonVertices];
};

Polygon Placed(const b2PolygonShape& s, const b2Transform& t) {
  Polygon p;
  p.count = s.m_count;
  for (int i = 0; i < s.m_count; ++i) {
    p.vertices[i] = Place(t, s.m_vertices[i]);
    p.normals[i] = Turn(t, s.m_normals[i]);
  }
  return p;
}

// How far the nearest of the points lies outside the polygon along its edges' normals, at most: the
// largest such distance over the edges. Negative when every point is inside by that much.
double Separation(const Polygon& polygon, const Point* points, int count) {
  double most = -std::numeric_limits<double>::infinity();
  for (int i = 0; i < polygon.count; ++i) {
    double nearest = std::numeric_limits<double>::infinity();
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
// lies inside the other by more than the room below.
struct Gap {
  double distance = 0;
  bool exact = true;
  bool deep = false;
};

Gap PointToPolygon(Point p, const Polygon& polygon, double room) {
  double outside = Separation(polygon, &p, 1);
  if (outside <= 0) return {0, true, outside < -room};
  double nearest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < polygon.count; ++i)
    nearest = std::min(nearest, SegmentDistance(p, polygon.vertices[i], polygon.vertices[(i + 1) % polygon.count]));
  return {nearest, true, false};
}

Gap PolygonToPolygon(const Polygon& a, const Polygon& b, double room) {
  // Two convex polygons meet unless an edge's normal of one of them separates them.
  double apart = std::max(Separation(a, b.vertices, b.count), Separation(b, a.vertices, a.count));
  if (apart <= 0) return {0, true, apart < -room};
  return {apart, false, false};
}

// Far above the distance search's rounding, which is a few float steps of the coordinates involved.
double RoomFor(const b2Transform& at, const b2Transform& bt, double sizes) {
  return 1e-4 * (1 + std::fabs(at.p.x) + std::fabs(at.p.y) + std::fabs(bt.p.x) + std::fabs(bt.p.y) + sizes);
}

double SizeOf(const b2Shape& s) {
  if (s.GetType() == b2Shape::e_circle) {
    const auto& circle = static_cast<const b2CircleShape&>(s);
    return std::fabs(circle.m_p.x) + std::fabs(circle.m_p.y) + circle.m_radius;
  }
  const auto& polygon = static_cast<const b2PolygonShape&>(s);
  double size = 0;
  for (int i = 0; i < polygon.m_count; ++i)
    size = std::max(size, double{std::fabs(polygon.m_vertices[i].x)} + std::fabs(polygon.m_vertices[i].y));
  return size;
}

bool Known(const b2Shape& s) { return s.GetType() == b2Shape::e_circle || s.GetType() == b2Shape::e_polygon; }

// The answer when it is plain with room to spare, so that no rounding in the distance search could turn
// it; nothing near the threshold, where the search decides.
std::optional<bool> PlainAnswer(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt) {
  if (!Known(a) || !Known(b)) return std::nullopt;
  const double reach = Reach(a, b);
  const double room = RoomFor(at, bt, SizeOf(a) + SizeOf(b) + reach);
  const bool circleA = a.GetType() == b2Shape::e_circle, circleB = b.GetType() == b2Shape::e_circle;
  auto centre = [](const b2Shape& s, const b2Transform& t) { return Place(t, static_cast<const b2CircleShape&>(s).m_p); };
  auto polygon = [](const b2Shape& s, const b2Transform& t) { return Placed(static_cast<const b2PolygonShape&>(s), t); };
  Gap gap;
  if (circleA && circleB) gap = {Length(Minus(centre(a, at), centre(b, bt))), true, false};
  else if (circleA) gap = PointToPolygon(centre(a, at), polygon(b, bt), room);
  else if (circleB) gap = PointToPolygon(centre(b, bt), polygon(a, at), room);
  else gap = PolygonToPolygon(polygon(a, at), polygon(b, bt), room);
  if (gap.deep) return true;
  if (gap.distance > reach + room) return false;
  if (gap.exact && gap.distance < reach - room) return true;
  return std::nullopt;
}

}  // namespace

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
  return output.distance <= Reach(a, b);
}

bool ShapesOverlap(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt) {
  // The trigger search asks this of every pair in a box, and most pairs are plainly in or plainly out.
  if (std::optional<bool> plain = PlainAnswer(a, at, b, bt)) return *plain;
  return ShapesOverlapByDistance(a, at, b, bt);
}

}  // namespace physics
