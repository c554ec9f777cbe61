#include <string>

#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "physics/LayerMask.h"
#include "physics/Rigidbody2D.h"
#include "physics/PhysicsFixture.h"

using engine::Layers;
using physics::LayerMask;

namespace {

// A unit as the asset package describes one: tag, layer by name, a solid body box lifted by its offset, a
// kinematic body, and a child sensing circle.
const char* kEnemy = R"({
  "name": "Enemy_0", "tag": "Enemy", "layer": "ENEMY",
  "behaviours": [
    {"type": "BoxCollider2D", "properties": {"size": [1, 2], "offset": [0, 1]}},
    {"type": "Rigidbody2D", "properties": {"bodyType": "Kinematic", "gravityScale": 0, "velocity": [-1, 0]}}],
  "children": [
    {"name": "Sense", "layer": 9,
     "behaviours": [{"type": "CircleCollider2D", "properties": {"radius": 0.5, "isTrigger": true}}]}]
})";

// The same with values no collider can take: each is logged and leaves the default.
const char* kBroken = R"({
  "name": "Broken", "layer": "SKY",
  "behaviours": [
    {"type": "BoxCollider2D", "properties": {"size": [-1, 2], "isTrigger": "yes"}},
    {"type": "Rigidbody2D", "properties": {"bodyType": "Flying"}}]
})";

using PhysicsTemplateTest = hgtest::PhysicsTest;

TEST_F(PhysicsTemplateTest, ATemplateCarriesCollidersAndBodyWithTheirProperties) {
  std::string error;
  auto tpl = engine::ObjectTemplate::Parse(kEnemy, &error);
  ASSERT_TRUE(tpl) << error;
  engine::Object* enemy = tpl->Instantiate(nullptr, {5, 0, 0});
  EXPECT_EQ(enemy->tag, "Enemy");
  EXPECT_EQ(enemy->layer, Layers::kEnemy);
  Steps(1);

  // An ant at the origin looking right finds the box's near edge, whose offset lifts it off the ground.
  uint32_t enemies = LayerMask::GetMask({"ENEMY"});
  auto hit = World().Raycast({0, 1.9f}, {1, 0}, 10, enemies);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.object(), enemy);
  EXPECT_NEAR(hit.distance, 4.5f - 0.02f, 1e-4f);  // it walked left for one step
  EXPECT_FALSE(World().Raycast({0, 2.1f}, {1, 0}, 10, enemies));

  auto* body = enemy->GetComponent<physics::Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), physics::RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->gravityScale(), 0);
  EXPECT_EQ(enemy->GetComponent<physics::BoxCollider2D>()->attachedRigidbody(), body);

  auto* sense = enemy->FindChild("Sense")->GetComponent<physics::CircleCollider2D>();
  ASSERT_NE(sense, nullptr);
  EXPECT_TRUE(sense->isTrigger());
  EXPECT_EQ(sense->radius(), 0.5f);
  // The child's circle stands on its own and has followed its walking parent.
  EXPECT_EQ(sense->attachedRigidbody(), nullptr);
  // Its edges are now at 4.48 and 5.48 (they were at 4.5 and 5.5), just under the box.
  EXPECT_EQ(World().OverlapCircle({4.485f, -0.02f}, 0.001f, enemies), sense);
  EXPECT_EQ(World().OverlapCircle({5.49f, -0.02f}, 0.001f, enemies), nullptr);
}

TEST_F(PhysicsTemplateTest, ValuesNoColliderTakesAreLoggedAndLeaveTheDefaults) {
  engine::Log::ClearCaptured();
  auto tpl = engine::ObjectTemplate::Parse(kBroken);
  ASSERT_TRUE(tpl);
  engine::Object* broken = tpl->Instantiate();
  EXPECT_EQ(broken->layer, Layers::kDefault);
  EXPECT_TRUE(engine::Log::CapturedContains("has no layer \"SKY\""));
  auto* box = broken->GetComponent<physics::BoxCollider2D>();
  EXPECT_EQ(box->size(), (Vec2{1, 1}));
  EXPECT_FALSE(box->isTrigger());
  EXPECT_TRUE(engine::Log::CapturedContains("'size' = [-1,2]"));
  EXPECT_EQ(broken->GetComponent<physics::Rigidbody2D>()->bodyType(), physics::RigidbodyType2D::Dynamic);
  EXPECT_TRUE(engine::Log::CapturedContains("'bodyType' = \"Flying\""));
}

}  // namespace
