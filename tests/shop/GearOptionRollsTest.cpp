// The gear option rolls on small charts: bounds, flooring, the flat flag, sub-option counts and the
// relic code and ability draws, with the fallbacks of a broken chart.
#include <set>

#include "engine/Log.h"
#include "shop/GearOptionRolls.h"
#include "ShopFixture.h"

namespace {

using R = GearOptionRolls;
using EMain = EquipmentController::eMainOption;
using ESub = EquipmentController::eSubOption;

// The rolls are static functions that read the charts, so each test sets up its chart first and
// then draws many times to check the spread of a random result.
class GearOptionRollsTest : public hgtest::ShopTest {};

TEST_F(GearOptionRollsTest, ValuesAreFlooredToHundredthsNeverRoundedUp) {
  EXPECT_FLOAT_EQ(R::FloorToHundredths(3.14159f), 3.14f);
  // Rounding would give 3.00 here, so this value tells flooring and rounding apart.
  EXPECT_FLOAT_EQ(R::FloorToHundredths(2.999f), 2.99f);
  EXPECT_FLOAT_EQ(R::FloorToHundredths(5.0f), 5.0f);
}

TEST_F(GearOptionRollsTest, MainAndSubValuesComeFromTheirColumnsBounds) {
  // A cell holds "min/max", and equal bounds such as 5/5 leave a single possible result. Row 0
  // answers for E_HP and row 1 for E_ATK, which lacks Ability_Persent on purpose.
  SetChart("Equipment_MainOption", {{{"Ability_Const", "5/5"}, {"Ability_Persent", "1/2"}, {"IsExistOfConst", "tRuE"}},
                                    {{"Ability_Const", "5/5"}, {"IsExistOfConst", "no"}}});
  SetChart("Equipment_SubOption", {{{"Ability_2", "7/7"}, {"Ability_3", "3.14159/3.14159"}, {"SubOptionNum", "0/1/2/3"}},
                                   {{"SubOptionNum", "9/9/9/9"}}});
  std::set<float> percents;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(R::Get_Random_EquipmentMainOptionAbility(EMain::E_HP, true), 5.0f);
    const float v = R::Get_Random_EquipmentMainOptionAbility(EMain::E_HP, false);
    EXPECT_TRUE(v >= 1.0f && v <= 2.0f) << v;
    percents.insert(v);
  }
  // Steps of a hundredth from 1.00 to 2.00 allow 101 values, while whole numbers would allow only
  // two. 200 draws should pass 50 distinct values comfortably.
  EXPECT_GT(percents.size(), 50u);
  EXPECT_EQ(R::Get_Random_EquipmentSubOptionAbility(ESub::E_HP_PERSENT, 2), 7.0f);
  EXPECT_FLOAT_EQ(R::Get_Random_EquipmentSubOptionAbility(ESub::E_HP_PERSENT, 3), 3.14f) << "floored, not rounded";
  EXPECT_TRUE(R::Get_Equipment_MainOption_IsExistOfConst(EMain::E_HP)) << "any letter case";
  EXPECT_FALSE(R::Get_Equipment_MainOption_IsExistOfConst(EMain::E_ATK));
  // The grade picks the entry of "0/1/2/3", so grade 3 reads the fourth one. Reading row 1 would
  // return 9, and grade 4 below runs past the list.
  EXPECT_EQ(R::Get_Equipment_SubOptionNum(3), 3) << "only row 0 counts";

  // A missing range, a missing row and a grade without a count read as 0, logged.
  EXPECT_EQ(R::Get_Random_EquipmentMainOptionAbility(EMain::E_ATK, false), 0.0f);
  EXPECT_EQ(R::Get_Random_EquipmentSubOptionAbility(ESub::E_CRI_DMG, 0), 0.0f);
  EXPECT_EQ(R::Get_Equipment_SubOptionNum(4), 0);
  EXPECT_TRUE(engine::Log::CapturedContains("Equipment_MainOption.Ability_Persent"));
}

TEST_F(GearOptionRollsTest, RelicCodesComeFromTheGradesRunAndRowZeroForAGradeWithout) {
  struct Case {
    int grade;
    std::set<int> codes;
  };
  const Case cases[] = {{0, {1, 2}}, {1, {101}}, {2, {1}}, {3, {301, 302}}, {-1, {1}}, {9, {1}}};
  for (const Case& c : cases) {
    std::set<int> drawn;
    // The sets must match exactly, so the loop has to be long enough to meet every code of a
    // grade, not merely avoid foreign ones.
    for (int i = 0; i < 100; ++i) drawn.insert(R::Get_Relic_RandomCode(c.grade));
    EXPECT_EQ(drawn, c.codes) << "grade " << c.grade;
  }
}

TEST_F(GearOptionRollsTest, RelicAbilitiesAreWholeOnlyForAnExactTrue) {
  std::set<float> whole, lowerCase;
  for (int i = 0; i < 300; ++i) {
    const std::vector<float> values = R::Get_Relic_RandomAbility_Array(1);
    ASSERT_EQ(values.size(), 2u);
    whole.insert(values[0]);
    EXPECT_EQ(values[1], 10.0f);
    const float v = R::Get_Relic_RandomAbility_Array(101).at(0);
    EXPECT_TRUE(v >= 1.0f && v <= 3.0f) << v;
    lowerCase.insert(v);
  }
  EXPECT_EQ(whole, (std::set<float>{1.0f, 2.0f, 3.0f}));
  // Whole draws from 1 to 3 can give three values at most, so a fourth proves decimals.
  EXPECT_GT(lowerCase.size(), 3u) << "\"true\" is not \"TRUE\": decimals";
  EXPECT_EQ(R::Get_Relic_RandomAbility_Array(301), (std::vector<float>{2.5f}));
}

}  // namespace
