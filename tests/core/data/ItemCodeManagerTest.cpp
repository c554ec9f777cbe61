// Lookups of ants, scrolls, commanders, stages and castles.
#include "core/data/ItemCodeManager.h"

#include <gtest/gtest.h>

#include "support/ItemCodeManagerFixture.h"

namespace {

using hgtest::ItemCodeManagerTest;
using IC = ItemCodeManager;
using Class = AI_Base::eClassType;

TEST_F(ItemCodeManagerTest, CodesMatchByTextAndMissingOnesReadRowZero) {
  SetChart("Ant_Info", {{{"Code", "5"}, {"Grade", "0"}, {"Cost", "3"}},
                        {{"Code", "07"}, {"Grade", "1"}, {"Cost", "4"}},
                        {{"Code", "7"}, {"Grade", "2"}, {"Cost", "5"}}});
  EXPECT_EQ(IC::Get_Ant_CodeToIndex(7), 2);  // "07" is not 7
  EXPECT_EQ(IC::Get_Ant_CodeToIndex(5), 0);
  EXPECT_EQ(IC::Get_Ant_CodeToIndex(99), 0);
  EXPECT_EQ(IC::Get_AntGrade(7), 2);
  EXPECT_EQ(IC::Get_AntGrade(99), 0);  // row 0's data
  EXPECT_EQ(IC::Get_Ant_Cost(99), 3);
  EXPECT_EQ(IC::Get_Ant_IndexToCode(1), 7);  // parsed as an integer
  EXPECT_EQ(IC::Get_AntGrade_ToString(7), "2");

  SetChart("Scroll_Info", {});
  EXPECT_EQ(IC::Get_Scroll_CodeToIndex(3), 0);  // empty chart
  EXPECT_EQ(IC::Get_Scroll_Grade(3), 0);
  EXPECT_EQ(IC::Get_Relic_CodeToIndex(3), 0);  // chart not cached at all
}

TEST_F(ItemCodeManagerTest, AntRowCells) {
  SetChart("Ant_Info", {{{"Code", "100"}, {"Class", "ATTACKER"}, {"Attack_Type", "1"}, {"Population", "2"},
                         {"UI_Scale", "0.75"}, {"Card_UI_Scale", "1.5"}, {"Name_Eng", "Archer"},
                         {"Name_Kor", "궁수"}, {"Hp", "120.5"}, {"Def", "10,20"}},
                        {{"Code", "101"}, {"Attack_Type", "0"}}});
  EXPECT_EQ(IC::Get_Ant_Class(100), Class::E_ATTACKER);
  EXPECT_EQ(IC::Get_Ant_AttackType(100), AI_Base::eAttackType::E_AP);
  EXPECT_EQ(IC::Get_Ant_AttackType(101), AI_Base::eAttackType::E_AD);
  EXPECT_EQ(IC::Get_Ant_Population(100), 2);
  EXPECT_FLOAT_EQ(IC::Get_Ant_UI_Scale(100), 0.75f);
  EXPECT_FLOAT_EQ(IC::Get_Ant_Card_UI_Scale(100), 1.5f);
  EXPECT_EQ(IC::Get_AntName(100), "Archer");
  EXPECT_EQ(IC::Get_EquipmentName(100), "Archer");
  LanguageManager::m_nNationCode = 0;
  EXPECT_EQ(IC::Get_AntName(100), "궁수");

  EXPECT_FLOAT_EQ(IC::Get_Ant_Stats(100, "Hp"), 120.5f);
  EXPECT_FLOAT_EQ(IC::Get_Ant_Stats(100, "Def", ',', 0), 10.0f);
  EXPECT_FLOAT_EQ(IC::Get_Ant_Stats(100, "Def", ',', 1), 20.0f);
  EXPECT_FLOAT_EQ(IC::Get_Ant_Stats(100, "Def", ',', 2), 0.0f);  // a part the cell lacks
  EXPECT_TRUE(engine::Log::CapturedContains("has no part 2"));
}

TEST_F(ItemCodeManagerTest, PureAntFunctions) {
  struct Case {
    int star;
    int calc;
    const char* level;
  } cases[] = {{-1, 3, "-1"}, {0, 0, "0"}, {1, 1, "1"}, {2, 2, "2"}, {3, 3, "M"}, {7, 3, "M"}};
  for (const Case& c : cases) {
    EXPECT_EQ(IC::Get_Ant_CalcStar(c.star), c.calc) << c.star;
    EXPECT_EQ(IC::Get_Ant_LevelToString(c.star), c.level) << c.star;
  }

  SetChart("CardStar_Coefficient",
           {{{"Coefficient", "1"}}, {{"Coefficient", "1.2"}}, {{"Coefficient", "1.5"}}, {{"Coefficient", "2"}}});
  EXPECT_FLOAT_EQ(IC::Get_CardStar_Coefficient(5), 2.0f);
  EXPECT_FLOAT_EQ(IC::Get_CardStar_Coefficient(-1), 2.0f);
  EXPECT_FLOAT_EQ(IC::Get_CardStar_Coefficient(1), 1.2f);

  struct Word {
    const char* text;
    Class type;
  } words[] = {{"DEFENDER", Class::E_DEFENDER}, {"ATTACKER", Class::E_ATTACKER}, {"SUPPORTER", Class::E_SUPPORT},
               {"BOSS", Class::E_BOSS},         {"attacker", Class::E_DEFENDER}, {"", Class::E_DEFENDER}};
  for (const Word& w : words) EXPECT_EQ(IC::Get_Class_StringToEnum(w.text), w.type) << w.text;
}

TEST_F(ItemCodeManagerTest, ClassNamesAndEnemyClass) {
  SetText(3007, "Defender");
  SetText(3008, "Attacker");
  SetText(3009, "Supporter");
  SetText(3010, "Boss");
  SetChart("Ant_Info", {{{"Code", "0"}, {"Class", "SUPPORTER"}}, {{"Code", "1"}}});
  EXPECT_EQ(IC::Get_ClassToString(Class::E_BOSS), "Boss");
  EXPECT_EQ(IC::Get_Ant_ClassToString(0), "Supporter");
  EXPECT_EQ(IC::Get_Ant_ClassToString(1), "NONE");  // no class cell
  LanguageManager::m_dicLanguage["Eng"].erase(3009);
  EXPECT_EQ(IC::Get_Ant_ClassToString(0), "NONE");  // no text for the class

  SetChart("Enemy_Info", {{{"Class", "DEFENDER"}}, {{"Class", "BOSS"}}});
  EXPECT_EQ(IC::Get_Enemy_Class(1), Class::E_BOSS);
  EXPECT_EQ(IC::Get_Enemy_Class(5), Class::E_DEFENDER);  // a row beyond the chart
}

TEST_F(ItemCodeManagerTest, GradeStartAndEndRows) {
  SetChart("Ant_Info", {{{"Grade", "1"}},
                        {{"Grade", "0"}},
                        {{"Grade", "1"}},
                        {{"Grade", "1"}},
                        {{"Grade", "3"}},
                        {{"Grade", "3"}}});
  EXPECT_EQ(IC::Get_Ant_Grade_StartIndex(0), 0);  // without reading, though row 0 is grade 1
  EXPECT_EQ(IC::Get_Ant_Grade_StartIndex(1), 0);
  EXPECT_EQ(IC::Get_Ant_Grade_StartIndex(3), 4);
  EXPECT_EQ(IC::Get_Ant_Grade_StartIndex(2), 0);  // no row of grade 2
  EXPECT_EQ(IC::Get_Ant_EndIndex(1, 2), 3);
  EXPECT_EQ(IC::Get_Ant_EndIndex(3, 4), 5);
  EXPECT_EQ(IC::Get_Ant_EndIndex(3, 0), 5);  // the top grade ends at the last row
  // A grade missing from the chart never gives an end before its start.
  EXPECT_EQ(IC::Get_Ant_EndIndex(2, 0), 0);

  SetChart("Scroll_Info", {{{"Grade", "0"}}, {{"Grade", "0"}}, {{"Grade", "1"}}, {{"Grade", "2"}}, {{"Grade", "2"}}});
  EXPECT_EQ(IC::Get_Scroll_Grade_StartIndex(2), 3);
  EXPECT_EQ(IC::Get_Scroll_EndIndex(0, 0), 1);
  EXPECT_EQ(IC::Get_Scroll_EndIndex(2, 3), 4);  // every row from the start has the grade
  EXPECT_EQ(IC::Get_Scroll_EndIndex(3, 0), 4);
}

TEST_F(ItemCodeManagerTest, ScrollDescriptionFills) {
  SetChart("Scroll_Info", {{{"Code", "0"}, {"Ability", "null"}, {"Exp_Eng", "Heal the castle {0}"}},
                           {{"Code", "1"}, {"Ability", "10/20/30"}, {"Exp_Eng", "{0}, {1} and {2}"}},
                           {{"Code", "2"}, {"Ability", "1/2/3/4/5/6"}, {"Exp_Eng", "{0}"}},
                           {{"Code", "3"}, {"Ability", "5/"}, {"Exp_Eng", "[{0}][{1}]"}},
                           {{"Code", "4"}, {"Name_Eng", "Fire"}, {"Exp_Eng", "plain"}}});
  EXPECT_EQ(IC::Get_Scroll_AbilityNum(0), 0);
  EXPECT_EQ(IC::Get_Scroll_Exp(0), "Heal the castle {0}");  // unfilled
  EXPECT_EQ(IC::Get_Scroll_AbilityNum(1), 3);
  EXPECT_EQ(IC::Get_Scroll_Exp(1), "10, 20 and 30");
  EXPECT_EQ(IC::Get_Scroll_AbilityToString(1, 2), "30");
  EXPECT_EQ(IC::Get_Scroll_AbilityToString(1, 3), "");
  EXPECT_EQ(IC::Get_Scroll_Exp(2), "");  // more than five entries
  EXPECT_EQ(IC::Get_Scroll_AbilityNum(3), 2);  // a trailing "/" is an empty entry
  EXPECT_EQ(IC::Get_Scroll_Exp(3), "[5][]");
  EXPECT_EQ(IC::Get_Scroll_Exp(4), "plain");  // no Ability cell
  EXPECT_EQ(IC::Get_Scroll_Name(4), "Fire");
}

TEST_F(ItemCodeManagerTest, AntSkillDescriptionFills) {
  SetChart("Ant_Info", {{{"Code", "0"}, {"Skill_Ability", "1,2,3,4/10,20,30,40"}, {"Exp_Eng", "{0} then {1}"}},
                        {{"Code", "1"}, {"Skill_Ability", "1/2/3/4/5/6"}, {"Exp_Eng", "{0}"}},
                        {{"Code", "2"}, {"Skill_Ability", "null"}, {"Exp_Eng", "none"}},
                        {{"Code", "3"}, {"Skill_Ability", "7"}, {"Exp_Eng", "<{0}>"}}});
  EXPECT_EQ(IC::Get_Ant_SkillAbility_Num(0), 2);
  EXPECT_EQ(IC::Get_Ant_SkillExp(0), "{0} then {1}");
  EXPECT_EQ(IC::Get_Ant_SkillExp(0, 0), "1 then 10");
  EXPECT_EQ(IC::Get_Ant_SkillExp(0, 2), "3 then 30");
  EXPECT_EQ(IC::Get_Ant_SkillExp(0, 9), "4 then 40");  // star clamped to 3
  EXPECT_EQ(IC::Get_Ant_SkillExp_Lobby(0),
            "1<color=#505050> / </color>2<color=#505050> / </color>3<color=#505050> / </color>4 then "
            "10<color=#505050> / </color>20<color=#505050> / </color>30<color=#505050> / </color>40");
  EXPECT_EQ(IC::Get_Ant_SkillExp(1, 0), "");  // six entries
  EXPECT_EQ(IC::Get_Ant_SkillExp_Lobby(1), "");
  EXPECT_EQ(IC::Get_Ant_SkillExp(2, 0), "");  // no values
  // An entry with fewer values than stars gives an empty value, logged, instead of failing.
  EXPECT_EQ(IC::Get_Ant_SkillExp(3, 0), "<7>");
  EXPECT_EQ(IC::Get_Ant_SkillExp(3, 2), "<>");
  EXPECT_TRUE(engine::Log::CapturedContains("has no value for star 2"));
}

TEST_F(ItemCodeManagerTest, CardLevelEffectDescription) {
  SetChart("Ant_LevelEffect", {{{"Name_Eng", "{0} HP +{1}%"}, {"Target_Name_Eng", "Defenders"}},
                               {{"Name_Eng", "{0} HP +{1}"}, {"Target_Name_Eng", "Attackers"}},
                               {{"Name_Eng", "{0} ATK +{1}%"}, {"Target_Name_Eng", "Supporters"}}});
  SetChart("Ant_Info", {{{"Code", "0"}, {"Level_Effect_Target", "0/1/2"}, {"Level_Effect", "0/1/2"},
                         {"Level_Effect_Ab", "5/0.5/12.25"}},
                        {{"Code", "1"}, {"Level_Effect_Target", "x"}, {"Level_Effect", "0"}, {"Level_Effect_Ab", "1"}}});
  EXPECT_EQ(IC::Get_Ant_LevelEffect_Explanation(0, 0), "Defenders HP +5%");
  EXPECT_EQ(IC::Get_Ant_LevelEffect_Explanation(0, 1), "Attackers HP +0.5");
  EXPECT_EQ(IC::Get_Ant_LevelEffect_Explanation(0, 2), "Supporters ATK +12.25%");
  EXPECT_EQ(IC::Get_Ant_LevelEffect_Explanation(0, 3), "");  // a level the cells lack
  EXPECT_EQ(IC::Get_Ant_LevelEffect_Explanation(1, 0), "Defenders HP +1%");  // bad target reads as 0
  EXPECT_TRUE(engine::Log::CapturedContains("'x' is not a whole number"));
}

TEST_F(ItemCodeManagerTest, CardReinforceNeeds) {
  SetChart("Card_Reinforce", {{{"NeedExp_0", "2"}, {"NeedExp_3", "10"}}, {{"NeedExp_0", "4"}, {"NeedExp_3", "oops"}}});
  EXPECT_EQ(IC::Get_Ant_NeedExp(0, 3), 10);
  EXPECT_EQ(IC::Get_Ant_NeedExp(1, 0), 4);
  EXPECT_EQ(IC::Get_Ant_NeedExp(1, 3), 0);  // malformed
  EXPECT_EQ(IC::Get_Ant_NeedExp(5, 0), 0);  // beyond the chart
}

TEST_F(ItemCodeManagerTest, CommanderAndAccountExperience) {
  nlohmann::json rows = {{"rows", nlohmann::json::array()}};
  for (int i = 0; i < 35; ++i) rows["rows"].push_back({{"Need_Exp", {{"S", std::to_string(i + 1)}}}});
  ChartManager::Instance().SetChart("Commander_Level", rows);
  SetChart("Account_Level", {{{"Need_Exp", "100"}}, {{"Need_Exp", "200"}}, {{"Need_Exp", "300"}}});

  const int max = 30 * 31 / 2;  // rows 0 to 29
  EXPECT_EQ(IC::Get_Commander_MaxExp_ForMaxLevel(), max);
  EXPECT_EQ(IC::Get_Commander_NeedExp(40), max);
  EXPECT_EQ(IC::Get_Commander_NeedExp(29), max);
  EXPECT_EQ(IC::Get_Commander_NeedExp(0), 1);
  EXPECT_EQ(IC::Get_Commander_NeedExp(2), 6);
  EXPECT_EQ(IC::Get_Commander_Prev_Level_Exp(0), 0);
  EXPECT_EQ(IC::Get_Commander_Prev_Level_Exp(3), 6);
  EXPECT_EQ(IC::Get_Commander_Prev_Level_Exp(35), 35 * 36 / 2);  // no cap
  EXPECT_EQ(IC::Get_Account_Prev_Level_Exp(0), 0);
  EXPECT_EQ(IC::Get_Account_Prev_Level_Exp(2), 300);
  EXPECT_EQ(IC::Get_Account_Prev_Level_Exp(9), 600);  // rows the chart lacks count 0
}

TEST_F(ItemCodeManagerTest, StartCardUnlockLevels) {
  const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {5, 0}, {6, 3}, {7, 6}, {10, 15}, {15, 30}, {16, 0}};
  for (auto [slot, level] : cases) EXPECT_EQ(IC::Get_Commander_StartCard_UnlockLevel(slot), level) << slot;
  EXPECT_EQ(IC::Get_Commander_BaseStartCardNum() + IC::Get_Commander_AddStartCardNum(), 16);
}

TEST_F(ItemCodeManagerTest, CharacteristicIconIndex) {
  struct Case {
    const char* target;
    const char* stat;
    int index;
  } cases[] = {{"ATTACKER", "ATK", 0},   {"SUPPORTER", "ATK", 1},     {"DEFENDER", "HP", 2},
               {"ATTACKER", "ATKSPD", 3}, {"DEFENDER", "HP_DEF", 5},   {"SUPPORTER", "CRIDMG", 7},
               {"DEFENDER", "DEF", 8},    {"ATTACKER", "CRIPROB", 9},  {"DEFENDER", "EVA", 11},
               {"DEFENDER", "ATK", 0},    {"ATTACKER", "HP", 0},       {"BOSS", "ATK", 0}};
  for (const Case& c : cases) EXPECT_EQ(IC::Get_Characteristic_Icon_Index(c.target, c.stat), c.index) << c.target << c.stat;
}

TEST_F(ItemCodeManagerTest, StageCodeArithmetic) {
  EXPECT_EQ(IC::Get_Stage_BossIndexToCode(2, 3), 20);
  EXPECT_EQ(IC::Get_Stage_BossCodeToIndex(20, 3), 2);
  EXPECT_EQ(IC::Get_Stage_EnemyIndexToCode(4, 2), 24);
  EXPECT_EQ(IC::Get_Stage_EnemyCodeToIndex(24, 2), 4);
  EXPECT_EQ(IC::Get_Stage_EnemyCodeToIndex(9, 0), 9);
}

TEST_F(ItemCodeManagerTest, CastleNames) {
  SetChart("Castle_Info", {{{"Castle_Name_Eng", "Hill Fort"}, {"Barrier_Name_Eng", "Palisade"}},
                           {{"Castle_Name_Eng", "Stone Keep"}, {"Barrier_Name_Eng", "Wall"}}});
  EXPECT_EQ(IC::Get_CastleName(1), "Stone Keep");
  EXPECT_EQ(IC::Get_BarrierName(0), "Palisade");
  EXPECT_EQ(IC::Get_CastleName(7), "");  // a row beyond the chart
}

}  // namespace
