// Units for the unit base's tests: a small battle hub with recording damage numbers, money and
// projectiles, and unit objects built as the templates build them (tag, skeleton with timed events,
// box collider, the "Canvas" with its "HpProgress" bar, "FirePos"), carrying a recording unit class. The
// scene has the two enemy spawn points.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/DamageController.h"
#include "battle/GameManager.h"
#include "battle/MoneyController.h"
#include "core/player/TimeManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "support/EngineTest.h"
#include "support/TestSkeleton.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"
#include "units/AttackInfo.h"
#include "units/Condition.h"
#include "units/ProjectileManager.h"
#include "units/StatsManager.h"

namespace hgtest {

struct RecDamageNumbers : DamageController {
  struct Shown {
    float amount;
    int options;
  };
  std::vector<Shown> shown;
  void Spawn_DmgText(engine::Vec3, float amount, int options) override { shown.push_back({amount, options}); }
  bool LastIsMiss() const { return !shown.empty() && shown.back().options == E_MISS; }
};

struct RecPopulation : MoneyController {
  int population = 0;
  void Add_Curr_Population(int n) override { population += n; }
};

struct RecProjectiles : ProjectileManager {
  int shots = 0;
  stProjectleInfo last;
  void Spawn_Projectile(AI_Base*, const stProjectleInfo& info, engine::Vec3, AttackInfo*, AttackInfo*) override {
    ++shots;
    last = info;
  }
};

/// Melee or ranged by the unit's code: codes of 500 and up shoot.
struct RangeByCode : StatsManager {
  AI_Base::eAttackDistance Get_Enemy_AttackDistance(int code) const override {
    return code >= 500 ? AI_Base::eAttackDistance::E_LONG_DISTANCE : AI_Base::eAttackDistance::E_NEAR;
  }
};

/// A unit that records what reached it; with reflection on it answers hits as reflecting units do.
struct TestUnit : AI_Base {
  std::vector<AI_Base*> killers;
  int sounds = 0, skills = 0, landedMelee = 0, hpEvents = 0;
  void Release(AI_Base* killer) override {
    if (!m_isDie) killers.push_back(killer);
    AI_Base::Release(killer);
  }
  bool Damage(AI_Base* attacker, AttackInfo& hit, AttackInfo* extra) override {
    const bool landed = AI_Base::Damage(attacker, hit, extra);
    if (landed && !m_isDie && m_isReflection) Reflect_Damage(attacker, hit, m_fReflection_Ab);
    return landed;
  }
  void SoundEvent(engine::TrackEntry&, const engine::SkeletonEventData& e) override {
    if (e.name == "Sound") ++sounds;
  }
  void SkillEvent(engine::TrackEntry&, const engine::SkeletonEventData& e) override {
    if (e.name == "Skill") ++skills;
  }
  void Near_AttackEvent(bool landed) override { landedMelee += landed; }
  void Add_Hp_Event_Func() override { ++hpEvents; }
  void Set_Status(eStatus s) { m_eStatus = s; }
  void Set_Code(int code) { m_nCode = code; }
};

/// A condition of a chosen type that only counts down.
struct TestCondition : Condition {
  explicit TestCondition(ConditionManager::eBuffDebuff type) { Init_BuffDebuffType(type); }
  float Left() const { return m_fDuration; }
};

class UnitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Random::InitState(engine::Random::kDefaultSeed);
    TimeManager::Set_TimeScale(1.0f);
    RegisterSkeleton();
    engine::Object::Create("EnemySpawn_Left")->setPosition({-kSpawnX, 0, 0});
    engine::Object::Create("EnemySpawn_Right")->setPosition({kSpawnX, 0, 0});
    engine::Object* root = engine::Object::Create("GameManager");
    hub = root->AddComponent<GameManager>();
    hub->m_damageController = numbers = root->AddComponent<RecDamageNumbers>();
    hub->m_moneyController = money = root->AddComponent<RecPopulation>();
    hub->m_projectileManager = projectiles = root->AddComponent<RecProjectiles>();
    hub->m_statsManager = root->AddComponent<RangeByCode>();
    Frames(1, 0);  // the hub's start: no stage chosen, so no set-up
  }
  void TearDown() override {
    TimeManager::Set_TimeScale(1.0f);
    EngineTest::TearDown();
  }

  /// A unit object as a template makes it, spawned facing the direction and fully faded in.
  TestUnit* Spawn(int code = 3, GameManager::eDirection direction = GameManager::eDirection::E_LEFT,
                  bool fadeIn = true) {
    engine::Object* object = engine::Object::Create("Enemy_" + std::to_string(code));
    object->tag = "Enemy";
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kSkeleton;
    skeleton->startingAnimation = "Idle";
    skeleton->Initialize();
    object->AddComponent<physics::BoxCollider2D>();
    engine::Object* canvas = engine::Object::Create("Canvas", object);
    canvas->localPosition = {0, 1.3f, 0};
    engine::Object::Create("HpProgress", canvas)->AddComponent<engine::Image>();
    engine::Object::Create("FirePos", object)->localPosition = {0, 0.5f, 0};
    auto* unit = object->AddComponent<TestUnit>();
    unit->Set_Code(code);
    object->AddComponent<AI_Info>();
    unit->Init(0, 0, 0, 0, direction, {0, 0, 0}, 0);
    Fight(unit, 1000);
    if (fadeIn) Frames(25);
    return unit;
  }

  /// Plain fighting stats: the HP, attack 100, no defence, evasion, critical or modifiers.
  static void Fight(AI_Base* unit, float hp) {
    unit->Set_Init_Hp(hp);
    unit->Set_Curr_Hp(hp);
    unit->Set_Init_Atk(100);
    unit->Set_Init_AtkSpd(1);
    unit->Set_Init_CriDmg(50);
  }

  static AttackInfo Hit(float damage, AttackInfo::eOption option = AttackInfo::E_NONE,
                        AI_Base::eAttackType type = AI_Base::eAttackType::E_AD) {
    AttackInfo hit;
    hit.Init(type, damage, option);
    return hit;
  }

  /// Runs frames of kStep until the predicate holds; the seconds of engine time it took.
  template <class Pred>
  static double SecondsUntil(Pred done, double limit = 10) {
    const double start = engine::Time::time();
    while (!done() && engine::Time::time() - start < limit) Frames(1, kStep);
    return engine::Time::time() - start;
  }

  static constexpr float kSpawnX = 10;  // the enemy spawn points stand at -10 and 10
  static constexpr float kStep = 1.0f / 64;  // exact in binary, so times land on frames
  static constexpr const char* kSkeleton = "TestUnit_SkeletonData";

  GameManager* hub = nullptr;
  RecDamageNumbers* numbers = nullptr;
  RecPopulation* money = nullptr;
  RecProjectiles* projectiles = nullptr;

 private:
  static void RegisterSkeleton() {
    const std::vector<TestClip> clips = {
        {"Idle", 1.0f, true, {}},
        {"Walk", 0.8f, true, {}},
        {"Attack", 0.8f, false, {{"Attack", 0.4f}, {"Sound", 0.4f}, {"Attack_End", 0.8f}}},
        {"Skill", 1.2f, false, {{"Skill", 0.6f}, {"Sound_1", 0.6f}, {"Skill_End", 1.2f}}},
    };
    Register_Skeleton(kSkeleton, clips);
  }
};

}  // namespace hgtest
