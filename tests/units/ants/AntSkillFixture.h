// A battle for the numbered ants' tests: the real stat calculator on ant rows the test writes (no
// critical chance or evasion unless the test sets one), numbered ants built as their templates build
// them with a skeleton whose skill animation carries the skill events, enemies that record every hit
// they are dealt, and a record of the conditions that skills hand on.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Layers.h"
#include "physics/CircleCollider2D.h"
#include "units/AntFixture.h"
#include "units/HitCondition.h"
#include "units/Splash.h"
#include "units/ants/Ant_SkillArea.h"
#include "support/TestSkeleton.h"

namespace hgtest {

struct AntCondition {
  AI_Base* unit;
  ConditionManager::eBuffDebuff type;
  float duration, ability, ignoreAbility, effectScale;
};
inline std::vector<AntCondition> g_antConditions;

/// An enemy body that records each hit dealt to it as it arrived, and whether it landed.
struct HitLog : Foe {
  struct Taken {
    AI_Base* attacker;
    AttackInfo hit;
    bool landed;
  };
  std::vector<Taken> taken;
  bool Damage(AI_Base* attacker, AttackInfo& hit, AttackInfo* extra) override {
    const AttackInfo arrived = hit;
    const bool landed = Foe::Damage(attacker, hit, extra);
    taken.push_back({attacker, arrived, landed});
    return landed;
  }
  void Face(GameManager::eDirection way) { m_eDirection = way; }
  void Make_Giant() { m_isGiant = true; }
  void Set_Range(eAttackDistance distance) { m_eAttackDistance = distance; }
};

/// Opens an ant class's protected steps to the tests.
template <class T>
struct Open : T {
  using T::Choose_Skill;
  void Arm() { this->m_isActive_Skill = true; }
};

class AntSkillTest : public AntTest {
 protected:
  enum class Area { None, Splash, Ant_300, Ant_1202 };

  void SetUp() override {
    AntTest::SetUp();
    RegisterSkillSkeletons();
    g_antConditions.clear();
    HitCondition::Set_Applier([](AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability,
                                 float ignore, float scale) {
      g_antConditions.push_back({unit, type, duration, ability, ignore, scale});
    });
  }
  void TearDown() override {
    HitCondition::Set_Applier(nullptr);
    AntTest::TearDown();
  }

  /// Writes the ant row of the code (in place of one the chart has) before the battle starts: HP 1000, attack 100, defences 40 and 60, melee, no
  /// critical chance or evasion, the skill abilities as the chart writes them.
  static void Row(int code, const char* cls, const std::string& abilities, const char* distance = "0") {
    nlohmann::json chart = *ChartManager::Instance().GetChart("Ant_Info");
    nlohmann::json row = AntRow(code, cls);
    row["Hp"] = Cell("1000");
    row["Atk"] = Cell("100");
    row["Def"] = Cell("40,60");
    row["CriProb"] = Cell("0");
    row["Evasion"] = Cell("0");
    row["AtkRange"] = Cell("1");
    row["Skill_Ability"] = Cell(abilities);
    row["AttackDistance"] = Cell(distance);
    nlohmann::json& rows = chart["rows"];
    auto same = std::find_if(rows.begin(), rows.end(),
                             [&](const nlohmann::json& r) { return r["Code"]["S"] == std::to_string(code); });
    if (same != rows.end()) *same = row;
    else rows.push_back(row);
    ChartManager::Instance().SetChart("Ant_Info", chart);
  }

  /// A numbered ant of the class summoned onto the side, as its template builds it.
  template <class T>
  T* Make(int code, Dir side = Dir::E_RIGHT, Area area = Area::None, const char* skeleton = kSkillSkeleton,
          int weapon = 0) {
    engine::Object* object = engine::Object::Create("Ant_" + std::to_string(code));
    object->tag = "Ant";
    object->layer = engine::Layers::kAnt;
    auto* body = object->AddComponent<engine::SkeletonAnimation>();
    body->skeletonDataName = skeleton;
    body->startingAnimation = "Idle";
    body->Initialize();
    object->AddComponent<physics::BoxCollider2D>()->setSize({0.8f, 1});
    engine::Object* canvas = engine::Object::Create("Canvas", object);
    canvas->localPosition = {0, 1.3f, 0};
    engine::Object::Create("HpProgress", canvas)->AddComponent<engine::Image>();
    if (area != Area::None) Add_Area(object, area);
    auto* ant = object->AddComponent<T>();
    ant->SetProperty("m_nCode", code);
    auto* info = object->AddComponent<AI_Info>();
    hub->Get_Dictionary_AntAI()[code].push_back(info);
    info->Init(0, weapon, 1, 10, side, hub->Get_AntSpawnPos(), 50);
    return ant;
  }

  /// An enemy of the class at x, walking toward the castle from the side's spawn point.
  HitLog* Foe_At(float x, Class cls = Class::E_ATTACKER, Dir walking = Dir::E_LEFT, float hp = 1000) {
    engine::Object* object = engine::Object::Create("Foe");
    object->layer = engine::Layers::kEnemy;
    object->setPosition({x, -1, 0});
    object->AddComponent<physics::BoxCollider2D>()->setSize({0.8f, 1});
    auto* foe = object->AddComponent<HitLog>();
    object->AddComponent<AI_Info>()->m_ai_Base = foe;
    foe->Set_Hp(hp);
    foe->Set_Class(cls);
    foe->Face(walking);
    foe->Set_Range(AI_Base::eAttackDistance::E_NEAR);
    physics::PhysicsWorld::Current().SyncTransforms();
    return foe;
  }

  /// Lists the foe in the hub's registry of enemies (or bosses) as a live unit, as a spawn does.
  HitLog* Enlist(HitLog* foe, int code, bool boss = false) {
    auto* info = foe->gameObject()->GetComponent<AI_Info>();
    const float hp = foe->Get_Curr_Hp();
    info->Init(0, 0, 0, 0, foe->Get_Direction(), foe->gameObject()->position(), 0);
    foe->Set_Hp(hp);
    (boss ? hub->Get_Dictionary_BossAI() : hub->Get_Dictionary_EnemyAI())[code].push_back(info);
    return foe;
  }

  static AttackInfo Hit(float damage, AI_Base::eAttackType type = AI_Base::eAttackType::E_AD,
                        AttackInfo::eOption option = AttackInfo::E_NONE) {
    AttackInfo hit;
    hit.Init(type, damage, option);
    return hit;
  }

  /// The conditions of a type handed to a unit.
  static std::vector<AntCondition> Given(const AI_Base* unit, ConditionManager::eBuffDebuff type) {
    std::vector<AntCondition> found;
    for (const AntCondition& c : g_antConditions)
      if (c.unit == unit && c.type == type) found.push_back(c);
    return found;
  }

  /// Stands the unit at x on the ground line.
  static void Put(AI_Base* unit, float x) {
    unit->gameObject()->setPosition({x, -1, 0});
    physics::PhysicsWorld::Current().SyncTransforms();
  }

  /// Runs whole fixed steps of engine time.
  static void Seconds(float s) { Frames(static_cast<int>(s * 64 + 0.5f), kStep); }

  /// Skill events: "Skill" at 0.6, "Skill_1" at 0.8, "Skill_Finish" at 0.9, "Skill_End" at 1.2.
  static constexpr const char* kSkillSkeleton = "TestSkillAnt_SkeletonData";
  /// Three "Skill" events at 0.3, 0.6 and 0.9, then "Skill_End" at 1.2.
  static constexpr const char* kTripleSkeleton = "TestTripleAnt_SkeletonData";

 private:
  static void Add_Area(engine::Object* ant, Area area) {
    engine::Object* child = engine::Object::Create(area == Area::Splash ? "Splash" : "Skill", ant);
    child->layer = engine::Layers::kProjectile;
    child->localPosition = {0, 0.5f, 0};
    auto* circle = child->AddComponent<physics::CircleCollider2D>();
    circle->setRadius(1.5f);
    circle->setIsTrigger(true);
    if (area == Area::Splash) child->AddComponent<Splash>();
    if (area == Area::Ant_300) child->AddComponent<Ant_300_Skill>();
    if (area == Area::Ant_1202) child->AddComponent<Ant_1202_Skill>();
  }
  static void RegisterSkillSkeletons() {
    std::vector<TestClip> clips = {
        {"Idle", 1.0f, true, {}},
        {"Walk", 0.8f, true, {}},
        {"Attack", 0.8f, false, {{"Attack", 0.4f}, {"Attack_End", 0.8f}}},
        {"Skill", 1.2f, false, {{"Skill", 0.6f}, {"Skill_1", 0.8f}, {"Skill_Finish", 0.9f}, {"Skill_End", 1.2f}}},
    };
    Register_Skeleton(kSkillSkeleton, clips);
    clips.back().events = {{"Skill", 0.3f}, {"Skill", 0.6f}, {"Skill", 0.9f}, {"Skill_End", 1.2f}};
    Register_Skeleton(kTripleSkeleton, clips);
  }
};

}  // namespace hgtest
