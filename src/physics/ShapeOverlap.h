// The exact overlap test of two placed shapes, as the queries and the trigger search use it.
#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

namespace physics {

/// Whether two placed shapes overlap or touch. Box2D pads polygons with a thin skin for its solver; this
/// test leaves the skin out, so a box's edges are where its size puts them.
bool ShapesOverlap(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt);

/// The same test by Box2D's distance search alone: the answer ShapesOverlap must always give.
bool ShapesOverlapByDistance(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt);

}  // namespace physics
