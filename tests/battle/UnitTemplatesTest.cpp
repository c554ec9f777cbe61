// The shipped unit and scenery templates, read from the asset package as a battle reads them.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleBehaviours.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/SkeletonData.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "units/AI_Info.h"
#include "units/Boss_AI.h"
#include "units/Enemy_Direct.h"
#include "units/Enemy_Howitzer.h"
#include "units/Enemy_Melee.h"
#include "units/Ant_AI.h"
#include "units/Barrier_AI.h"
#include "units/Castle_AI.h"

namespace {

// Each test starts with the shipped assets already loaded from a temporary package file, so it
// only has to instantiate a template by name and inspect the resulting object tree.
class UnitTemplatesTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleBehaviours();
    // The folders must exist before the first WritePackage, which builds its path from them.
    folders_ = std::make_unique<hgtest::TempFolders>();
    // The package is checked small, then the shipped assets take its place.
    hgtest::WritePackage(folders_->Data() + "/Bundle/pack.db", {{"Empty", "GameObject", R"({"name": "Empty"})"}});
    hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
    std::string size;
    AssetBundleManager::Instance().Check_AssetBundles(size);
    AssetBundleManager::Instance().Load();
    // The small package is unloaded before the file at the same path is rewritten. The Load after
    // that makes later lookups read the shipped assets instead of the single "Empty" object.
    AssetBundleManager::Instance().UnLoad();
    hgtest::WritePackage(folders_->Data() + "/Bundle/pack.db", hgtest::ShippedAssets());
    AssetBundleManager::Instance().Load();
  }
  // The engine is torn down first, while the package file's folder still exists, and only then are
  // the folders released.
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }
  // Gives null when the package has no template of that name, so callers check the pointer before
  // using it. The object is created without a parent.
  static engine::Object* Make(const std::string& name) {
    auto tpl = AssetBundleManager::Instance().LoadGameObject(name);
    return tpl ? tpl->Instantiate(nullptr) : nullptr;
  }
  /// The HP bar a unit fills: a frame and over it the fill "HpProgress", both with art in the package.
  static void ExpectHpBar(engine::Object* unit) {
    // A failed ASSERT in here returns only from this helper, so the calling test still runs its
    // remaining checks.
    for (const char* part : {"Canvas/HpFrame", "Canvas/HpProgress"}) {
      engine::Object* o = unit->FindChild(part);
      ASSERT_NE(o, nullptr) << part;
      auto* image = o->GetComponent<engine::Image>();
      ASSERT_NE(image, nullptr) << part;
      EXPECT_NE(AssetBundleManager::Instance().LoadSpriteAsset(image->sprite), nullptr) << image->sprite;
    }
    // The dereferences are sound because the loop above returns early unless both parts exist and
    // carry an Image.
    EXPECT_EQ(unit->FindChild("Canvas/HpProgress")->GetComponent<engine::Image>()->type, engine::Image::Type::Filled);
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
};

TEST_F(UnitTemplatesTest, UnitsCarryTagLayerCollidersChildrenAndTheirCode) {
  struct Case {
    const char* name;
    const char* tag;
    int layer;
    int code;
  };
  // The number in each template name is also the code expected from AI_Info. A boss shares the
  // enemies' layer and differs by its tag, so code that filters by layer alone meets both.
  for (const Case& c : {Case{"Ant_1002", "Ant", engine::Layers::kAnt, 1002},
                        Case{"Enemy_7", "Enemy", engine::Layers::kEnemy, 7},
                        Case{"Boss_3", "Boss", engine::Layers::kEnemy, 3}}) {
    SCOPED_TRACE(c.name);
    engine::Object* unit = Make(c.name);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->tag, c.tag);
    EXPECT_EQ(unit->layer, c.layer);
    ASSERT_NE(unit->GetComponent<AI_Info>(), nullptr);
    EXPECT_EQ(unit->GetComponent<AI_Info>()->Get_Code(), c.code);
    EXPECT_TRUE(unit->GetComponent<AI_Info>()->Get_IsPool());
    EXPECT_NE(unit->GetComponent<physics::BoxCollider2D>(), nullptr);
    EXPECT_NE(unit->GetComponent<physics::CircleCollider2D>(), nullptr);
    ExpectHpBar(unit);
    EXPECT_NE(unit->FindChild("FirePos"), nullptr);
  }
}

// An enemy's class follows how its chart row fights: melee, straight shots or lobbed shots.
TEST_F(UnitTemplatesTest, EnemiesAndBossesCarryTheirUnitClass) {
  engine::Object* melee = Make("Enemy_1");
  engine::Object* direct = Make("Enemy_4");
  engine::Object* lobber = Make("Enemy_8");
  engine::Object* boss = Make("Boss_11");
  // One assertion covers all four templates, so a failure does not tell which of them is missing.
  ASSERT_TRUE(melee && direct && lobber && boss);
  EXPECT_NE(melee->GetComponent<Enemy_Melee>(), nullptr);
  EXPECT_NE(direct->GetComponent<Enemy_Direct>(), nullptr);
  EXPECT_NE(lobber->GetComponent<Enemy_Howitzer>(), nullptr);
  ASSERT_NE(boss->GetComponent<Boss_AI>(), nullptr);
  // This compares pointers: the AI that AI_Info hands out must be the very Boss_AI component on
  // the object, not just another one of the same class.
  EXPECT_EQ(boss->GetComponent<AI_Info>()->Get_AI(), boss->GetComponent<Boss_AI>());
  EXPECT_EQ(boss->GetComponent<Boss_AI>()->Get_Code(), 11);
}

TEST_F(UnitTemplatesTest, AntsCarryTheirBehaviourAndCastlesTheirBarriers) {
  engine::Object* ant = Make("Ant_1002");
  ASSERT_NE(ant, nullptr);
  // A dynamic_cast of a null pointer yields null, so this fails both when no AI is set and when it
  // is of another class. Classes derived from Ant_AI pass.
  EXPECT_NE(dynamic_cast<Ant_AI*>(ant->GetComponent<AI_Info>()->Get_AI()), nullptr);
  for (int code = 0; code < 4; ++code) {
    SCOPED_TRACE(code);
    engine::Object* castle = Make("Castle_" + std::to_string(code));
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->layer, engine::Layers::kAnt);
    EXPECT_NE(dynamic_cast<Castle_AI*>(castle->GetComponent<AI_Info>()->Get_AI()), nullptr);
    for (const char* child : {"FirePos", "RayPos", "CenterPos", "Burn_0", "Burn_1", "Burn_2"})
      EXPECT_NE(castle->FindChild(child), nullptr) << child;
    // Each barrier is a child with its own collider and HP bar, and lies on the same layer as the
    // castle and the ants.
    for (const char* side : {"Barrier_Left", "Barrier_Right"}) {
      engine::Object* barrier = castle->FindChild(side);
      ASSERT_NE(barrier, nullptr) << side;
      EXPECT_EQ(barrier->layer, engine::Layers::kAnt);
      EXPECT_NE(barrier->GetComponent<Barrier_AI>(), nullptr);
      EXPECT_NE(barrier->GetComponent<physics::BoxCollider2D>(), nullptr);
      ExpectHpBar(barrier);
    }
  }
}

TEST_F(UnitTemplatesTest, PairedCodesShareASkeletonWhoseAnimationsCarryTheirEvents) {
  auto json = AssetBundleManager::Instance().Load_SkeletonDataAsset("Enemy_6");
  ASSERT_NE(json, nullptr);
  auto skeleton = engine::SkeletonData::FromJson(*json);
  ASSERT_NE(skeleton, nullptr);
  // The pair's skeleton is stored under the lower code only. Enemy_7 has a unit template of its
  // own, yet asking for a skeleton by its name finds nothing, so a caller has to ask for Enemy_6.
  EXPECT_EQ(AssetBundleManager::Instance().Load_SkeletonDataAsset("Enemy_7"), nullptr);
  const engine::SkeletonAnimationClip* attack = skeleton->FindAnimation("Attack");
  ASSERT_NE(attack, nullptr);
  // The exact count is asserted first because the checks below index up to events[2].
  ASSERT_EQ(attack->events.size(), 3u);
  EXPECT_EQ(attack->events[0].name, "Attack");
  EXPECT_FLOAT_EQ(attack->events[0].time, 0.4f);
  EXPECT_EQ(attack->events[2].name, "Attack_End");
  const engine::SkeletonAnimationClip* skill = skeleton->FindAnimation("Skill");
  ASSERT_NE(skill, nullptr);
  // Only the first and last events are fixed here; the clip may carry others between them.
  EXPECT_EQ(skill->events.front().name, "Skill");
  EXPECT_EQ(skill->events.back().name, "Skill_End");
}

TEST_F(UnitTemplatesTest, EveryStageHasSceneryWithAFloor) {
  // Covers Stage_0 to Stage_4. The floor is recognised by both its tag and its layer, so both are
  // checked along with its name.
  for (int main = 0; main < 5; ++main) {
    engine::Object* scenery = Make("Stage_" + std::to_string(main));
    ASSERT_NE(scenery, nullptr) << main;
    engine::Object* floor = scenery->FindChild("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->tag, "Floor");
    EXPECT_EQ(floor->layer, engine::Layers::kBackground);
  }
}

}  // namespace
