// Battlefield for projectiles, splashes and skill effects: the shipped projectile and effect templates
// in a package, the real pools, units standing on a layer where a test puts them, and a record of the
// conditions that hits hand on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleBehaviours.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Layers.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "units/HitCondition.h"
#include "units/ProjectileKinds.h"
#include "units/SkillManager.h"
#include "UnitFixture.h"

namespace hgtest {

// One call of the applier that SetUp installs. Its last two numbers are not kept.
struct GivenCondition {
  AI_Base* unit;
  ConditionManager::eBuffDebuff type;
  float duration, ability;
};
// The applier lambda captures nothing, so its records go to this one list for the whole program.
// SetUp has to empty it, or a test would count the conditions of the test before.
inline std::vector<GivenCondition> g_conditions;

/// A unit whose facing a test turns.
struct Mover : TestUnit {
  // Changes the direction field alone and leaves position, status and animation as they are, so a
  // test can turn a firer while its shot is in flight.
  void Face(GameManager::eDirection way) { m_eDirection = way; }
};

class ProjectileTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleBehaviours();
    folders_ = std::make_unique<TempFolders>();
    // The bundle check runs on a package with a single empty object. That package is unloaded
    // before the same file is written again, so that the second Load brings in the projectile
    // templates.
    WritePackage(folders_->Data() + "/Bundle/pack.db", {{"Empty", "GameObject", R"({"name": "Empty"})"}});
    SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
    std::string size;
    AssetBundleManager::Instance().Check_AssetBundles(size);
    AssetBundleManager::Instance().Load();
    AssetBundleManager::Instance().UnLoad();
    std::vector<PackedAsset> assets;
    for (PackedAsset& a : ShippedAssets())
      for (const char* prefix : {"Arrow", "Ball", "EnergyBall", "Boomerang", "Skill_", "Pollution_"})
        if (a.name.rfind(prefix, 0) == 0) {
          // The prefix must match at position 0, so "Ball" does not cover "EnergyBall", which
          // needs its own entry. The break matters because the asset has been moved from: its name
          // must not be tested against the remaining prefixes.
          assets.push_back(std::move(a));
          break;
        }
    WritePackage(folders_->Data() + "/Bundle/pack.db", assets);
    AssetBundleManager::Instance().Load();
    engine::Object* root = hub->gameObject();
    pool = root->AddComponent<ProjectileManager>();
    skills = root->AddComponent<SkillManager>();
    g_conditions.clear();
    // Conditions that hits hand on are written down here and not put on the units, so a Slow does
    // not change how a target behaves.
    HitCondition::Set_Applier([](AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability,
                                 float, float) { g_conditions.push_back({unit, type, duration, ability}); });
  }
  void TearDown() override {
    // The applier is global and would outlive the test, so it is taken out first. The package is
    // unloaded before the folders that hold its file are dropped.
    HitCondition::Set_Applier(nullptr);
    UnitTest::TearDown();
    AssetBundleManager::Instance().UnLoad();
    folders_.reset();
  }

  /// A unit on a layer at a point, facing a way, with 1000 HP and attack 100.
  Mover* Place(int layer, float x, GameManager::eDirection way = GameManager::eDirection::E_LEFT, float y = 0) {
    engine::Object* object = engine::Object::Create("Unit");
    object->layer = layer;
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kSkeleton;
    skeleton->startingAnimation = "Idle";
    skeleton->Initialize();
    // The box has no offset, so a unit at x covers x − 0.4 to x + 0.4; distances in the tests are
    // measured to these faces.
    object->AddComponent<physics::BoxCollider2D>()->setSize({0.8f, 1.0f});
    engine::Object::Create("FirePos", object)->localPosition = {0, 0.5f, 0};
    auto* unit = object->AddComponent<Mover>();
    object->AddComponent<AI_Info>();
    unit->Init(0, 0, 0, 0, way, {x, y, 0}, 0);
    Fight(unit, 1000);
    return unit;
  }
  Mover* Enemy(float x) { return Place(engine::Layers::kEnemy, x); }
  // Faces right while Enemy faces left, so with the default x a straight shot flies towards
  // enemies at positive x.
  Mover* Shooter(float x = 0) { return Place(engine::Layers::kAnt, x, GameManager::eDirection::E_RIGHT); }

  // Each shot carries a Slow, so a hit leaves a record in g_conditions. It can strike one unit
  // unless the test passes more hits.
  static ProjectileManager::stProjectleInfo Shot(int code, int hits = 1,
                                                 ProjectileManager::eProjectileOption option =
                                                     ProjectileManager::eProjectileOption::E_NONE) {
    ProjectileManager::stProjectleInfo info;
    info.Init(option, engine::Layers::kEnemy, engine::Layers::kAnt, AI_Base::eClassType::E_NONE, code, 0, 1,
              ConditionManager::eBuffDebuff::Slow, 2, 30, hits, Skill_Base::eSkill::NONE, 0, 0);
    return info;
  }
  // Spawn_Projectile gives no shot back, so the result is looked up as the last entry in flight in
  // the list of that code. It is null only when the list is empty. Both attack records are passed
  // by address and must stay alive as long as the test runs the shot.
  Projectile* Fire(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, AttackInfo& hit,
                   engine::Vec3 target = {6, 0, 0}, AttackInfo* extra = nullptr) {
    pool->Spawn_Projectile(firer, info, target, &hit, extra);
    const auto& list = pool->Get_Projectiles(info.nProjectleCode);
    for (Projectile* p : list)
      if (!p->Get_IsPool()) last = p;
    return list.empty() ? nullptr : last;
  }
  // Measures against the 1000 HP that Place gives, so it holds only for units made there whose HP
  // was not set otherwise.
  static float Lost(const AI_Base* unit) { return 1000 - unit->Get_Curr_Hp(); }
  /// Runs whole fixed steps of engine time.
  static void Seconds(float s) { Frames(static_cast<int>(s * 50 + 0.5f), 0.02f); }

  ProjectileManager* pool = nullptr;
  SkillManager* skills = nullptr;
  // Set by Fire alone, and left unchanged when no shot of the code is in flight.
  Projectile* last = nullptr;
  std::unique_ptr<TempFolders> folders_;
};

}  // namespace hgtest
