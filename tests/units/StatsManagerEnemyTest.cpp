// The enemy, boss, castle and barrier side of the stat calculator.
#include <algorithm>

#include "units/StatsManagerFixture.h"

namespace hgtest {
namespace {

using RuSub = RuneController::eSubOption;

// There is no shared start here: each test first fills a stage chart and then passes it to
// StartStats, so the cells are in place before the calculator sees them.
class StatsManagerEnemyTest : public StatsTest {
 protected:
  static void SetCell(nlohmann::json& chart, int row, const std::string& column, const std::string& text) {
    chart["rows"][row][column] = Cell(text);
  }
  // Counts the matching lines instead of only looking for one, which lets a test check that a
  // message comes back on a repeated call.
  static int CapturedCount(const std::string& fragment) {
    const auto& lines = engine::Log::Captured();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find(fragment) != std::string::npos;
    }));
  }
  /// Rows 0 to count - 1 of an info chart, row `code` with the given cells.
  static nlohmann::json InfoChart(int count, int code, const nlohmann::json& cells) {
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    // A code outside the rows, such as -1, matches none of them and leaves a chart of empty rows.
    for (int i = 0; i < count; ++i) chart["rows"].push_back(i == code ? cells : nlohmann::json::object());
    return chart;
  }
};

TEST_F(StatsManagerEnemyTest, CellsAreNamedByTheUnitsIndexWithinTheMainStage) {
  nlohmann::json chart = StageChart({1}, {WaveRow{}});
  // Each enemy value equals its place in the cell, and the boss values are 100 higher, so a getter
  // that reads the wrong part or the wrong cell shows it in its result.
  SetCell(chart, 0, "Enemy_3_Info", "1/2/3/4/5/6/7/8/9/10/11/12");
  SetCell(chart, 0, "Boss_2_Info", "101/102/103/104/105/106/107/108/109/110/111/112");
  StartStats(chart, 2);
  // Code 23 is read from Enemy_3_Info and code 14 from Boss_2_Info, not from columns with the full
  // codes.
  const int enemy = 23, boss = 14;
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Hp(enemy), 1);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_AttackPoint(enemy), 2);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Def(Def::E_PHYSICAL, enemy), 3);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Def(Def::E_MAGICAL, enemy), 4);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Def(Def::E_TOTAL, enemy), 0);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_AttackSpeed(enemy), 5);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Evasion(enemy), 6);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_MoveSpeed(enemy), 7);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_AttackRange(enemy), 8);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_CriProb(enemy), 9);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_CriDmg(enemy), 10);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Priz_RJ(enemy), 11);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Priz_JP(enemy), 12);
  EXPECT_FLOAT_EQ(stats->Get_Boss_Hp(boss), 101);
  EXPECT_FLOAT_EQ(stats->Get_Boss_Def(Def::E_MAGICAL, boss), 104);
  EXPECT_FLOAT_EQ(stats->Get_Boss_MoveSpeed(boss), 107);
  EXPECT_FLOAT_EQ(stats->Get_Boss_Priz_JP(boss), 112);
  EXPECT_FALSE(engine::Log::CapturedContains("stat cell"));
}

// Sub stage 1 of a stage whose sub stage 0 has five waves: its waves are rows 5, 6 and 7.
TEST_F(StatsManagerEnemyTest, TheRowSearchWalksDownFromTheRunningWaveToTheSubStagesFirst) {
  nlohmann::json chart = StageChart({5, 3}, std::vector<WaveRow>(8));
  SetCell(chart, 4, "Enemy_0_Info", "400/0/0/0/0/0/0/0/0/0/0/0");  // sub stage 0's last wave
  SetCell(chart, 5, "Enemy_0_Info", "500/0/0/0/0/0/0/0/0/0/0/0");
  // A cell with the text null counts as not listed, so wave 1, which starts at row 6, steps down
  // to row 5.
  SetCell(chart, 6, "Enemy_0_Info", "null");
  SetCell(chart, 7, "Enemy_0_Info", "700/0/0/0/0/0/0/0/0/0/0/0");
  // Enemy 1 is listed only on a row of the sub stage before, as bait: the search must not reach
  // it.
  SetCell(chart, 4, "Enemy_1_Info", "400/0/0/0/0/0/0/0/0/0/0/0");
  subStage = 1;
  StartStats(chart);
  const std::pair<int, int> waves[] = {{0, 5}, {1, 5}, {2, 7}};
  for (auto [w, row] : waves) {
    wave->Set_CurrWave(w);
    EXPECT_EQ(stats->Get_Enemy_StatsOfLastWave(0), row) << "wave " << w;
  }
  // The loop left the running wave at 2, so this reads row 7.
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Hp(0), 700);
  // Listed on no row of this sub stage: the first row, never the sub stage before.
  EXPECT_EQ(stats->Get_Enemy_StatsOfLastWave(1), 5);
  // Row 5 has no cell for enemy 1, so its HP is 0 and not the 400 from row 4.
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Hp(1), 0);
}

TEST_F(StatsManagerEnemyTest, AfterTheLastWaveTheSearchStaysInTheSubStage) {
  nlohmann::json chart = StageChart({2, 2}, std::vector<WaveRow>(4));
  SetCell(chart, 1, "Boss_0_Info", "10/0/0/0/0/0/0/0/0/0/0/0");
  SetCell(chart, 2, "Boss_0_Info", "99/0/0/0/0/0/0/0/0/0/0/0");  // the next sub stage's first wave
  StartStats(chart);
  // The sub stage has waves 0 and 1, so wave 2 is one past its end. Taken as it stands it would
  // point at row 2 and give 99. The search starts from row 1 instead and finds 10.
  wave->Set_CurrWave(2);
  EXPECT_EQ(stats->Get_Boss_StatsOfLastWave(0), 1);
  EXPECT_FLOAT_EQ(stats->Get_Boss_Hp(0), 10);
}

TEST_F(StatsManagerEnemyTest, AnEnemyTakesTheStatsOfTheLatestWaveThatListsIt) {
  nlohmann::json chart = StageChart({3}, std::vector<WaveRow>(3));
  SetCell(chart, 0, "Enemy_0_Info", "10/0/0/0/0/0/0/0/0/0/0/0");
  // An empty text counts as not listed too, so wave 1 keeps the 10 of wave 0.
  SetCell(chart, 1, "Enemy_0_Info", "");
  SetCell(chart, 2, "Enemy_0_Info", "30/0/0/0/0/0/0/0/0/0/0/0");
  StartStats(chart);
  const std::pair<int, float> hps[] = {{0, 10}, {1, 10}, {2, 30}};
  for (auto [w, hp] : hps) {
    wave->Set_CurrWave(w);
    EXPECT_FLOAT_EQ(stats->Get_Enemy_Hp(0), hp) << "wave " << w;
  }
}

// A summoned enemy that only a later wave lists takes that wave's stats instead of an empty cell.
TEST_F(StatsManagerEnemyTest, AnEnemyListedOnlyByALaterWaveTakesTheFirstWaveThatListsIt) {
  nlohmann::json chart = StageChart({3}, std::vector<WaveRow>(3));
  SetCell(chart, 1, "Enemy_4_Info", "40/0/0/0/0/0/0/0/0/0/0/0");
  SetCell(chart, 2, "Enemy_4_Info", "50/0/0/0/0/0/0/0/0/0/0/0");
  StartStats(chart);
  wave->Set_CurrWave(0);
  // Nothing is listed at or below wave 0, so the search turns upwards and stops at the first
  // match, row 1 with 40, before the 50 on row 2.
  EXPECT_EQ(stats->Get_Enemy_StatsOfLastWave(4), 1);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Hp(4), 40);
  // Being listed does not depend on the running wave: enemy 4 counts although row 0 lacks it,
  // while enemy 5 is on no row.
  EXPECT_TRUE(stats->Get_Enemy_IsListed(4));
  EXPECT_FALSE(stats->Get_Enemy_IsListed(5));
}

TEST_F(StatsManagerEnemyTest, AnEnemyCellWithoutAJellyPiecePrizeGivesZeroAndALineEachCall) {
  nlohmann::json chart = StageChart({1}, {WaveRow{}});
  // Eleven values, so the twelfth, the one Get_Enemy_Priz_JP reads, is missing.
  SetCell(chart, 0, "Enemy_4_Info", "1/2/3/4/5/6/7/8/9/10/11");
  StartStats(chart);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Priz_JP(4), 0);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Priz_JP(4), 0);
  // Two calls must leave two lines, so the message is not held back after the first. The fragment
  // has to match the logged text character for character.
  EXPECT_EQ(CapturedCount("Enmey_4 사각 젤리 없음"), 2);
  EXPECT_FLOAT_EQ(stats->Get_Enemy_Priz_RJ(4), 11);
}

TEST_F(StatsManagerEnemyTest, MissingOrMalformedValuesReadAsZeroWithALogLine) {
  nlohmann::json chart = StageChart({1}, {WaveRow{}});
  // The first part is good and reads as 5, the second is not a number and the rest are missing.
  // Both kinds of failure read as 0 without spoiling the good part.
  SetCell(chart, 0, "Boss_1_Info", "5/x");
  // The castle has only its HP here, and the Barrier cell is not set at all.
  SetCell(chart, 0, "Tower", "100");
  StartStats(chart);
  EXPECT_FLOAT_EQ(stats->Get_Boss_Hp(1), 5);
  EXPECT_FLOAT_EQ(stats->Get_Boss_AttackPoint(1), 0);
  EXPECT_FLOAT_EQ(stats->Get_Boss_Priz_JP(1), 0);
  EXPECT_TRUE(engine::Log::CapturedContains("Boss_1_Info"));
  EXPECT_FLOAT_EQ(stats->Get_Castle_Hp(), 100);
  EXPECT_FLOAT_EQ(stats->Get_Castle_CriDmg(), 0);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Hp(), 0);
  EXPECT_TRUE(engine::Log::CapturedContains("Barrier"));
}

TEST_F(StatsManagerEnemyTest, FixedTraitsComeFromTheInfoChartsAtTheCodesRow) {
  // The info charts are installed before StartStats. Their rows go by the full code, so 24 rows
  // are needed to reach row 23, unlike the stage cells, which use the index within the main stage.
  ChartManager::Instance().SetChart(
      "Enemy_Info", InfoChart(24, 23,
                              {{"Attack_Type", Cell("1")},
                               {"AttackDistance", Cell("1")},
                               {"Projectile_Info", Cell("ARROW_DIRECT,4")},
                               {"UI_Scale", Cell("1.5,2")},
                               {"Name_Kor", Cell("Slug")},
                               {"Name_Eng", Cell("Slug")}}));
  ChartManager::Instance().SetChart("Boss_Info", InfoChart(15, 14, {{"Class", Cell("BOSS")}, {"UI_Scale", Cell("3")}}));
  StartStats(StageChart({1}, {WaveRow{}}));
  EXPECT_EQ(stats->Get_Enemy_AttackType(23), AI_Base::eAttackType::E_AP);
  EXPECT_EQ(stats->Get_Enemy_AttackDistance(23), AI_Base::eAttackDistance::E_LONG_DISTANCE);
  int projectile = -1, resource = -1;
  stats->Get_Enemy_ProjectileCodeAndResourceCode(23, projectile, resource);
  EXPECT_EQ(projectile, 1);
  EXPECT_EQ(resource, 4);
  EXPECT_FLOAT_EQ(stats->Get_EnemyUIScale(23).x, 1.5f);
  EXPECT_FLOAT_EQ(stats->Get_EnemyUIScale(23).y, 2);
  EXPECT_EQ(stats->Get_EnemyName(23), "Slug");
  EXPECT_EQ(stats->Get_Boss_Class(14), AI_Base::eClassType::E_BOSS);
  // Row 13 is empty, and a boss without a class cell counts as a defender. In the same way boss 14
  // has no attack type and gets E_AD.
  EXPECT_EQ(stats->Get_Boss_Class(13), AI_Base::eClassType::E_DEFENDER);
  EXPECT_EQ(stats->Get_Boss_AttackType(14), AI_Base::eAttackType::E_AD);
  // The cell holds a single number, so y is missing and reads as 0 with a log line.
  EXPECT_FLOAT_EQ(stats->Get_BossUIScale(14).y, 0);
  EXPECT_TRUE(engine::Log::CapturedContains("UI_Scale"));
}

class StatsManagerCastleTest : public StatsManagerEnemyTest {
 protected:
  void SetUp() override {
    StatsManagerEnemyTest::SetUp();
    // Four empty rows, for castle codes 0 to 3, set before StartStats runs.
    ChartManager::Instance().SetChart("Castle_Info", InfoChart(4, -1, {}));
    nlohmann::json chart = StageChart({1}, {WaveRow{}});
    // The nine parts are HP, attack, physical defence, magical defence, attack speed, evasion,
    // range, critical chance and critical damage. The Barrier cell has the same order with other
    // numbers, so a mix-up of the two shows.
    SetCell(chart, 0, "Tower", "1000/50/20/10/1/5/8/7/30");
    SetCell(chart, 0, "Barrier", "500/40/60/30/2/6/9/4/20");
    StartStats(chart);
  }
  static void Rune(RuSub sub, float value) { Tables().m_fArrRuneStat_SubAb[static_cast<size_t>(sub)] = value; }
};

TEST_F(StatsManagerCastleTest, WithoutBonusesTheCastleAndBarriersHaveTheirCells) {
  EXPECT_FLOAT_EQ(stats->Get_Castle_Hp(), 1000);
  EXPECT_FLOAT_EQ(stats->Get_Castle_AttackPoint(), 50);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Defense(Def::E_PHYSICAL), 20);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Defense(Def::E_MAGICAL), 10);
  EXPECT_FLOAT_EQ(stats->Get_Castle_AtkSpeed(), 1);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Evasion(), 5);
  EXPECT_FLOAT_EQ(stats->Get_Castle_AtkRange(), 8);
  EXPECT_FLOAT_EQ(stats->Get_Castle_CriProb(), 7);
  EXPECT_FLOAT_EQ(stats->Get_Castle_CriDmg(), 30);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Hp(), 500);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_AttackPoint(), 40);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Defense(Def::E_PHYSICAL), 60);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Defense(Def::E_MAGICAL), 30);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Defense(Def::E_TOTAL), 0);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_AtkSpeed(), 2);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Evasion(), 6);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_AtkRange(), 9);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_CriProb(), 4);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_CriDmg(), 20);
}

TEST_F(StatsManagerCastleTest, EachOwnedCastleButCodeZeroAddsHpAndDefence) {
  // Codes 2 and 3 count and 0 does not. Each adds 10 percent HP, so 1000 becomes 1200 and 500
  // becomes 600, and a flat 10 to both defence types, so 20 becomes 40. Attack stays as it was.
  for (int code : {0, 2, 3}) Player::Instance().Add_Castle(code);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Hp(), 1200);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Hp(), 600);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Defense(Def::E_PHYSICAL), 40);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Defense(Def::E_MAGICAL), 30);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Defense(Def::E_PHYSICAL), 80);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Defense(Def::E_MAGICAL), 50);
  EXPECT_FLOAT_EQ(stats->Get_Castle_AttackPoint(), 50);
}

TEST_F(StatsManagerCastleTest, BattleHpBonusesRaiseTheirOwnHpOnly) {
  stats->Add_Castle_Add_Hp_Persent(15);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Hp(), 1000 * 1.15f);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Hp(), 500);
  stats->Add_Barrier_Add_Hp_Persent(10);
  // Repeated bonuses are summed, not compounded: 500 × 1.2 = 600, where 500 × 1.1 × 1.1 would give
  // 605.
  stats->Add_Barrier_Add_Hp_Persent(10);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Hp(), 600);
}

TEST_F(StatsManagerCastleTest, CastleRunesRaiseBarrierHpAndDefenceButNotTheirAttack) {
  Rune(RuSub::E_CASTLE_HP_PERSENT, 10);
  Rune(RuSub::E_CASTLE_HP_CONST, 5);
  Rune(RuSub::E_CASTLE_ATK_PERSENT, 20);
  Rune(RuSub::E_CASTLE_ATK_CONST, 3);
  Rune(RuSub::E_CASTLE_DEF_PERSENT, 50);
  Rune(RuSub::E_CASTLE_DEF_CONST, 2);
  Rune(RuSub::E_CASTLE_ATK_SPEED, 50);
  Rune(RuSub::E_CASTLE_ATK_RANGE, 25);
  // Percentages scale the base and flat amounts follow: 1000 × 1.1 + 5 = 1105 for the castle and
  // 500 × 1.1 + 5 = 555 for the barrier. Attack gives 50 × 1.2 + 3 = 63, and the barrier's magical
  // defence 30 × 1.5 + 2 = 47.
  EXPECT_FLOAT_EQ(stats->Get_Castle_Hp(), 1105);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Hp(), 555);
  EXPECT_FLOAT_EQ(stats->Get_Castle_AttackPoint(), 63);
  EXPECT_FLOAT_EQ(stats->Get_Castle_Defense(Def::E_PHYSICAL), 32);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_Defense(Def::E_MAGICAL), 47);
  EXPECT_FLOAT_EQ(stats->Get_Castle_AtkSpeed(), 1.5f);
  EXPECT_FLOAT_EQ(stats->Get_Castle_AtkRange(), 10);
  // The barrier's attack, speed and range are still the plain cell values 40, 2 and 9, although
  // the castle's own three have all risen.
  EXPECT_FLOAT_EQ(stats->Get_Barrier_AttackPoint(), 40);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_AtkSpeed(), 2);
  EXPECT_FLOAT_EQ(stats->Get_Barrier_AtkRange(), 9);
}

}  // namespace
}  // namespace hgtest
