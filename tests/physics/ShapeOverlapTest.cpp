// The quick overlap answers against Box2D's distance search: they must agree on every pair, and above all
// on pairs that barely touch or barely miss, where rounding decides.
#include <gtest/gtest.h>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <cmath>
#include <memory>
#include <random>

#include "physics/ShapeOverlap.h"

namespace {

class ShapeOverlapTest : public ::testing::Test {
 protected:
  std::mt19937 random{20261229};

  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
  // Sizes over several orders, from a sliver to a field-wide area.
  float Size() { return std::exp2(Uniform(-9, 6)); }

  /// A circle or a box with an offset, as colliders build them.
  std::unique_ptr<b2Shape> AnyShape() {
    b2Vec2 offset{Uniform(-2, 2), Uniform(-2, 2)};
    if (random() % 2) {
      auto circle = std::make_unique<b2CircleShape>();
      circle->m_p = offset;
      circle->m_radius = Size();
      return circle;
    }
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(Size(), Size(), offset, 0);
    return box;
  }
  b2Transform AnyPlace(float spread) {
    return {{Uniform(-spread, spread), Uniform(-spread, spread)}, b2Rot(Uniform(-b2_pi, b2_pi))};
  }
  static b2Transform Moved(b2Transform t, b2Vec2 by) {
    t.p += by;
    return t;
  }

  void ExpectAgreement(const b2Shape& a, const b2Transform& at, const b2Shape& b, const b2Transform& bt) {
    ASSERT_EQ(physics::ShapesOverlap(a, at, b, bt), physics::ShapesOverlapByDistance(a, at, b, bt))
        << "shapes " << a.GetType() << " at (" << at.p.x << ", " << at.p.y << ") and " << b.GetType() << " at ("
        << bt.p.x << ", " << bt.p.y << ")";
  }
};

TEST_F(ShapeOverlapTest, AgreesWithTheDistanceSearchOnScatteredShapes) {
  for (int i = 0; i < 20000; ++i) {
    auto a = AnyShape(), b = AnyShape();
    ExpectAgreement(*a, AnyPlace(40), *b, AnyPlace(40));
    ExpectAgreement(*a, AnyPlace(3), *b, AnyPlace(3));  // mostly deep in one another
  }
}

TEST_F(ShapeOverlapTest, AgreesWithTheDistanceSearchWhereShapesBarelyTouch) {
  // B leaves A along a line; where they part is found by halving, then steps of every size about that
  // point test both sides of the threshold.
  const float steps[] = {0, 1e-7f, -1e-7f, 1e-6f, -1e-6f, 1e-5f, -1e-5f, 1e-4f, -1e-4f, 1e-3f, -1e-3f, 1e-2f, -1e-2f};
  for (int i = 0; i < 2000; ++i) {
    auto a = AnyShape(), b = AnyShape();
    b2Transform at = AnyPlace(40), bt = AnyPlace(0);
    bt.p = at.p;
    float angle = Uniform(-b2_pi, b2_pi);
    b2Vec2 away{std::cos(angle), std::sin(angle)};
    float near = 0, far = 300;
    for (int k = 0; k < 40; ++k) {
      float mid = (near + far) / 2;
      (physics::ShapesOverlapByDistance(*a, at, *b, Moved(bt, mid * away)) ? near : far) = mid;
    }
    for (float step : steps) ExpectAgreement(*a, at, *b, Moved(bt, (near + step * (1 + near)) * away));
  }
}

}  // namespace
