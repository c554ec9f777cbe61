// The exact overlap test of two placed shapes, as the queries and the trigger search use it.
#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>
#include <box2d/b2_shape.h>

namespace physics {

/// A circle or a box where it stands in the world, in doubles, worked out once for the many pairs a
/// trigger search tests it in. It refers to its shape, which must outlive it.
struct PlacedShape {
  struct Point {
    double x = 0, y = 0;
  };
  enum class Core { kPoint, kPolygon, kOther };

  PlacedShape() = default;
  PlacedShape(const b2Shape& shape, const b2Transform& at);

  const b2Shape* shape = nullptr;
  b2Transform at;
  /// A circle's core is its centre, which the distance search measures from; a box's is its area.
  Core core = Core::kOther;
  /// A circle's radius, which the distance search adds to its centre's distance.
  float roundness = 0;
  /// How far it lies and reaches from the world's origin, which sets the room for rounding.
  double spread = 0;
  /// The circle's centre alone, or the box's corners with its edges' outward normals.
  int count = 0;
  Point vertices[b2_maxPolygonVertices];
  Point normals[b2_maxPolygonVertices];
};

/// Whether two placed shapes overlap or touch. Box2D pads polygons with a thin skin for its solver; this
/// test leaves the skin out, so a box's edges are where its size puts them.
bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b);
bool ShapesOverlap(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt);

/// The same test by Box2D's distance search alone: the answer ShapesOverlap must always give.
bool ShapesOverlapByDistance(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt);

}  // namespace physics
