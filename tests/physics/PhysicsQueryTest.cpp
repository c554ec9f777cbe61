#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/Layers.h"
#include "physics/LayerMask.h"
#include "physics/RaycastHit2D.h"
#include "physics/PhysicsFixture.h"

using engine::Layers;
using physics::LayerMask;

namespace {

// Along the x axis from the origin: an ant from 1.5 to 2.5, enemies from 3.5 to 4.5 and 6.5 to 7.5, and a
// projectile trigger from 5.5 to 6.5 (rays see triggers too).
class PhysicsQueryTest : public hgtest::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Ant", {2, 0}, {1, 1}, Layers::kAnt);
    Box("Enemy1", {4, 0}, {1, 1}, Layers::kEnemy);
    Box("Enemy2", {7, 0}, {1, 1}, Layers::kEnemy);
    Box("Arrow", {6, 0}, {1, 1}, Layers::kProjectile, true);
  }

  static std::string Name(const physics::RaycastHit2D& hit) { return hit ? hit.object()->name() : "none"; }
  static std::vector<std::string> Names(const std::vector<physics::Collider2D*>& colliders) {
    std::vector<std::string> names;
    for (auto* c : colliders) names.push_back(c->gameObject()->name());
    return names;
  }
};

TEST_F(PhysicsQueryTest, RayMeetsTheNearestColliderOfItsMaskWithinItsLength) {
  struct Case {
    Vec2 direction;
    float length;
    uint32_t mask;
    std::string hit;
    float distance;
  } cases[] = {
      {{1, 0}, 10, LayerMask::GetMask({"ENEMY"}), "Enemy1", 3.5f},
      {{1, 0}, 3.4f, LayerMask::GetMask({"ENEMY"}), "none", 0},     // stops short of the first enemy
      {{1, 0}, 3.6f, LayerMask::GetMask({"ENEMY"}), "Enemy1", 3.5f},
      {{4, 0}, 3.6f, LayerMask::GetMask({"ENEMY"}), "Enemy1", 3.5f},  // the length is in world units
      {{1, 0}, 10, LayerMask::GetMask({"ANT"}), "Ant", 1.5f},
      {{1, 0}, 10, LayerMask::GetMask({"ANT", "ENEMY"}), "Ant", 1.5f},
      {{1, 0}, 10, LayerMask::GetMask({"PROJECTILE"}), "Arrow", 5.5f},
      {{1, 0}, 10, LayerMask::GetMask({"UI"}), "none", 0},
      {{-1, 0}, 10, LayerMask::kEverything, "none", 0},  // behind the origin
      {{0, 0}, 10, LayerMask::kEverything, "none", 0},   // no direction
      {{1, 0}, -5, LayerMask::kEverything, "none", 0},
  };
  Steps(1);
  for (const Case& c : cases) {
    auto hit = World().Raycast({0, 0}, c.direction, c.length, c.mask);
    EXPECT_EQ(Name(hit), c.hit) << "direction " << c.direction.x << ", length " << c.length;
    if (hit) {
      EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.hit;
    }
  }
  auto hit = World().Raycast({0, 0}, {1, 0}, 10, LayerMask::GetMask({"ENEMY"}));
  EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
}

TEST_F(PhysicsQueryTest, RayCastAllGivesEveryColliderOfItsMaskNearestFirst) {
  Steps(1);
  auto hits = World().RaycastAll({0, 0}, {1, 0}, 7, LayerMask::GetMask({"ENEMY", "PROJECTILE"}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(Name(hits[0]), "Enemy1");
  EXPECT_EQ(Name(hits[1]), "Arrow");
  EXPECT_EQ(Name(hits[2]), "Enemy2");
  EXPECT_NEAR(hits[2].distance, 6.5f, 1e-4f);
  EXPECT_EQ(World().RaycastAll({0, 0}, {1, 0}, 6, LayerMask::GetMask({"ENEMY"})).size(), 1u);
}

TEST_F(PhysicsQueryTest, RayFromInsideAColliderMeetsItAtOnce) {
  // A unit whose target has walked onto it still finds the target.
  Steps(1);
  auto hit = World().Raycast({4.2f, 0}, {1, 0}, 1, LayerMask::GetMask({"ENEMY"}));
  EXPECT_EQ(Name(hit), "Enemy1");
  EXPECT_EQ(hit.distance, 0);
  auto hits = World().RaycastAll({4.2f, 0}, {1, 0}, 3, LayerMask::GetMask({"ENEMY"}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(Name(hits[1]), "Enemy2");
  EXPECT_EQ(Name(World().Raycast({4.2f, 0}, {1, 0}, 0, LayerMask::GetMask({"ENEMY"}))), "Enemy1");
}

TEST_F(PhysicsQueryTest, RayGivesTheFirstOfAllItsHitsInACrowd) {
  // Units of three layers scattered over a field, some stacked exactly on a twin (hits at one distance, which
  // the lower serial wins); rays from inside and outside them, along the axes and at any angle.
  std::mt19937 random(7);
  auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  const int layers[] = {Layers::kAnt, Layers::kEnemy, Layers::kProjectile};
  for (int i = 0; i < 60; ++i) {
    const Vec2 at{uniform(-10, 10), uniform(-3, 3)};
    const int layer = layers[i % 3];
    const float w = uniform(0.1f, 3), h = uniform(0.1f, 3);
    for (int twin = 0; twin < (i % 4 == 0 ? 2 : 1); ++twin) {
      const std::string name = "U" + std::to_string(i) + (twin ? "b" : "");
      if (i % 2) Circle(name, at, w / 2, layer, i % 5 == 0);
      else Box(name, at, {w, h}, layer, i % 5 == 0);
    }
  }
  Steps(1);
  const uint32_t masks[] = {LayerMask::kEverything, LayerMask::GetMask({"ENEMY"}), LayerMask::GetMask({"ANT", "PROJECTILE"})};
  const Vec2 axes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (int i = 0; i < 3000; ++i) {
    const Vec2 origin{uniform(-12, 12), uniform(-4, 4)};
    const float angle = uniform(-3.2f, 3.2f);
    const Vec2 direction = i % 2 ? axes[i / 2 % 4] : Vec2{std::cos(angle), std::sin(angle)};
    const float length = uniform(0, 30);
    const uint32_t mask = masks[i % 3];
    const auto all = World().RaycastAll(origin, direction, length, mask);
    const auto first = World().Raycast(origin, direction, length, mask);
    ASSERT_EQ(first.collider, all.empty() ? nullptr : all.front().collider) << "ray " << i;
    if (!first) continue;
    EXPECT_EQ(first.distance, all.front().distance);
    EXPECT_EQ(first.point, all.front().point);
    EXPECT_EQ(first.normal, all.front().normal);
  }
}

TEST_F(PhysicsQueryTest, OverlapQueriesFindCollidersOfTheirMask) {
  Steps(1);
  uint32_t enemies = LayerMask::GetMask({"ENEMY"});
  EXPECT_EQ(Names(World().OverlapCircleAll({5.5f, 0}, 1.1f, enemies)), (std::vector<std::string>{"Enemy1", "Enemy2"}));
  EXPECT_EQ(Names(World().OverlapCircleAll({5.5f, 0}, 0.9f, enemies)), std::vector<std::string>{});
  EXPECT_EQ(Names(World().OverlapCircleAll({5.5f, 0}, 1.1f, LayerMask::kEverything)),
            (std::vector<std::string>{"Enemy1", "Enemy2", "Arrow"}));
  // A rectangle from an ant towards a spawn point, as a sweep for targets would ask.
  EXPECT_EQ(Names(World().OverlapBoxAll({5, 0}, {6, 2}, 0, enemies)), (std::vector<std::string>{"Enemy1", "Enemy2"}));
  EXPECT_EQ(Names(World().OverlapBoxAll({5.5f, 0}, {1.8f, 2}, 0, enemies)), std::vector<std::string>{});
  // A thin box lying between them reaches both; turned upright by 90 degrees, neither.
  EXPECT_EQ(Names(World().OverlapBoxAll({5.5f, 0}, {3, 0.2f}, 0, enemies)), (std::vector<std::string>{"Enemy1", "Enemy2"}));
  EXPECT_EQ(Names(World().OverlapBoxAll({5.5f, 0}, {3, 0.2f}, 90, enemies)), std::vector<std::string>{});
  EXPECT_EQ(World().OverlapPoint({4.4f, 0.4f}, enemies)->gameObject()->name(), "Enemy1");
  EXPECT_EQ(World().OverlapPoint({4.6f, 0}, enemies), nullptr);
  EXPECT_EQ(World().OverlapPoint({2, 0}, enemies), nullptr);  // the ant is not on the mask
  EXPECT_EQ(World().OverlapCircle({2, 0}, 0.1f, LayerMask::GetMask({"ANT"}))->gameObject()->name(), "Ant");
}

TEST_F(PhysicsQueryTest, CollidersFollowTheirObjectsScaleAndActivity) {
  auto* box = Box("Walker", {0, 5}, {1, 2}, Layers::kEnemy);
  box->setOffset({1, 0});
  engine::Object* walker = box->gameObject();
  uint32_t enemies = LayerMask::GetMask({"ENEMY"});
  auto at = [&](Vec2 p) { return World().OverlapPoint(p, enemies) == box; };
  Steps(1);
  EXPECT_TRUE(at({1.4f, 5.9f}));
  EXPECT_FALSE(at({0.4f, 5}));

  // Turned to face the other way by a negative x scale, its offset turns too; a larger scale grows it.
  walker->localScale = {-2, 1, 1};
  Steps(1);
  EXPECT_TRUE(at({-2.9f, 5}));
  EXPECT_FALSE(at({1, 5}));

  // Moved, it is found where it went after the next step, or at once after SyncTransforms.
  walker->localScale = {1, 1, 1};
  walker->localPosition = {10, 5, 0};
  EXPECT_FALSE(at({11, 5}));
  World().SyncTransforms();
  EXPECT_TRUE(at({11, 5}));

  // Out of the world while disabled or inactive, back when enabled again.
  box->setEnabled(false);
  EXPECT_FALSE(at({11, 5}));
  box->setEnabled(true);
  EXPECT_TRUE(at({11, 5}));
  walker->SetActive(false);
  EXPECT_FALSE(at({11, 5}));
  walker->SetActive(true);
  EXPECT_TRUE(at({11, 5}));
}

TEST_F(PhysicsQueryTest, CollidersOutliveTheirWorldAndJoinTheNextOne) {
  auto* box = Box("Keeper", {0, 5}, {1, 1}, Layers::kEnemy);
  engine::Object* first = World().gameObject();
  engine::Object::DestroyImmediate(first);
  EXPECT_FALSE(box->inWorld());
  box->setEnabled(false);
  box->setEnabled(true);
  ASSERT_TRUE(box->inWorld());
  EXPECT_EQ(World().OverlapPoint({0, 5}), box);
}

}  // namespace
