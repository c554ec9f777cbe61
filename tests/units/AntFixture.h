// A battle for the ant and castle tests: the real stat calculator on the small ant chart, recording
// damage numbers and projectiles, a physics world for the target rays, ants built as their template
// builds them, and plain enemy bodies on the layer "ENEMY" for the rays to meet.
#pragma once

#include <functional>
#include <string>

#include "battle/DamageController.h"
#include "battle_systems/Tomb.h"
#include "engine/Layers.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsWorld.h"
#include "units/Ant_AI.h"
#include "units/AttackInfo.h"
#include "units/ProjectileManager.h"
#include "units/StatsManagerFixture.h"
#include "support/TestSkeleton.h"

namespace hgtest {

struct ShownNumbers : DamageController {
  std::vector<int> options;
  void Spawn_DmgText(engine::Vec3, float, int option) override { options.push_back(option); }
};

struct ShotLog : ProjectileManager {
  struct Shot {
    stProjectleInfo info;
    engine::Vec3 target;
    AttackInfo hit;
  };
  std::vector<Shot> shots;
  void Spawn_Projectile(AI_Base*, const stProjectleInfo& info, engine::Vec3 target, AttackInfo* hit,
                        AttackInfo*) override {
    shots.push_back({info, target, *hit});
  }
};

/// An enemy body that takes hits with the base rules; with reflection on it answers as reflecting units do.
struct Foe : AI_Base {
  int hitsTaken = 0;
  bool Damage(AI_Base* attacker, AttackInfo& hit, AttackInfo* extra) override {
    ++hitsTaken;
    const bool landed = AI_Base::Damage(attacker, hit, extra);
    if (landed && !m_isDie && m_isReflection) Reflect_Damage(attacker, hit, m_fReflection_Ab);
    return landed;
  }
  void Set_Hp(float hp) {
    m_fInit_Hp = m_fCurr_Hp = hp;
  }
};

/// Records the deaths it hears of.
struct DeathSynergy : SynergyController {
  CallLog* log = nullptr;
  void Check_Synergy(int code, eActivateType type) override {
    if (type == eActivateType::E_DEATH) log->push_back("Synergy.Death " + std::to_string(code));
  }
};

class AntTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    SetAntCell(0, "AttackDistance", "0");  // the defender fights in melee
    RegisterSkeleton();
  }

  /// The battle set up in the status, with the recording controllers the ants and castle report to.
  void Start(Status status, const nlohmann::json& given) {
    // The stand-in enemy that Count_Enemy summons must be listed by a wave, or the summon is skipped.
    nlohmann::json chart = given;
    if (!chart["rows"][0].contains(kCountedEnemy)) chart["rows"][0][kCountedEnemy] = Cell("1/0/0/0/0/0/0/0/0/0/0/0");
    MakeBattle(chart);
    ChartManager::Instance().SetChart("Stage_0_Info", chart);
    engine::Object* root = hub->gameObject();
    hub->m_statsManager = stats = root->AddComponent<StatsManager>();
    hub->m_damageController = numbers = root->AddComponent<ShownNumbers>();
    hub->m_projectileManager = shots = root->AddComponent<ShotLog>();
    card->m_tomb = root->AddComponent<Tomb>();
    auto* deaths = root->AddComponent<DeathSynergy>();
    deaths->log = &log;
    hub->m_synergyController = deaths;
    if (ready) ready(hub);
    Frames(1, 0);  // the hub's set-up
    engine::Log::ClearCaptured();
    hub->Set_StageStatus(status);
    log.clear();
  }
  void Start(Status status) { Start(status, StageChart({1}, {WaveRow{}})); }

  /// An ant of the code summoned onto the side, as the hub's spawner starts one.
  Ant_AI* Summon(Dir side, int code = kDefender, int star = 0) {
    engine::Object* object = engine::Object::Create("Ant_" + std::to_string(code));
    object->tag = "Ant";
    object->layer = engine::Layers::kAnt;
    auto* skeleton = object->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataName = kSkeleton;
    skeleton->startingAnimation = "Idle";
    skeleton->Initialize();
    object->AddComponent<physics::BoxCollider2D>();
    engine::Object* canvas = engine::Object::Create("Canvas", object);
    canvas->localPosition = {0, 1.3f, 0};
    engine::Object::Create("HpProgress", canvas)->AddComponent<engine::Image>();
    auto* ant = object->AddComponent<Ant_AI>();
    ant->SetProperty("m_nCode", code);
    auto* info = object->AddComponent<AI_Info>();
    hub->Get_Dictionary_AntAI()[code].push_back(info);
    info->Init(star, 0, 2, 10, side, hub->Get_AntSpawnPos(), 50);
    return ant;
  }

  /// An ant summoned while the battle waits, guarding its place once the wave has started.
  Ant_AI* Guard(Dir side) {
    hub->Set_StageStatus(Status::E_READY);
    Ant_AI* ant = Summon(side);
    hub->Set_StageStatus(Status::E_BATTLE);
    RunUntil([&] { return ant->Get_Status() == AI_Base::eStatus::E_STAND; });
    return ant;
  }

  /// A body on the layer "ENEMY" at x on the ground line, with the HP and no defence.
  Foe* Enemy(float x, float hp = 1000) {
    engine::Object* object = engine::Object::Create("Foe");
    object->layer = engine::Layers::kEnemy;
    object->setPosition({x, -1, 0});
    object->AddComponent<physics::BoxCollider2D>()->setSize({0.8f, 1});
    auto* foe = object->AddComponent<Foe>();
    foe->Set_Hp(hp);
    physics::PhysicsWorld::Current().SyncTransforms();
    return foe;
  }

  static constexpr const char* kCountedEnemy = "Enemy_1_Info";
  /// One enemy counted on the side's counter, as a wave's spawn counts it; it stands far away.
  void Count_Enemy(Dir antSide) {
    hub->Spawn_Enemy_OnlySkill(antSide == Dir::E_RIGHT ? Dir::E_LEFT : Dir::E_RIGHT, 1, {100, 50, 0});
  }
  void Uncount_Enemy(Dir antSide) {
    hub->Enemy_Die_Counting(antSide == Dir::E_RIGHT ? Dir::E_LEFT : Dir::E_RIGHT, GameManager::eEnemyType::E_NORMAL);
  }

  /// Runs frames of kStep until the predicate holds or the seconds run out; whether it held.
  template <class Pred>
  static bool RunUntil(Pred done, double seconds = 20) {
    const double end = engine::Time::time() + seconds;
    while (!done() && engine::Time::time() < end) Frames(1, kStep);
    return done();
  }

  static constexpr float kStep = 1.0f / 64;
  static constexpr const char* kSkeleton = "TestAnt_SkeletonData";

  /// Runs before the hub's set-up.
  std::function<void(GameManager*)> ready;
  ShownNumbers* numbers = nullptr;
  ShotLog* shots = nullptr;

 private:
  static void RegisterSkeleton() {
    const std::vector<TestClip> clips = {
        {"Idle", 1.0f, true, {}},
        {"Walk", 0.8f, true, {}},
        {"Attack", 0.8f, false, {{"Attack", 0.4f}, {"Attack_End", 0.8f}}},
    };
    Register_Skeleton(kSkeleton, clips, {{"default", {"body"}}, {"Level/Level_2", {"star"}}, {"Weapon/Weapon_0", {"sword"}}});
  }
};

}  // namespace hgtest
