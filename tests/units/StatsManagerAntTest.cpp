// The ant side of the stat calculator: chart values, each bonus source, the commander table, skill
// abilities, the projectile cells, malformed cells and the discounts.
#include <cmath>
#include <functional>
#include <limits>

#include "units/StatsManagerFixture.h"

namespace hgtest {
namespace {

using eLevel = LobbyCardController::eLevelEffect;
using eLevelTarget = LobbyCardController::eLevelEffect_Target;
using eEqMain = EquipmentController::eMainOption;
using eEqSub = EquipmentController::eSubOption;
using eRuMain = RuneController::eMainOption;
using eRuSub = RuneController::eSubOption;

// The calculator is started before each test body runs. Most tests then write straight into the
// shared tables or the synergy values and call a getter, which works because those bonuses are
// read at the time of the call.
class StatsManagerAntTest : public StatsTest {
 protected:
  void SetUp() override {
    StatsTest::SetUp();
    StartStats();
  }
  // Part 0 is the percentage and part 1 the flat amount: on a base of 100 HP, 20 in part 0 gives
  // 120 and 15 in part 1 gives 115. The bare subscript at the end gives the code an entry in the
  // sub option table too, so both tables know the same codes.
  void Equip(int code, eEqMain main, int part, float value) {
    Tables().m_dicEquipmentMainAb[code][static_cast<size_t>(main)][static_cast<size_t>(part)] = value;
    Tables().m_dicEquipmentSubAb[code];
  }
  // The mirror of Equip: the sub option gets the value and the main table gets just an entry.
  void EquipSub(int code, eEqSub sub, float value) {
    Tables().m_dicEquipmentMainAb[code];
    Tables().m_dicEquipmentSubAb[code][static_cast<size_t>(sub)] = value;
  }
  /// The player's commander 0 with these choices (level to index), and its table built from the chart.
  void Choose(const std::map<int, int>& chosen, const nlohmann::json& chart) {
    ::Commander record;
    record.Init(0, 0, 0, 0, chosen, {});
    // Two cases of the HP table call this in the same test, so the earlier commander 0 is removed
    // before the new choices go in.
    Player::Instance().Get_Dic_PossessionCommander().erase(0);
    Player::Instance().Add_Commander(record);
    // Callers pass a temporary chart that lives only until Choose returns, so the table has to be
    // built from it within this call.
    stats->Init_Commander_Characteristic(0, &chart);
  }
  // Empties the stores that the cases of EveryBonusSourceReachesHp write to. A new case that uses
  // another store needs it cleared here as well, or its bonus leaks into the cases after it.
  // Battle cost discounts are not touched.
  void ResetBonuses() {
    SceneMoveDataManager& t = Tables();
    t.m_dicAntLevelEffect_Me.clear();
    t.m_dicAntLevelEffect_Public.clear();
    t.m_listRuneStat_MainAb = {};
    t.m_fArrRuneStat_SubAb = {};
    t.m_dicEquipmentMainAb.clear();
    t.m_dicEquipmentSubAb.clear();
    synergy->values.clear();
    stats->Release_Commander_Characteristic();
  }
  /// A commander chart whose row L offers one characteristic (index 0) of the target, stat and amount.
  static nlohmann::json CommanderChart(const std::map<int, std::array<std::string, 3>>& rows) {
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    // Rows are added for every level from 0 to 30, even empty ones, because the row's position is
    // what ties it to a level.
    for (int level = 0; level <= 30; ++level) {
      nlohmann::json row = nlohmann::json::object();
      if (auto it = rows.find(level); it != rows.end()) {
        // The 0 in these column names is the choice index, the same 0 that the tests pair with a
        // level when they call Choose.
        row["Char_0_Target"] = Cell(it->second[0]);
        row["Char_0_Stat"] = Cell(it->second[1]);
        row["Char_0_Ab"] = Cell(it->second[2]);
      }
      chart["rows"].push_back(row);
    }
    return chart;
  }
};

TEST_F(StatsManagerAntTest, WithoutBonusesAnAntHasItsChartValues) {
  const Class c = Class::E_ATTACKER;
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(c, kAttacker), 100);
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackPoint(c, kAttacker), 20);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Def(Def::E_PHYSICAL, c, kAttacker), 10);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Def(Def::E_MAGICAL, c, kAttacker), 30);
  // The Def cell holds a physical and a magical part. E_TOTAL is not their sum but reads as 0.
  EXPECT_FLOAT_EQ(stats->Get_Ant_Def(Def::E_TOTAL, c, kAttacker), 0);
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackSpeed(c, kAttacker), 2);
  EXPECT_FLOAT_EQ(stats->Get_Ant_MoveSpeed(c, kAttacker), 1.5f);
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackRange(c, kAttacker), 4);
  EXPECT_FLOAT_EQ(stats->Get_Ant_SensingRange(kAttacker), 6);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CriProb(c, kAttacker), 5);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CriDmg(c, kAttacker), 50);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Evasion(c, kAttacker), 3);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Recovery(c, kAttacker), 0);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CostDiscount(c, kAttacker), 0);
  // A well-formed chart must not produce any log line that mentions a stat.
  EXPECT_FALSE(engine::Log::CapturedContains("stat"));
}

// One case per bonus source: each raises the attacker's HP (base 100) by its own term alone.
TEST_F(StatsManagerAntTest, EveryBonusSourceReachesHp) {
  struct Case {
    const char* source;
    std::function<void()> give;
    float hp;
  };
  // The bonuses are wrapped in lambdas because they must be written after the reset inside the
  // loop. Written while this table is built, they would all be present at once and then be wiped.
  const Case cases[] = {
      {"own level effect", [this] { Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_HP_PERCENT] = 10; }, 110},
      {"class level effect",
       [this] { Tables().m_dicAntLevelEffect_Public[eLevelTarget::E_ATTACKER][eLevel::E_HP_PERCENT] = 10; }, 110},
      {"all-ants level effect",
       [this] { Tables().m_dicAntLevelEffect_Public[eLevelTarget::E_ALL][eLevel::E_HP_CONST] = 7; }, 107},
      {"equipment main percent", [this] { Equip(kAttacker, eEqMain::E_HP, 0, 20); }, 120},
      {"equipment main flat", [this] { Equip(kAttacker, eEqMain::E_HP, 1, 15); }, 115},
      {"equipment sub percent and flat",
       [this] {
         // Both sub options act together: 10 percent of 100 adds 10, then the flat 5 gives 115.
         EquipSub(kAttacker, eEqSub::E_HP_PERSENT, 10);
         EquipSub(kAttacker, eEqSub::E_HP_CONST, 5);
       },
       115},
      {"rune main percent",
       [this] { Tables().m_listRuneStat_MainAb[static_cast<size_t>(eRuMain::E_HP)][0] = 30; }, 130},
      {"rune sub flat", [this] { Tables().m_fArrRuneStat_SubAb[static_cast<size_t>(eRuSub::E_HP_CONST)] = 9; }, 109},
      {"synergy of all classes",
       [this] { synergy->values[{Target::E_ALL_CLASS, Ability::E_HP_PERCENT}] = 25; }, 125},
      {"synergy of its class",
       [this] { synergy->values[{Target::E_ATTACKER, Ability::E_HP_PERCENT}] = 5; }, 105},
      {"commander HP", [this] { Choose({{1, 0}}, CommanderChart({{1, {"ATTACKER", "HP", "10"}}})); }, 110},
      {"commander HP and defence",
       [this] { Choose({{1, 0}}, CommanderChart({{1, {"ATTACKER", "HP_DEF", "4"}}})); }, 104},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    // The reset has to come before the bonus is given, so that the expected HP shows one source
    // alone.
    ResetBonuses();
    c.give();
    EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_ATTACKER, kAttacker), c.hp);
  }
}

TEST_F(StatsManagerAntTest, PercentTermsScaleTheBaseAndFlatTermsAddAfter) {
  // The two 50 percent terms come from different sources and are summed before they scale the
  // base. Multiplied one after the other they would give 20 × 1.5 × 1.5 + 3 = 48 instead of 43.
  Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_ATK_PERCENT] = 50;
  Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_ATK_CONST] = 3;
  Equip(kAttacker, eEqMain::E_ATK, 0, 50);
  // 20 × (1 + 0.01 × 100) + 3
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackPoint(Class::E_ATTACKER, kAttacker), 43);
}

TEST_F(StatsManagerAntTest, EachStatTakesItsOwnTerms) {
  const Class c = Class::E_ATTACKER;
  auto& runeMain = Tables().m_listRuneStat_MainAb;
  auto& runeSub = Tables().m_fArrRuneStat_SubAb;
  runeMain[static_cast<size_t>(eRuMain::E_ATK_SPEED)][0] = 50;        // attack speed 2 → 3
  runeSub[static_cast<size_t>(eRuSub::E_MOVE_SPEED)] = 20;            // move speed 1.5 → 1.8
  runeSub[static_cast<size_t>(eRuSub::E_ATK_RANGE)] = 25;             // range 4 → 5, then + 1 + 2
  Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_ATTACK_RANGE_CONST] = 1;
  synergy->values[{Target::E_ATTACKER, Ability::E_ATK_RANGE_CONST}] = 2;
  // Critical damage, critical chance and evasion take their bonuses as points, not as a share of
  // the base. Scaling 50 by 10 percent would give 55, while the expected value is 60.
  runeMain[static_cast<size_t>(eRuMain::E_CRI_DMG)][0] = 10;          // points: 50 + 10
  EquipSub(kAttacker, eEqSub::E_CRI_PROB, 4);                         // points: 5 + 4
  synergy->values[{Target::E_ALL_CLASS, Ability::E_EVASION}] = 6;     // points: 3 + 6
  // The base recovery is 0, so these terms can only show if they are added: 8 + 2 = 10.
  Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_RECOVERY_PERCENT] = 8;
  synergy->values[{Target::E_ATTACKER, Ability::E_RECOVERY}] = 2;
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackSpeed(c, kAttacker), 3);
  EXPECT_FLOAT_EQ(stats->Get_Ant_MoveSpeed(c, kAttacker), 1.8f);
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackRange(c, kAttacker), 8);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CriDmg(c, kAttacker), 60);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CriProb(c, kAttacker), 9);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Evasion(c, kAttacker), 9);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Recovery(c, kAttacker), 10);
  // None of these reach HP or attack.
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(c, kAttacker), 100);
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackPoint(c, kAttacker), 20);
}

TEST_F(StatsManagerAntTest, AllDefenceTermsRaiseBothTypesAndTypedTermsOnlyTheirOwn) {
  const Class c = Class::E_DEFENDER;
  Tables().m_dicAntLevelEffect_Me[kDefender][eLevel::E_ALL_DEF_PERCENT] = 100;      // both × 2
  Tables().m_fArrRuneStat_SubAb[static_cast<size_t>(eRuSub::E_PHYSICAL_DEF_CONST)] = 4;
  synergy->values[{Target::E_DEFENDER, Ability::E_MAGICAL_DEF_PERCENT}] = 50;      // magical × 2.5
  // Physical gives 10 × 2 + 4 = 24. For magical, the 100 percent for both types and the 50 percent
  // for its own are summed first, so 30 × (1 + 1 + 0.5) = 75.
  EXPECT_FLOAT_EQ(stats->Get_Ant_Def(Def::E_PHYSICAL, c, kDefender), 10 * 2 + 4);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Def(Def::E_MAGICAL, c, kDefender), 30 * 2.5f);
}

TEST_F(StatsManagerAntTest, LevelEffectsReachTheAntsTheirTargetNames) {
  // The amounts 1, 10 and 100 let each total show which effects were counted. The defender gets
  // 100 + 1 + 100, the attacker 100 + 10 + 100 and the supporter only the 100 for all ants.
  Tables().m_dicAntLevelEffect_Me[kDefender][eLevel::E_HP_CONST] = 1;
  Tables().m_dicAntLevelEffect_Public[eLevelTarget::E_ATTACKER][eLevel::E_HP_CONST] = 10;
  Tables().m_dicAntLevelEffect_Public[eLevelTarget::E_ALL][eLevel::E_HP_CONST] = 100;
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_DEFENDER, kDefender), 201);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_ATTACKER, kAttacker), 210);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_SUPPORT, kSupporter), 200);
}

TEST_F(StatsManagerAntTest, AnAntWithoutEquipmentGetsNothingFromOthersEquipment) {
  Equip(kDefender, eEqMain::E_HP, 0, 50);
  // Shows that the equipment does work for its own code, so the attacker's plain 100 below means
  // the lookup goes by ant code.
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_DEFENDER, kDefender), 150);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_ATTACKER, kAttacker), 100);
}

TEST_F(StatsManagerAntTest, CommanderCharacteristicsCountOnlyLevelsThatAreNotMultiplesOfFive) {
  // The 1000 at level 5 would stand out in any sum that wrongly included it. Levels 1 and 6 leave
  // 10 + 5 = 15.
  Choose({{1, 0}, {5, 0}, {6, 0}}, CommanderChart({{1, {"ATTACKER", "ATK", "10"}},
                                                      {5, {"ATTACKER", "ATK", "1000"}},
                                                      {6, {"ATTACKER", "ATK", "5"}}}));
  const auto atk = StatsManager::eCommanderCharacteristic_Stats::E_ATK;
  EXPECT_FLOAT_EQ(stats->Get_Commander_Characteristic_Persent(Class::E_ATTACKER, atk), 15);
  // The last argument asks for the same sum as a fraction, 15 / 100.
  EXPECT_FLOAT_EQ(stats->Get_Commander_Characteristic_Persent(Class::E_ATTACKER, atk, true), 0.15f);
  EXPECT_FLOAT_EQ(stats->Get_Commander_Characteristic_Persent(Class::E_DEFENDER, atk), 0);
  // 20 × 1.15 = 23. Once the table is released below, the attack is back at its base of 20.
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackPoint(Class::E_ATTACKER, kAttacker), 23);
  stats->Release_Commander_Characteristic();
  EXPECT_FLOAT_EQ(stats->Get_Ant_AttackPoint(Class::E_ATTACKER, kAttacker), 20);
}

TEST_F(StatsManagerAntTest, UnknownCommanderWordsCountForAttackersAndForHp) {
  // Neither word is known. The target falls back to attackers and the stat to HP, so the attacker
  // gains 10 percent HP. The defender stays at 100, which shows that the fallback is not all
  // classes.
  Choose({{2, 0}}, CommanderChart({{2, {"GENERAL", "LUCK", "10"}}}));
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_ATTACKER, kAttacker), 110);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_DEFENDER, kDefender), 100);
  EXPECT_EQ(StatsManager::Get_StringToCommanderCharacteristicStats("EVA"),
            StatsManager::eCommanderCharacteristic_Stats::E_EVASION);
}

TEST_F(StatsManagerAntTest, ACommanderWithoutChoicesLeavesAnEmptyTable) {
  ::Commander record;
  // The choices are absent altogether here, not an empty map. The chart still offers 10 percent HP
  // at level 1, but nobody chose it, so HP stays at 100.
  record.Init(1, 0, 0, 0, std::nullopt, {});
  Player::Instance().Add_Commander(record);
  const nlohmann::json chart = CommanderChart({{1, {"ATTACKER", "HP", "10"}}});
  stats->Init_Commander_Characteristic(1, &chart);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_ATTACKER, kAttacker), 100);
}

TEST_F(StatsManagerAntTest, BattleDiscountsAreCappedPerCodeButTheTotalIsNot) {
  stats->Set_Ant_CostDiscount(kAttacker, 30);
  // The second 30 would make 60, but the stored discount stops at 50.
  stats->Set_Ant_CostDiscount(kAttacker, 30);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CostDiscount(Class::E_ATTACKER, kAttacker), 50);
  // Yields 40, which shows that the cap applies when the discount is stored. Had 60 been kept and
  // capped only on reading, the result would be 50.
  stats->Set_Ant_CostDiscount(kAttacker, -10);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CostDiscount(Class::E_ATTACKER, kAttacker), 40);
  Tables().m_dicAntLevelEffect_Public[eLevelTarget::E_ALL][eLevel::E_SUMMON_COST_DISCOUNT_PERCENT] = 20;
  // The battle discount of 40 plus the 20 for all ants passes 50, since the cap covers only the
  // stored battle part.
  EXPECT_FLOAT_EQ(stats->Get_Ant_CostDiscount(Class::E_ATTACKER, kAttacker), 60);
  EXPECT_FLOAT_EQ(stats->Get_Ant_CostDiscount(Class::E_DEFENDER, kDefender), 20);
  Tables().m_fArrRuneStat_SubAb[static_cast<size_t>(eRuSub::E_SUMMON_COST_DISCOUNT)] = 5;
  synergy->values[{Target::E_DEFENDER, Ability::E_SUMMON_COST_DISCOUNT}] = 1;
  // The defender has no battle discount: 20 for all ants, 5 from the rune and 1 from its class
  // synergy.
  EXPECT_FLOAT_EQ(stats->Get_Ant_CostDiscount(Class::E_DEFENDER, kDefender), 26);
}

TEST_F(StatsManagerAntTest, StorePriceDiscountIsAFraction) {
  Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_PURCHASE_COST_DISCOUNT_PERCENT] = 10;
  synergy->values[{Target::E_ALL_CLASS, Ability::E_PURCHASE_COST_DISCOUNT}] = 5;
  // The points are summed and divided by 100, so 10 + 5 gives 0.15, unlike the summon discount
  // above, which stays in points.
  EXPECT_FLOAT_EQ(stats->Get_Store_PurchasePriceDiscount(Class::E_ATTACKER, kAttacker), 0.15f);
  // The all-class synergy of 5 is still set, so the 0 shows that code -1 gets no discount at all.
  EXPECT_FLOAT_EQ(stats->Get_Store_PurchasePriceDiscount(Class::E_ATTACKER, -1), 0);
}

TEST_F(StatsManagerAntTest, SkillAbilitiesTakeTheValueOfTheClampedStar) {
  // Key 5 is a marker: the call fills the keys of the ant's own abilities and must leave others
  // alone.
  std::map<int, float> abilities = {{5, 99}};
  // Stars 0 to 3 pick their own value. Both 5 and -1 give the value of star 3, so a negative star
  // goes to the top of the range and not to star 0.
  const std::pair<int, float> stars[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 4}, {-1, 4}};
  for (auto [star, first] : stars) {
    stats->Get_Ant_SkillAbility_OfOutKeyward(kAttacker, star, abilities);
    EXPECT_FLOAT_EQ(abilities[0], first) << "star " << star;
    EXPECT_FLOAT_EQ(abilities[1], first * 10) << "star " << star;
  }
  EXPECT_FLOAT_EQ(abilities[5], 99);  // beyond the ant's abilities: left as it was
}

TEST_F(StatsManagerAntTest, SkillAbilitiesAreParsedOnceForTheBattle) {
  std::map<int, float> abilities;
  stats->Get_Ant_SkillAbility_OfOutKeyward(kAttacker, 0, abilities);
  // The first call has already parsed the old cell, so this edit goes unseen and the value stays
  // 1. A test that wants other abilities must set the cell before its first call, as the next one
  // does.
  SetAntCell(1, "Skill_Ability", "7,7,7,7");
  stats->Get_Ant_SkillAbility_OfOutKeyward(kAttacker, 0, abilities);
  EXPECT_FLOAT_EQ(abilities[0], 1);
}

TEST_F(StatsManagerAntTest, AnAbilityWithoutAValueForTheStarTakesItsLastValueWithALogLine) {
  // A slash separates abilities and commas separate stars. The first ability has values for stars
  // 0 and 1 only, so star 3 takes its last value, 2. The second has all four and gives 7.
  SetAntCell(1, "Skill_Ability", "1,2/x,5,6,7");
  std::map<int, float> abilities;
  stats->Get_Ant_SkillAbility_OfOutKeyward(kAttacker, 3, abilities);
  EXPECT_FLOAT_EQ(abilities[0], 2);
  EXPECT_FLOAT_EQ(abilities[1], 7);
  EXPECT_TRUE(engine::Log::CapturedContains("has no value for star 3"));
  stats->Get_Ant_SkillAbility_OfOutKeyward(kAttacker, 0, abilities);
  EXPECT_FLOAT_EQ(abilities[1], 0);  // "x" is not a number
}

TEST_F(StatsManagerAntTest, AttackDistanceAndProjectileCells) {
  EXPECT_EQ(stats->Get_Ant_AttackDistance(kAttacker), AI_Base::eAttackDistance::E_LONG_DISTANCE);
  // Starting from -1, a value the call never writes could not pass for a valid code.
  int projectile = -1, resource = -1;
  stats->Get_Ant_ProjectileCodeAndResourceCode(kAttacker, projectile, resource);
  EXPECT_EQ(projectile, 3);
  EXPECT_EQ(resource, 7);
  // LASER is not a known word and gets 0, the same code as ARROW_HOWITZER.
  const std::pair<const char*, int> words[] = {{"ARROW_HOWITZER", 0}, {"ARROW_DIRECT", 1}, {"BALL_HOWITZER", 2},
                                               {"BALL_DIRECT", 3},    {"ENERGY_BALL", 4},  {"BOOMERANG", 5},
                                               {"LASER", 0}};
  for (auto [word, code] : words) EXPECT_EQ(StatsManager::Get_ProjetileStringToCode(word), code) << word;
}

TEST_F(StatsManagerAntTest, MalformedDistanceAndProjectileCellsFallBackWithALogLine) {
  SetAntCell(1, "AttackDistance", "9");
  SetAntCell(1, "Projectile_Info", "ENERGY_BALL");
  // Runs again after the edits so that the changed cells are taken in. The tests that change only
  // Hp or Def cells go without this step.
  stats->Init();
  EXPECT_EQ(stats->Get_Ant_AttackDistance(kAttacker), AI_Base::eAttackDistance::E_NEAR);
  int projectile = -1, resource = -1;
  stats->Get_Ant_ProjectileCodeAndResourceCode(kAttacker, projectile, resource);
  // The cell has a word but no resource part: the word still gives its code, 4, and the resource
  // falls back to 0. A distance of 9 reads as E_NEAR.
  EXPECT_EQ(projectile, 4);
  EXPECT_EQ(resource, 0);
  EXPECT_TRUE(engine::Log::CapturedContains("AttackDistance"));
  EXPECT_TRUE(engine::Log::CapturedContains("Projectile_Info"));
}

TEST_F(StatsManagerAntTest, AnAntCodeWithoutARowReadsRowZero) {
  // Row 0 gets an HP of its own, so 77 for code 999 can only have come from there.
  SetAntCell(0, "Hp", "77");
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_DEFENDER, 999), 77);
  EXPECT_EQ(stats->Get_Ant_AttackDistance(999), AI_Base::eAttackDistance::E_LONG_DISTANCE);
}

TEST_F(StatsManagerAntTest, MalformedStatCellsReadAsZeroWithALogLine) {
  SetAntCell(1, "Hp", "lots");
  // One number fills the physical part. The magical part is missing, so it reads as 0 and the log
  // names part 1, counted from zero.
  SetAntCell(1, "Def", "12");
  EXPECT_FLOAT_EQ(stats->Get_Ant_Hp(Class::E_ATTACKER, kAttacker), 0);
  EXPECT_TRUE(engine::Log::CapturedContains("lots"));
  EXPECT_FLOAT_EQ(stats->Get_Ant_Def(Def::E_PHYSICAL, Class::E_ATTACKER, kAttacker), 12);
  EXPECT_FLOAT_EQ(stats->Get_Ant_Def(Def::E_MAGICAL, Class::E_ATTACKER, kAttacker), 0);
  EXPECT_TRUE(engine::Log::CapturedContains("has no part 1"));
}

TEST_F(StatsManagerAntTest, SumsTooLargeForAFloatGiveZeroInsteadOfInfinityOrNaN) {
  // 3e38 fits in a float, whose largest value is about 3.4e38, but the 100 percent bonus doubles
  // it to 6e38, which does not.
  SetAntCell(1, "Hp", "3e38");
  Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_HP_PERCENT] = 100;
  // The sum of the largest finite float and negative infinity is still negative infinity, whatever
  // the order, so critical damage takes the same way out to 0.
  Tables().m_dicAntLevelEffect_Me[kAttacker][eLevel::E_CRI_DMG_PERCENT] = std::numeric_limits<float>::max();
  Tables().m_dicAntLevelEffect_Public[eLevelTarget::E_ALL][eLevel::E_CRI_DMG_PERCENT] =
      -std::numeric_limits<float>::infinity();
  const float hp = stats->Get_Ant_Hp(Class::E_ATTACKER, kAttacker);
  const float criDmg = stats->Get_Ant_CriDmg(Class::E_ATTACKER, kAttacker);
  EXPECT_EQ(hp, 0);
  EXPECT_EQ(criDmg, 0);
  EXPECT_TRUE(engine::Log::CapturedContains("not a finite number"));
}

}  // namespace
}  // namespace hgtest
