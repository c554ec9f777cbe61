// The option texts every gear panel shows: values with at most three decimals and no trailing zeros,
// names and marks from the option charts, and the experience tables.
#include <gtest/gtest.h>

#include "core/data/ChartCell.h"
#include "lobby/gear/GearOptionText.h"
#include "lobby/gear/GearSceneFixture.h"

namespace {

using hgtest::GearSceneTest;
// Pins the number formatting on plain floats first, then reads names, marks and experience needs
// through the three controllers once the lobby is open. Some expectations are fixed strings and
// numbers, while others are read from the chart itself and so follow its values.
class GearOptionTextTest : public GearSceneTest {};

TEST(GearOptionValueTest, ValuesDropTrailingZerosAndKeepAtMostThreeDecimals) {
  struct Case {
    float value;
    const char* text;
  } cases[] = {{10.4f, "10.4"}, {5.0f, "5"}, {0.125f, "0.125"}, {3.14159f, "3.142"}, {0.0f, "0"}, {120.5f, "120.5"}};
  // The third decimal is rounded, not cut: 3.14159 gives 3.142. Rounding also hides that 10.4f is
  // stored slightly below 10.4.
  for (const Case& c : cases) EXPECT_EQ(gear_text::Value(c.value), c.text) << c.value;
  EXPECT_EQ(gear_text::OptionLine("Attack", 7.5f, "%"), "Attack + 7.5%");
}

TEST_F(GearOptionTextTest, NamesMarksAndExperienceComeFromTheFamiliesCharts) {
  OpenLobby();
  EXPECT_EQ(Equipments().Get_MainOptionAbilityName(1), "Attack");
  EXPECT_EQ(Equipments().Get_SubOptionAbilityName(0), "HP");
  EXPECT_EQ(Equipments().Get_SubOptionMark(0), "%");
  EXPECT_EQ(Equipments().Get_SubOptionMark(1), "") << "a flat sub option has no mark";
  EXPECT_EQ(Runes().Get_MainOptionAbilityName(1), "Attack");
  EXPECT_EQ(Runes().Get_RuneName(RuneController::eMainOption::E_ATK), "Rune of Might");
  EXPECT_EQ(Runes().Get_SubOptionMark(0), "%");
  EXPECT_EQ(EquipmentController::Get_NeedExp(1), 109);
  // The level is used directly as the row index, so level 49, the last step before the cap of 50,
  // reads row 49.
  auto needExp = [](const char* chart, int level) {
    return ChartCell::Int(ChartManager::Instance().GetChart(chart), level, "Need_Exp");
  };
  EXPECT_EQ(RuneController::Get_NeedExp(0), needExp("Rune_Reinforce", 0));
  EXPECT_EQ(RelicController::Get_NeedExp(49), needExp("Relic_Reinforce", 49));
  EXPECT_GT(RelicController::Get_NeedExp(49), 0);
  EXPECT_EQ(RuneController::Get_RunePageSlotNum(), 5);
}

}  // namespace
