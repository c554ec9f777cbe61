// A battle for the enemy and boss tests: the real stat calculator on a stage chart with each test code's
// cells, info charts that give each code its class and way of fighting, recording money, relics,
// commander and projectiles, held achievements, and unit objects built as the templates build them
// (tag, layer, skeleton with timed events and the skins "Level_0" and "Level_1", box collider, "Canvas"
// with "HpProgress", "FirePos"). Ants that block the way are recording units on the layer "ANT".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleFixture.h"
#include "core/player/Player.h"
#include "engine/Layers.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "physics/CircleCollider2D.h"
#include "support/ItemCodeManagerFixture.h"
#include "units/StatsManager.h"
#include "units/UnitFixture.h"
#include "support/TestSkeleton.h"

namespace hgtest {

struct JellyLog : MoneyController {
  std::vector<std::string> paid;  // "RJ 10", "JP 3" in order
  void Add_RedJelly(int n) override { paid.push_back("RJ " + std::to_string(n)); }
  void Add_JellyPiece(int n) override { paid.push_back("JP " + std::to_string(n)); }
};

struct RelicLog : InGameRelicController {
  std::vector<std::pair<int, std::string>> fired;
  bool Check_UseRelic(int trigger, const std::string& text) override {
    fired.emplace_back(trigger, text);
    return false;
  }
  std::vector<int> Triggers() const {
    std::vector<int> out;
    for (const auto& f : fired) out.push_back(f.first);
    return out;
  }
};

struct KillBonusCommander : CommanderController {
  bool on = false;
  bool Check_Commander_Unique_Characteristic(int code, int level) const override {
    return on && code == 0 && level == 10;
  }
};

class EnemyTest : public BattleTest {
 protected:
  // Codes of the test charts: a melee defender, an attacker, a straight shooter, a lobbing shooter.
  static constexpr int kMelee = 0, kAttacker = 1, kDirect = 2, kHowitzer = 3;
  static constexpr int kBoss = 6, kTwinBoss = 7;
  static constexpr const char* kSkeleton = "TestEnemy_SkeletonData";

  void SetUp() override {
    BattleTest::SetUp();
    RegisterSkeleton();
    ChartManager::Instance().SetChart("Enemy_Info", EnemyInfo());
    ChartManager::Instance().SetChart("Boss_Info", BossInfo());
    ChartManager::Instance().SetChart("Achievement_Info", AchievementChart());
    for (int code = 103; code <= 107; ++code) {
      Achievement_Info held;
      held.Set_Code(code);
      Player::Instance().Add_Achievement(held);
    }
    nlohmann::json chart = StageChart({1}, {WaveRow{}});
    // HP / attack / physical and magical defence / attack speed / evasion / move speed / range /
    // critical chance and bonus (never taken) / red-jelly and jelly-piece prizes.
    for (int code : {kMelee, kAttacker, kDirect, kHowitzer})
      chart["rows"][0]["Enemy_" + std::to_string(code) + "_Info"] = Cell("200/20/10/20/1/0/2/1/50/100/10.7/3.9");
    for (int code : {kBoss, kTwinBoss})
      chart["rows"][0]["Boss_" + std::to_string(code) + "_Info"] = Cell("2000/50/30/40/0.5/0/1/1.5/50/100/40/5");
    MakeBattle(chart);
    engine::Object* root = hub->gameObject();
    hub->m_statsManager = root->AddComponent<StatsManager>();
    hub->m_moneyController = jelly = root->AddComponent<JellyLog>();
    hub->m_relicController = relics = root->AddComponent<RelicLog>();
    hub->m_commanderController = bonus = root->AddComponent<KillBonusCommander>();
    hub->m_projectileManager = projectiles = root->AddComponent<RecProjectiles>();
    Frames(1, 0);
    hub->Set_StageStatus(Status::E_BATTLE);
    log.clear();
  }

  /// A unit of the class as its template makes it, spawned walking the way from x; the giant roll is
  /// made again until it gives the size asked for.
  template <class T>
  T* Make(int code, Dir walking = Dir::E_LEFT, float x = 5, bool giant = false,
          const std::vector<std::pair<std::string, nlohmann::json>>& properties = {}) {
    const bool boss = code >= kBoss;
    engine::Object* object = engine::Object::Create((boss ? "Boss_" : "Enemy_") + std::to_string(code));
    object->tag = boss ? "Boss" : "Enemy";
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
    T* unit = object->AddComponent<T>();
    unit->SetProperty("m_nCode", code);
    unit->SetProperty("m_nSkinNum", code % 2);
    for (const auto& [name, value] : properties) unit->SetProperty(name, value);
    object->AddComponent<AI_Info>()->Init(0, 0, 0, 0, walking, {x, 0, 0}, 0);
    for (int i = 0; i < 1000 && unit->Get_IsGiant() != giant; ++i) unit->Init(0, 0, 0, 0, walking, {x, 0, 0}, 0);
    return unit;
  }

  /// A recording ant of the layer "ANT" standing at x, facing the other way, with the templates' body and
  /// the trigger for the units it meets (which stays on when it dies).
  TestUnit* Ant(float x, float hp = 1000) {
    engine::Object* object = engine::Object::Create("Ant");
    object->layer = engine::Layers::kAnt;
    auto* body = object->AddComponent<physics::BoxCollider2D>();
    body->setSize({0.8f, 1});
    body->setOffset({0, 0.5f});
    auto* sense = object->AddComponent<physics::CircleCollider2D>();
    sense->setRadius(0.6f);
    sense->setOffset({0, 0.5f});
    sense->setIsTrigger(true);
    auto* ant = object->AddComponent<TestUnit>();
    ant->Init(0, 0, 0, 0, Dir::E_RIGHT, {x, 0, 0}, 0);
    ant->Set_Init_Hp(hp);
    ant->Set_Curr_Hp(hp);
    return ant;
  }

  /// A unit standing for the castle, as a killer.
  TestUnit* Castle() {
    auto* castle = engine::Object::Create("Castle")->AddComponent<TestUnit>();
    castle->Set_Class(AI_Base::eClassType::E_CASTLE);
    return castle;
  }

  static int Progress(int achievement) { return Player::Instance().Find_Achievement(achievement)->Get_Progress(); }

  JellyLog* jelly = nullptr;
  RelicLog* relics = nullptr;
  KillBonusCommander* bonus = nullptr;
  RecProjectiles* projectiles = nullptr;

 private:
  static nlohmann::json InfoRow(int code, const char* cls, const char* distance, const char* projectile) {
    return {{"Code", Cell(std::to_string(code))}, {"Class", Cell(cls)}, {"AttackDistance", Cell(distance)},
            {"Attack_Type", Cell("0")},          {"Projectile_Info", Cell(projectile)}};
  }
  static nlohmann::json EnemyInfo() {
    return {{"rows",
             {InfoRow(kMelee, "DEFENDER", "0", "NONE,0"), InfoRow(kAttacker, "ATTACKER", "0", "NONE,0"),
              InfoRow(kDirect, "SUPPORTER", "1", "ARROW_DIRECT,500"),
              InfoRow(kHowitzer, "SUPPORTER", "1", "BALL_HOWITZER,501")}}};
  }
  static nlohmann::json BossInfo() {
    nlohmann::json rows = nlohmann::json::array();
    for (int code = 0; code <= kTwinBoss; ++code) rows.push_back(InfoRow(code, "BOSS", "0", "NONE,0"));
    return {{"rows", rows}};
  }
  static nlohmann::json AchievementChart() {
    nlohmann::json rows = nlohmann::json::array();
    for (int code = 103; code <= 107; ++code)
      rows.push_back({{"Code", Cell(std::to_string(code))}, {"Max", Cell("3")}});
    return {{"rows", rows}};
  }
  static void RegisterSkeleton() {
    const std::vector<TestClip> clips = {
        {"Idle", 1.0f, true, {}},
        {"Walk", 0.8f, true, {{"Move_Start", 0.2f}, {"Move_End", 0.6f}}},
        {"Attack", 0.8f, false, {{"Attack", 0.4f}, {"Sound", 0.4f}, {"Attack_End", 0.8f}}},
        {"Skill", 1.2f, false, {{"Skill", 0.6f}, {"Sound_1", 0.6f}, {"Skill_End", 1.2f}}},
    };
    Register_Skeleton(kSkeleton, clips, {{"default", {"body"}}, {"Level_0", {"body"}}, {"Level_1", {"body", "mark"}}});
  }
};

}  // namespace hgtest
