// The trail behind a moving object: the places it lays, how they age and fade, and clearing.
#include "engine/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/Object.h"
#include "support/EngineTest.h"

namespace hgtest {
namespace {

class TrailRendererTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mover = engine::Object::Create("Arrow");
    trail = mover->AddComponent<engine::TrailRenderer>();
    trail->time = 0.09f;
    trail->minVertexDistance = 0.05f;
    trail->startWidth = 0.2f;
    trail->endWidth = 0;
    trail->startColor = {1, 1, 1, 0.8f};
    trail->endColor = {1, 0, 0, 0};
  }
  /// Moves the object by dx each frame of 0.02 s.
  void Move(int frames, float dx) {
    for (int i = 0; i < frames; ++i) {
      mover->localPosition.x += dx;
      Frames(1, 0.02f);
    }
  }
  engine::Object* mover = nullptr;
  engine::TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, ItKeepsThePlacesOfTheLastSecondsOldestFirst) {
  Move(10, 0.1f);
  // Places younger than 0.09 s: those of the last five frames.
  const auto& points = trail->points();
  ASSERT_EQ(points.size(), 5u);
  for (size_t i = 0; i < points.size(); ++i) EXPECT_NEAR(points[i].position.x, 0.6f + 0.1f * i, 1e-4) << i;
  EXPECT_FLOAT_EQ(trail->Age(points.back()), 0);
  EXPECT_NEAR(trail->Age(points.front()), 0.08f / 0.09f, 1e-3);

  // Steps shorter than the least distance lay nothing; at rest the trail ages away to where it stands.
  Move(2, 0.02f);
  EXPECT_NEAR(trail->points().back().position.x, 1.0f, 1e-4);
  Move(1, 0.02f);
  EXPECT_NEAR(trail->points().back().position.x, 1.06f, 1e-4);
  Move(6, 0);
  ASSERT_EQ(trail->points().size(), 1u);
  EXPECT_NEAR(trail->points()[0].position.x, 1.06f, 1e-4);
  EXPECT_LT(trail->Age(trail->points()[0]), 0.5f);
}

TEST_F(TrailRendererTest, TheStripNarrowsAndFadesWithAge) {
  struct Case {
    float age, width;
    engine::Color color;
  } cases[] = {
      {0, 0.2f, {1, 1, 1, 0.8f}},
      {0.5f, 0.1f, {1, 0.5f, 0.5f, 0.4f}},
      {1, 0, {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    EXPECT_NEAR(trail->WidthAt(c.age), c.width, 1e-6);
    const engine::Color got = trail->ColorAt(c.age);
    EXPECT_NEAR(got.g, c.color.g, 1e-6);
    EXPECT_NEAR(got.a, c.color.a, 1e-6);
  }
}

TEST_F(TrailRendererTest, ClearingForgetsEveryPlaceAndAPausedTrailLaysNone) {
  Move(3, 0.1f);
  ASSERT_FALSE(trail->points().empty());
  trail->Clear();
  EXPECT_TRUE(trail->points().empty());
  Move(1, 0.1f);
  ASSERT_EQ(trail->points().size(), 1u);
  EXPECT_NEAR(trail->points()[0].position.x, 0.4f, 1e-4);  // laid anew from where it is now

  trail->emitting = false;
  Move(2, 0.1f);
  EXPECT_EQ(trail->points().size(), 1u);
  Move(5, 0.1f);
  EXPECT_TRUE(trail->points().empty());
}

}  // namespace
}  // namespace hgtest
