#include <string>
#include <vector>

#include "engine/Layers.h"
#include "physics/Rigidbody2D.h"
#include "physics/PhysicsFixture.h"

using engine::Layers;
using physics::Rigidbody2D;
using physics::RigidbodyType2D;
using Heard = std::vector<std::string>;

namespace {

// A splash area standing at the origin, as skill effects carry, and units that meet it.
class TriggerTest : public hgtest::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    splash = Circle("Splash", {0, 0}, 1, Layers::kProjectile, true);
    splashLog = splash->gameObject()->AddComponent<hgtest::TriggerLog>();
  }

  /// A unit with a solid box and a listener, carried by a kinematic body.
  Rigidbody2D* Unit(const std::string& name, Vec2 at) {
    auto* box = Box(name, at, {0.5f, 1}, Layers::kEnemy);
    box->gameObject()->AddComponent<hgtest::TriggerLog>();
    auto* body = box->gameObject()->AddComponent<Rigidbody2D>();
    body->setBodyType(RigidbodyType2D::Kinematic);
    return body;
  }
  static Heard& HeardBy(engine::Object* o) { return o->GetComponent<hgtest::TriggerLog>()->heard; }

  physics::CircleCollider2D* splash = nullptr;
  hgtest::TriggerLog* splashLog = nullptr;
};

TEST_F(TriggerTest, AUnitWalkingThroughEntersAndExitsOnceEach) {
  Rigidbody2D* unit = Unit("Enemy", {-3, 0});
  unit->setVelocity({2, 0});
  Steps(50);  // 1 s: from -3 to -1, touching the area's edge at -1.25
  EXPECT_EQ(splashLog->heard, (Heard{"+Enemy"}));
  EXPECT_EQ(HeardBy(unit->gameObject()), (Heard{"+Splash"}));
  Steps(100);  // out past 1.25 on the other side, and on
  EXPECT_EQ(splashLog->heard, (Heard{"+Enemy", "-Enemy"}));
  EXPECT_EQ(HeardBy(unit->gameObject()), (Heard{"+Splash", "-Splash"}));
  EXPECT_NEAR(unit->gameObject()->localPosition.x, 3, 1e-3f);
}

TEST_F(TriggerTest, ReenablingTheAreaMakesUnitsInsideEnterAgain) {
  Unit("Enemy", {0.5f, 0});
  Steps(1);
  EXPECT_EQ(splashLog->heard, (Heard{"+Enemy"}));
  Steps(20);
  EXPECT_EQ(splashLog->heard, (Heard{"+Enemy"})) << "one that stays inside does not enter again";

  // Off and on between two steps, as a returning boomerang does.
  splash->setEnabled(false);
  splash->setEnabled(true);
  Steps(1);
  EXPECT_EQ(splashLog->heard, (Heard{"+Enemy", "-Enemy", "+Enemy"}));

  // Off for a while: the exit comes by the end of the frame, the enter with the first step after.
  splashLog->heard.clear();
  splash->setEnabled(false);
  Frames(1, 0.001f);
  EXPECT_EQ(splashLog->heard, (Heard{"-Enemy"}));
  Steps(5);
  splash->setEnabled(true);
  Steps(1);
  EXPECT_EQ(splashLog->heard, (Heard{"-Enemy", "+Enemy"}));
}

TEST_F(TriggerTest, AnObjectLeavingTheWorldEndsItsOverlaps) {
  engine::Object* pooled = Unit("Pooled", {0.5f, 0})->gameObject();
  engine::Object* killed = Unit("Killed", {-0.5f, 0})->gameObject();
  Steps(1);
  EXPECT_EQ(splashLog->heard, (Heard{"+Pooled", "+Killed"}));

  // Back to its pool (deactivated) and destroyed: the area hears both leave; a deactivated or destroyed
  // object's own behaviours hear nothing.
  pooled->SetActive(false);
  engine::Object::Destroy(killed);
  Frames(1, 0.001f);
  EXPECT_EQ(splashLog->heard, (Heard{"+Pooled", "+Killed", "-Pooled", "-Killed"}));
  EXPECT_EQ(HeardBy(pooled), (Heard{"+Splash"}));
  Steps(5);

  // Out of its pool again inside the area, it enters anew; the area's destruction ends that overlap too.
  pooled->SetActive(true);
  Steps(1);
  EXPECT_EQ(HeardBy(pooled), (Heard{"+Splash", "+Splash"}));
  engine::Object::Destroy(splash->gameObject());
  Steps(2);
  EXPECT_EQ(HeardBy(pooled), (Heard{"+Splash", "+Splash", "-Splash"}));
}

TEST_F(TriggerTest, LayersThatDoNotMeetMakeNoOverlaps) {
  World().IgnoreLayerCollision(Layers::kProjectile, Layers::kEnemy);
  Unit("Enemy", {0.5f, 0});
  Unit("Ant", {-0.5f, 0})->gameObject()->layer = Layers::kAnt;
  Steps(2);
  EXPECT_EQ(splashLog->heard, (Heard{"+Ant"}));
  World().IgnoreLayerCollision(Layers::kProjectile, Layers::kEnemy, false);
  Steps(1);
  EXPECT_EQ(splashLog->heard, (Heard{"+Ant", "+Enemy"}));
}

}  // namespace
