// Gear values as the lookups feed them: the level formulas at their edge levels, and relic values
// levelled with the per-level increases read from the reinforce chart.
#include <gtest/gtest.h>

#include "core/data/ItemCodeManager.h"
#include "support/ItemCodeManagerFixture.h"
#include "core/player/records/Equipment.h"
#include "core/player/records/Relic.h"
#include "core/player/records/Rune.h"

namespace {

using hgtest::ItemCodeManagerTest;

TEST_F(ItemCodeManagerTest, GearOptionFormulasAtTheirEdgeLevels) {
  struct Case {
    int level;
    float main;  // base 100
    float sub;   // base 10
  } cases[] = {{-1, 100.0f, 10.0f}, {0, 100.0f, 10.0f}, {4, 100.0f, 10.4f},  {5, 105.0f, 10.9f},
               {6, 105.0f, 11.0f},  {7, 105.0f, 11.1f}, {9, 105.0f, 11.3f}, {10, 110.0f, 11.8f}};
  for (const Case& c : cases) {
    Equipment item;
    item.Set_EquipmentMainOptionAbility(100.0f);
    item.Set_EquipmentSubOptionAbility({10.0f});
    item.Add_Level(c.level);
    EXPECT_FLOAT_EQ(item.Get_MainAbility(), c.main) << c.level;
    EXPECT_FLOAT_EQ(item.Get_SubAbility(0), c.sub) << c.level;
  }

  Equipment item;
  item.Set_EquipmentMainOptionAbility(100.0f);
  item.Set_EquipmentSubOptionAbility({10.0f});
  item.Add_Level(4);
  EXPECT_FLOAT_EQ(item.Get_Add_MainAbility(1), 5.0f);
  EXPECT_FLOAT_EQ(item.Get_Add_MainAbility(0), 0.0f);
  item.Add_Level(1);
  EXPECT_FLOAT_EQ(item.Get_Add_MainAbility(1), 0.0f);
  item.Add_Level(-2);  // level 3: three more levels cross level 5 once
  EXPECT_FLOAT_EQ(item.Get_Add_SubAbility(3, 0), 0.7f);

  Rune rune;
  rune.Set_E_RuneMainOption(RuneController::eMainOption::E_ATK);
  rune.Set_RuneMainOptionAbility(20.0f);
  rune.Add_Level(5);
  EXPECT_FLOAT_EQ(rune.Get_MainAbility(static_cast<int>(RuneController::eMainOption::E_ATK)), 42.0f);
  EXPECT_FLOAT_EQ(rune.Get_MainAbility(static_cast<int>(RuneController::eMainOption::E_HP)), 21.0f);
}

TEST_F(ItemCodeManagerTest, RelicValuesAreFlooredToHundredthsAtEveryLevel) {
  SetChart("Relic_Info", {{{"Code", "0"}, {"Ability_Min", "1/1"}}, {{"Code", "4"}, {"Ability_Min", "1/1"}}});
  SetChart("Relic_Reinforce", {{{"Increase_Ability", "9/9"}}, {{"Increase_Ability", "0.333/0.1"}, {"IsConst", "TRUE"}}});
  Relic relic;
  relic.Set_Code(4);
  relic.Set_Ability(std::vector<float>{1.0f, 0.07f});
  EXPECT_EQ(relic.Get_Ability_Array(), (std::vector<float>{1.0f, 0.07f}));  // level 0: the base values
  // In single precision 0.27 + 0.1 lands just below 0.37, so the floor of that level drops to 0.36.
  const float expected[][2] = {{1.33f, 0.17f}, {1.66f, 0.27f}, {1.99f, 0.36f}};
  for (const auto& e : expected) {
    relic.Add_Level(1);
    std::vector<float> values = relic.Get_Ability_Array();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[0], e[0]) << relic.Get_Level();
    EXPECT_FLOAT_EQ(values[1], e[1]) << relic.Get_Level();
  }
  EXPECT_FLOAT_EQ(relic.Get_Add_Ability_Array(1)[0], 2.32f);
}

}  // namespace
