#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Time.h"
#include "physics/Rigidbody2D.h"
#include "physics/PhysicsFixture.h"

using engine::Layers;
using engine::Time;
using physics::Rigidbody2D;
using physics::RigidbodyType2D;

namespace {

class BodyTest : public hgtest::PhysicsTest {
 protected:
  /// A shot as projectiles are: a small trigger circle on a dynamic body.
  Rigidbody2D* Shot(Vec2 at) {
    auto* circle = Circle("Shot", at, 0.1f, Layers::kProjectile, true);
    circle->gameObject()->AddComponent<hgtest::TriggerLog>();
    return circle->gameObject()->AddComponent<Rigidbody2D>();
  }
  static Vec2 Where(const Rigidbody2D* body) { return body->gameObject()->position().xy(); }
};

// The launch velocity that lands a body falling under gravity g on `to`, thrown from `from` at `angle`
// degrees above the horizontal: what ballistic shots compute from the world's gravity magnitude.
engine::Vec2 LaunchVelocity(engine::Vec2 from, engine::Vec2 to, float angle, float g) {
  float d = std::fabs(to.x - from.x);
  float h = from.y - to.y;
  float theta = angle * 0.017453292f;
  float s = std::sqrt(0.5f * g * d * d / (d * std::tan(theta) + h));
  return {to.x > from.x ? s : -s, s * std::tan(theta)};
}

TEST_F(BodyTest, ABallisticShotLandsWhereItsLaunchVelocityAims) {
  struct Case {
    Vec2 from, to;
    float angle;  // 45, 30 and 22.5 degrees: battle speeds 1, 1.5 and 2
    float gravity;
  } cases[] = {
      {{0, 1.5f}, {6, 0}, 45, 9.81f},
      {{0, 1.5f}, {-5, 0}, 30, 9.81f},
      {{2, 0.5f}, {10, 0}, 22.5f, 9.81f},
      {{0, 3}, {4, 0}, 45, 20},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    physics::RegisterBehaviours();
    World().setGravity({0, -c.gravity});
    Box("Ground", {0, c.to.y - 5}, {100, 10}, Layers::kBackground)->gameObject()->tag = "Floor";
    Rigidbody2D* shot = Shot(c.from);
    Vec2 v = LaunchVelocity(c.from, c.to, c.angle, World().gravityMagnitude());
    shot->setVelocity(v);

    // Step until it falls through the aim's height, and take the crossing between the two steps.
    Vec2 before = Where(shot), after = before;
    for (int i = 0; i < 500 && !(after.y < c.to.y && after.y < before.y); ++i) {
      before = after;
      Steps(1);
      after = Where(shot);
    }
    float landed = before.x + (after.x - before.x) * (before.y - c.to.y) / (before.y - after.y);
    // Stepping in whole fixed steps, the shot comes down up to one step of its flight early.
    float shortBy = (c.to.x - landed) * (v.x > 0 ? 1 : -1);
    EXPECT_GE(shortBy, -1e-3f) << c.angle << " degrees";
    EXPECT_LE(shortBy, std::fabs(v.x) * Time::fixedDeltaTime()) << c.angle << " degrees";
    EXPECT_EQ(shot->gameObject()->GetComponent<hgtest::TriggerLog>()->heard, std::vector<std::string>{"+Ground"});
  }
}

TEST_F(BodyTest, BodiesMoveOnlyInFixedStepsAndStandStillWhileTimeIsStopped) {
  Rigidbody2D* shot = Shot({0, 0});
  shot->setGravityScale(0);
  shot->setVelocity({5, 0});
  auto* gate = Box("Gate", {0.5f, 0}, {0.2f, 2}, Layers::kEnemy)->gameObject()->AddComponent<hgtest::TriggerLog>();

  Time::setTimeScale(0);
  Frames(30);
  EXPECT_EQ(Where(shot).x, 0);
  EXPECT_TRUE(gate->heard.empty()) << "no step, no overlap found";

  // The world's step is the fixed step whatever the frames are: 50 of them carry it 5 units.
  Time::setTimeScale(1);
  Frames(60, 1.0f / 60.0f);  // one second of frames runs 50 fixed steps
  EXPECT_NEAR(Where(shot).x, 5 * Time::fixedTime(), 1e-3f);
  EXPECT_NEAR(Where(shot).x, 5, 0.11f);
  EXPECT_EQ(gate->heard, (std::vector<std::string>{"+Shot", "-Shot"}));
}

TEST_F(BodyTest, MovingAnObjectMovesItsBodyAndAMovingBodyMovesItsObject) {
  Rigidbody2D* shot = Shot({0, 0});
  shot->setVelocity({1, 2});
  Steps(1);
  EXPECT_NEAR(Where(shot).x, 0.02f, 1e-5f);

  // Placed at a fire point, it flies on from there with the velocity it had.
  shot->gameObject()->localPosition = {10, 10, 0};
  Steps(1);
  EXPECT_NEAR(Where(shot).x, 10.02f, 1e-5f);
  EXPECT_NEAR(shot->velocity().y, 2 - 9.81f * 2 * Time::fixedDeltaTime(), 1e-4f);

  // Kinematic bodies carry their velocity without falling; static ones stay.
  shot->setBodyType(RigidbodyType2D::Kinematic);
  shot->setVelocity({1, 0});
  float height = Where(shot).y;
  Steps(10);
  EXPECT_NEAR(Where(shot).x, 10.22f, 1e-4f);
  EXPECT_EQ(Where(shot).y, height);
  shot->setBodyType(RigidbodyType2D::Static);
  Vec2 still = Where(shot);
  Steps(10);
  EXPECT_EQ(Where(shot), still);

  // Its collider rides on it, and stands on its own once the body is disabled.
  auto* circle = shot->gameObject()->GetComponent<physics::Collider2D>();
  EXPECT_EQ(circle->attachedRigidbody(), shot);
  shot->setEnabled(false);
  EXPECT_EQ(circle->attachedRigidbody(), nullptr);
  EXPECT_EQ(World().OverlapPoint(still), circle);
}

}  // namespace
