// A battle for the numbered bosses' tests: the default boss and enemy info charts, a stage chart with the
// same plain stats for every boss code and cells for the enemies they summon, a castle unit, bosses built
// as their templates build them (skeleton whose skills carry every event a pair listens to, the area hit
// in front, the summon, dust and arrival points, the shield), ants in the hub's registry, and a record of
// the conditions the bosses hand out and the shots they fire.
#pragma once

#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/SpriteRenderer.h"
#include "physics/PhysicsWorld.h"
#include "support/Files.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"
#include "units/EnemyFixture.h"
#include "units/HitCondition.h"
#include "units/Splash.h"
#include "units/bosses/Boss_16_17_Skill.h"
#include "units/bosses/Boss_Timed.h"
#include "support/TestSkeleton.h"

namespace hgtest {

struct BossCondition {
  AI_Base* unit;
  ConditionManager::eBuffDebuff type;
  float duration, ability, ignoreAbility, effectScale;
};
inline std::vector<BossCondition> g_bossConditions;

/// Every shot asked for, with where it was aimed and the damage of its record then.
struct BossShotLog : ProjectileManager {
  struct Shot {
    stProjectleInfo info;
    engine::Vec3 target;
    float damage;
  };
  std::vector<Shot> shots;
  void Spawn_Projectile(AI_Base*, const stProjectleInfo& info, engine::Vec3 target, AttackInfo* hit,
                        AttackInfo*) override {
    shots.push_back({info, target, hit ? hit->m_fDmg : 0});
  }
};

/// Holds a castle unit the test made; the battle's set-up makes none.
struct BossCastleHolder : CastleController {
  void Init() override {}
  void Hold(Castle_AI* castle) { m_castleAI = castle; }
};

/// Opens a boss class's protected steps to the tests.
template <class T>
struct OpenBoss : T {
  using T::m_nAttackCount;
  void Arm() { this->m_isActive_Skill = true; }
  bool Armed() const { return this->m_isActive_Skill; }
  void Set_Evasion(float e) { this->Set_Curr_Evasion(e); }
  Splash* Area() const { return this->m_splash; }
  void Touch(physics::Collider2D& other) { this->OnTriggerEnter2D(other); }
};

class BossTestBase : public BattleTest {
 protected:
  static constexpr const char* kSkeleton = "TestBoss_SkeletonData";

  void SetUp() override {
    BattleTest::SetUp();
    RegisterSkeleton();
    for (const char* name : {"Enemy_Info", "Boss_Info"})
      ChartManager::Instance().SetChart(
          name, engine::ParseJson(ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/" + name + ".json")).value);
    nlohmann::json chart = StageChart({1}, {WaveRow{}});
    // HP / attack / defences / attack speed / evasion / move speed / range / critical / prizes.
    for (int code = 0; code < 30; ++code) {
      const bool ranged = code == 10 || code == 11 || code == 20 || code == 21;
      chart["rows"][0]["Boss_" + std::to_string(code) + "_Info"] =
          Cell(ranged ? "2000/50/30/40/0.5/0/1/6/0/0/40/5" : "2000/50/30/40/0.5/0/1/1.5/0/0/40/5");
    }
    for (int code : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39})
      chart["rows"][0]["Enemy_" + std::to_string(code) + "_Info"] = Cell("200/20/10/20/1/0/2/1/0/0/10/3");
    MakeBattle(chart);
    engine::Object* root = hub->gameObject();
    hub->m_statsManager = root->AddComponent<StatsManager>();
    hub->m_projectileManager = shots = root->AddComponent<BossShotLog>();
    hub->m_damageController = numbers = root->AddComponent<RecDamageNumbers>();
    auto* castles = root->AddComponent<BossCastleHolder>();
    hub->m_castleController = castles;
    engine::Object* castleBody = engine::Object::Create("Castle");
    castleBody->setPosition({0, -1, 0});
    castle = castleBody->AddComponent<Castle_AI>();
    castle->Set_Class(AI_Base::eClassType::E_CASTLE);
    castles->Hold(castle);
    Frames(1, 0);
    hub->Set_StageStatus(Status::E_BATTLE);
    g_bossConditions.clear();
    HitCondition::Set_Applier([](AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability,
                                 float ignore, float scale) {
      g_bossConditions.push_back({unit, type, duration, ability, ignore, scale});
    });
  }
  void TearDown() override {
    HitCondition::Set_Applier(nullptr);
    BattleTest::TearDown();
  }

  /// A boss of the class as its template makes it, spawned walking the way from x.
  template <class T>
  OpenBoss<T>* Boss(int code, Dir walking = Dir::E_LEFT, float x = 5) {
    engine::Object* object = engine::Object::Create("Boss_" + std::to_string(code));
    object->tag = "Boss";
    object->layer = engine::Layers::kEnemy;
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kSkeleton;
    skeleton->startingAnimation = "Idle";
    skeleton->Initialize();
    auto* body = object->AddComponent<physics::BoxCollider2D>();
    body->setSize({0.8f, 1});
    body->setOffset({0, 0.5f});
    engine::Object* canvas = engine::Object::Create("Canvas", object);
    canvas->localPosition = {0, 1.3f, 0};
    engine::Object::Create("HpProgress", canvas)->AddComponent<engine::Image>();
    engine::Object::Create("FirePos", object)->localPosition = {0, 0.5f, 0};
    engine::Object::Create("SpawnPos", object)->localPosition = {1, 0, 0};
    engine::Object::Create("ArrivalPos", object)->localPosition = {1, 0, 0};
    engine::Object* area = engine::Object::Create("Splash", object);
    area->layer = engine::Layers::kProjectile;
    area->localPosition = {0.8f, 0.5f, 0};
    auto* circle = area->AddComponent<physics::CircleCollider2D>();
    circle->setRadius(1.5f);
    circle->setIsTrigger(true);
    area->AddComponent<Splash>();
    engine::Object* shield = engine::Object::Create("Shield", object);
    shield->AddComponent<engine::SpriteRenderer>();
    shield->AddComponent<Boss_16_17_Skill>();
    shield->SetActive(false);
    auto* boss = object->AddComponent<OpenBoss<T>>();
    boss->SetProperty("m_nCode", code);
    boss->SetProperty("m_nSkinNum", code % 2);
    if (code / 2 == 2 || code / 2 == 8) boss->SetProperty("m_isUseEventMove", true);
    object->AddComponent<AI_Info>()->Init(0, 0, 0, 0, walking, {x, 0, 0}, 0);
    return boss;
  }

  /// A recording ant of the layer "ANT" at x facing the way, listed in the hub's registry under the code.
  TestUnit* Ant(float x, Dir facing = Dir::E_RIGHT, float hp = 1000, int code = 0) {
    engine::Object* object = engine::Object::Create("Ant");
    object->layer = engine::Layers::kAnt;
    auto* body = object->AddComponent<physics::BoxCollider2D>();
    body->setSize({0.8f, 1});
    body->setOffset({0, 0.5f});
    auto* ant = object->AddComponent<TestUnit>();
    auto* info = object->AddComponent<AI_Info>();
    ant->Init(0, 0, 0, 0, facing, {x, 0, 0}, 0);
    ant->Set_Init_Hp(hp);
    ant->Set_Curr_Hp(hp);
    hub->Get_Dictionary_AntAI()[code].push_back(info);
    physics::PhysicsWorld::Current().SyncTransforms();
    return ant;
  }

  static std::vector<BossCondition> Given(const AI_Base* unit, ConditionManager::eBuffDebuff type) {
    std::vector<BossCondition> found;
    for (const BossCondition& c : g_bossConditions)
      if (c.unit == unit && c.type == type) found.push_back(c);
    return found;
  }

  static AttackInfo Hit(float damage, AI_Base::eAttackType type = AI_Base::eAttackType::E_AD,
                        AttackInfo::eOption option = AttackInfo::E_NONE) {
    AttackInfo hit;
    hit.Init(type, damage, option);
    return hit;
  }

  /// Runs whole frames of kStep for the seconds of engine time.
  static void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f), kStep); }

  /// The animations the boss starts, in order, while the frames run.
  template <class T>
  static std::vector<std::string> Animations(T* boss, float seconds) {
    std::vector<std::string> seen;
    std::string last = boss->Get_AnimationName();
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      Frames(1, kStep);
      const std::string now = boss->Get_AnimationName();
      if (now != last && (now == "Attack" || now == "Skill" || now == "Skill_1")) seen.push_back(now);
      last = now;
    }
    return seen;
  }

  static constexpr float kStep = 1.0f / 64;

  BossShotLog* shots = nullptr;
  RecDamageNumbers* numbers = nullptr;
  Castle_AI* castle = nullptr;

 private:
  static void RegisterSkeleton() {
    const std::vector<TestClip> clips = {
        {"Idle", 1.0f, true, {}},
        {"Walk", 0.8f, true, {{"Move_Start", 0.2f}, {"Move_End", 0.6f}}},
        {"Attack", 0.8f, false, {{"Attack", 0.4f}, {"Attack_End", 0.8f}}},
        {"Skill", 1.2f, false, {{"Skill", 0.6f}, {"Skill_Finish", 0.9f}, {"Skill_End", 1.2f}}},
        {"Skill_1", 1.0f, false, {{"Skill_1", 0.5f}, {"Splash_End", 0.8f}, {"Skill_1_End", 1.0f}}},
    };
    Register_Skeleton(kSkeleton, clips, {{"default", {"body"}}, {"Level_0", {"body"}}, {"Level_1", {"body", "mark"}}});
  }
};

}  // namespace hgtest
