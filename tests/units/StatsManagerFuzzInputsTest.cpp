// The kept stat-cell inputs (fixtures/fuzz/stat_cell/): each is written into every cell the calculator
// reads, and every stat must still come out as a finite number.
#include <cmath>

#include "support/FuzzInputs.h"
#include "units/StatsManagerFixture.h"

namespace hgtest {
namespace {

// Feeds each kept stat-cell text through the whole calculator, one battle per text. The test body
// writes the text into the ant, enemy, boss and stage charts, StartStats builds the battle on
// them, and ExpectAllFinite reads the stats back through the getters. Parsing to an odd number is
// acceptable here; a NaN or an infinity is not. The star coefficient chart keeps its ordinary
// values throughout.
class StatsManagerFuzzInputsTest : public StatsTest {
 protected:
  // Takes the chart by value, so the caller's chart stays as it was. Indexing with a column the
  // row lacks creates it, which is how the empty enemy and boss rows get their cells.
  static nlohmann::json Filled(nlohmann::json chart, int rows, const std::vector<const char*>& columns,
                               const std::string& text) {
    for (int row = 0; row < rows; ++row)
      for (const char* column : columns) chart["rows"][row][column] = Cell(text);
    return chart;
  }
  // Collects the floats in one list and checks them at the end, so a failure prints a position.
  // Each class adds 11 values: 0 to 10 are the defender's, 11 to 21 the attacker's, and value 14
  // is the attacker's magical defence. Skill abilities start at 22, and their number shifts
  // whatever follows.
  void ExpectAllFinite() {
    std::vector<float> values;
    for (Class c : {Class::E_DEFENDER, Class::E_ATTACKER}) {
      const int k = c == Class::E_DEFENDER ? kDefender : kAttacker;
      values.insert(values.end(),
                    {stats->Get_Ant_Hp(c, k), stats->Get_Ant_AttackPoint(c, k),
                     stats->Get_Ant_Def(Def::E_PHYSICAL, c, k), stats->Get_Ant_Def(Def::E_MAGICAL, c, k),
                     stats->Get_Ant_AttackSpeed(c, k), stats->Get_Ant_CriDmg(c, k), stats->Get_Ant_CriProb(c, k),
                     stats->Get_Ant_MoveSpeed(c, k), stats->Get_Ant_AttackRange(c, k), stats->Get_Ant_Evasion(c, k),
                     stats->Get_Ant_SensingRange(k)});
    }
    std::map<int, float> abilities;
    stats->Get_Ant_SkillAbility_OfOutKeyward(kAttacker, 3, abilities);
    for (const auto& [index, value] : abilities) values.push_back(value);
    // The projectile getters yield integers, which are not checked; the calls only have to return
    // on such input.
    int projectile = 0, resource = 0;
    stats->Get_Ant_ProjectileCodeAndResourceCode(kAttacker, projectile, resource);
    stats->Get_Enemy_ProjectileCodeAndResourceCode(0, projectile, resource);
    for (int code : {0, 1}) {
      values.insert(values.end(), {stats->Get_Enemy_Hp(code), stats->Get_Enemy_Def(Def::E_MAGICAL, code),
                                   stats->Get_Enemy_Priz_RJ(code), stats->Get_Enemy_Priz_JP(code),
                                   stats->Get_Boss_Hp(code), stats->Get_Boss_Priz_JP(code),
                                   stats->Get_EnemyUIScale(code).x, stats->Get_BossUIScale(code).y});
    }
    values.insert(values.end(), {stats->Get_Castle_Hp(), stats->Get_Castle_AttackPoint(),
                                 stats->Get_Castle_Defense(Def::E_PHYSICAL), stats->Get_Castle_AtkSpeed(),
                                 stats->Get_Castle_AtkRange(), stats->Get_Barrier_Hp(),
                                 stats->Get_Barrier_Defense(Def::E_MAGICAL), stats->Get_Barrier_CriDmg()});
    for (size_t i = 0; i < values.size(); ++i) EXPECT_TRUE(std::isfinite(values[i])) << "value " << i;
  }
};

TEST_F(StatsManagerFuzzInputsTest, EveryKeptInputGivesFiniteStats) {
  const auto inputs = FuzzInputs("stat_cell");
  // Without this an empty input list would skip the loop and the test would pass having checked
  // nothing.
  ASSERT_FALSE(inputs.empty());
  for (const FuzzInput& input : inputs) {
    SCOPED_TRACE(input.name);
    ChartManager::Instance().SetChart(
        "Ant_Info", Filled(AntChart(), 3,
                           {"Hp", "Atk", "Def", "AtkSpd", "MoveSpd", "AtkRange", "SensingRange", "CriProb", "CriDmg",
                            "Evasion", "Skill_Ability", "AttackDistance", "Projectile_Info"},
                           input.text));
    // Two blank rows, one for each of the enemy and boss codes 0 and 1 that are queried.
    const nlohmann::json info = {{"rows", {nlohmann::json::object(), nlohmann::json::object()}}};
    const std::vector<const char*> infoColumns = {"Attack_Type", "AttackDistance", "Projectile_Info", "UI_Scale",
                                                  "Class"};
    ChartManager::Instance().SetChart("Enemy_Info", Filled(info, 2, infoColumns, input.text));
    ChartManager::Instance().SetChart("Boss_Info", Filled(info, 2, infoColumns, input.text));
    // Comes after the unit charts are set, because StartStats runs a frame in which the hub sets
    // itself up. The stage has a single wave, hence one row to fill.
    StartStats(Filled(StageChart({1}, {WaveRow{}}), 1,
                      {"Enemy_0_Info", "Enemy_1_Info", "Boss_0_Info", "Boss_1_Info", "Tower", "Barrier"}, input.text));
    ExpectAllFinite();
    SetUp();  // a fresh battle for the next input
  }
}

}  // namespace
}  // namespace hgtest
