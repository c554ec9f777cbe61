// A battle whose stat calculator is the real one: a small ant chart of one ant per class, card-star
// coefficients, a stage chart the test fills with enemy, boss, tower and barrier cells, a synergy table the
// test sets, and ant units whose initial-value setters record what they are handed.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "battle/BattleFixture.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Log.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"
#include "units/StatsManager.h"

namespace hgtest {

constexpr int kDefender = 100, kAttacker = 200, kSupporter = 300;
using Class = AI_Base::eClassType;
using Def = AI_Base::eDefenseType;
using Ability = SynergyController::eAbilityType;
using Target = SynergyController::eTarget;

struct TableSynergy : SynergyController {
  std::map<std::pair<Target, Ability>, float> values;
  float Get_Synergy_Ability(Target target, Ability ability, bool isTimes) const override {
    auto it = values.find({target, ability});
    const float v = it == values.end() ? 0.0f : it->second;
    return isTimes ? v * 0.01f : v;
  }
};

/// An ant whose HP pair follows the initial-value rule; every other setter records its last value.
struct StatUnit : AI_Base {
  int code = 0, star = 0;
  Class cls = Class::E_DEFENDER;
  float initHp = 0, currHp = 0;
  std::map<std::string, float> set;
  int Get_Code() const override { return code; }
  int Get_Star() const override { return star; }
  eClassType Get_Class() const override { return cls; }
  void Set_Init_Hp(float v) override {
    currHp += v - initHp;
    initHp = v;
    set["Hp"] = v;
  }
  void Set_Init_Atk(float v) override { set["Atk"] = v; }
  void Set_Init_Defense(eDefenseType t, float v) override {
    set[t == eDefenseType::E_PHYSICAL ? "DefP" : "DefM"] = v;
  }
  void Set_Init_AtkSpd(float v) override { set["AtkSpd"] = v; }
  void Set_Init_MoveSpd(float v) override { set["MoveSpd"] = v; }
  void Set_Init_CriProb(float v) override { set["CriProb"] = v; }
  void Set_Init_CriDmg(float v) override { set["CriDmg"] = v; }
  void Set_Init_AtkRange(float v) override { set["AtkRange"] = v; }
  void Set_Init_Evasion(float v) override { set["Evasion"] = v; }
  void Set_Init_Recovery(float v) override { set["Recovery"] = v; }
  void Kill() { m_isDie = true; }
};

class StatsTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    ChartManager::Instance().SetChart("Ant_Info", AntChart());
    ChartManager::Instance().SetChart("CardStar_Coefficient", CoefficientChart());
    engine::Log::ClearCaptured();
  }

  static nlohmann::json AntRow(int code, const char* cls) {
    return {{"Code", Cell(std::to_string(code))}, {"Class", Cell(cls)},
            {"Hp", Cell("100")},                  {"Atk", Cell("20")},
            {"Def", Cell("10,30")},               {"AtkSpd", Cell("2")},
            {"MoveSpd", Cell("1.5")},             {"AtkRange", Cell("4")},
            {"SensingRange", Cell("6")},          {"CriProb", Cell("5")},
            {"CriDmg", Cell("50")},               {"Evasion", Cell("3")},
            {"Skill_Ability", Cell("1,2,3,4/10,20,30,40")},
            {"AttackDistance", Cell("1")},        {"Projectile_Info", Cell("BALL_DIRECT,7")}};
  }
  static nlohmann::json AntChart() {
    return {{"rows", {AntRow(kDefender, "DEFENDER"), AntRow(kAttacker, "ATTACKER"), AntRow(kSupporter, "SUPPORTER")}}};
  }
  static nlohmann::json CoefficientChart() {
    nlohmann::json rows = nlohmann::json::array();
    for (const char* c : {"1", "1.1", "1.2", "1.5"}) rows.push_back({{"Coefficient", Cell(c)}});
    return {{"rows", rows}};
  }
  static void SetAntCell(int row, const char* column, const std::string& text) {
    nlohmann::json chart = *ChartManager::Instance().GetChart("Ant_Info");
    chart["rows"][row][column] = Cell(text);
    ChartManager::Instance().SetChart("Ant_Info", chart);
  }

  /// Runs the hub's set-up on the chart with the real calculator and the test's synergy table.
  void StartStats(const nlohmann::json& stageChart, int mainStage = 0) {
    MakeBattle(stageChart);
    SceneMoveDataManager::Set_Stage(mainStage, subStage);
    ChartManager::Instance().SetChart("Stage_" + std::to_string(mainStage) + "_Info", stageChart);
    engine::Object* root = hub->gameObject();
    hub->m_statsManager = stats = root->AddComponent<StatsManager>();
    hub->m_synergyController = synergy = root->AddComponent<TableSynergy>();
    Frames(1, 0);
    engine::Log::ClearCaptured();
  }
  /// A battle of one sub stage with one wave; enough for the ant side.
  void StartStats() { StartStats(StageChart({1}, {WaveRow{}})); }

  /// A live ant on the field, listed in the hub's registry.
  StatUnit* AddAnt(int code, Class cls, int star = 0) {
    engine::Object* object = engine::Object::Create("Ant_" + std::to_string(code));
    auto* info = object->AddComponent<FakeUnit>();
    auto* unit = object->AddComponent<StatUnit>();
    unit->code = code, unit->cls = cls, unit->star = star;
    info->m_ai_Base = unit;
    info->Init(star, 0, 1, 10, Dir::E_RIGHT, {}, 0);
    hub->Get_Dictionary_AntAI()[code].push_back(info);
    return unit;
  }
  FakeUnit* InfoOf(StatUnit* unit) { return unit->gameObject()->GetComponent<FakeUnit>(); }

  static SceneMoveDataManager& Tables() { return SceneMoveDataManager::Instance(); }

  StatsManager* stats = nullptr;
  TableSynergy* synergy = nullptr;
};

}  // namespace hgtest
