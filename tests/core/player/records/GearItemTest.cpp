// Equipment and rune level formulas, the rune slot colour, and relic levelling with its per-level floor.
#include "core/player/records/Equipment.h"
#include "core/player/records/Relic.h"
#include "core/player/records/Rune.h"
#include "core/player/records/RunePage.h"
#include "support/ItemCodeManagerFixture.h"

namespace {

class GearItemTest : public hgtest::EngineTest {};

// Starts from a default record, so Add_Level(level) counts up from zero. The kind of sub option is
// the same throughout because these tests look only at the values.
Equipment MakeEquipment(int level, float mainBase, std::vector<float> subBases) {
  Equipment e;
  e.Set_EquipmentMainOptionAbility(mainBase);
  // One option for each base value keeps the two lists the same length.
  e.Set_E_EquipmentSubOption(std::vector<EquipmentController::eSubOption>(subBases.size(),
                                                                           EquipmentController::eSubOption::E_HP_CONST));
  e.Set_EquipmentSubOptionAbility(subBases);
  e.Add_Level(level);
  return e;
}

TEST_F(GearItemTest, MainValueGrowsFivePercentAtEveryFifthLevel) {
  // The steps add up on the base and do not compound: level 50 has ten of them, 20 * (1 + 10 *
  // 0.05) = 30, where compounding would give about 32.6.
  struct Case {
    int level;
    float value;
  } cases[] = {{0, 20.0f}, {4, 20.0f}, {5, 21.0f}, {9, 21.0f}, {10, 22.0f}, {50, 30.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MakeEquipment(c.level, 20.0f, {}).Get_MainAbility(), c.value) << c.level;
}

TEST_F(GearItemTest, SubValueGrowsOnePercentPerLevelAndFiveAtEveryFifth) {
  // A fifth level gives 5 % in place of its 1 %, not on top of it. Level 5 is 4 + 5 = 9 %, so
  // 10.9; level 10 is 8 + 10 = 18 %, so 11.8.
  struct Case {
    int level;
    float value;
  } cases[] = {{0, 10.0f}, {1, 10.1f}, {4, 10.4f}, {5, 10.9f}, {6, 11.0f}, {7, 11.1f}, {10, 11.8f}};
  for (const Case& c : cases) {
    Equipment e = MakeEquipment(c.level, 0.0f, {10.0f});
    EXPECT_FLOAT_EQ(e.Get_SubAbility(0), c.value) << c.level;
    // This getter takes the base from the caller and applies the same formula at the item's
    // current level.
    EXPECT_FLOAT_EQ(e.Get_Change_SubAbility(10.0f), c.value) << c.level;
  }
  EXPECT_EQ(MakeEquipment(5, 0.0f, {10.0f}).Get_SubAbility(3), 0.0f);  // no such sub option
}

TEST_F(GearItemTest, PreviewGainsCountTheFifthLevelsCrossed) {
  struct Case {
    int level, add;
    float main, sub;  // base 20 for both
  } cases[] = {
      {4, 1, 1.0f, 1.0f},   // crosses 5: main +5 %, sub +5 %
      {5, 1, 0.0f, 0.2f},   // crosses none
      {3, 3, 1.0f, 1.4f},   // (3 - 1 + 5) % of the base
      {0, 10, 2.0f, 3.6f},  // two fifths: (10 - 2 + 10) %
      {7, 0, 0.0f, 0.0f},
      {7, -2, 0.0f, 0.0f},
  };
  // The previews answer the gain alone, not the new total, and leave the level as it was. If the
  // first call moved level 4 to 5, the second would give 0.2 instead of 1.0. Adding zero or fewer
  // levels gains nothing.
  for (const Case& c : cases) {
    Equipment e = MakeEquipment(c.level, 20.0f, {20.0f});
    EXPECT_FLOAT_EQ(e.Get_Add_MainAbility(c.add), c.main) << c.level << "+" << c.add;
    EXPECT_FLOAT_EQ(e.Get_Add_SubAbility(c.add, 0), c.sub) << c.level << "+" << c.add;
  }
}

TEST_F(GearItemTest, ARuneCountsItsMainValueTwiceInASlotOfItsColour) {
  Rune rune;
  rune.Set_E_RuneMainOption(RuneController::eMainOption::E_ATK);
  rune.Set_RuneMainOptionAbility(20.0f);
  // Level 5 brings the main value to 20 * 1.05 = 21. Colour 1 equals the number of the main
  // option, so the value doubles to 42; colour 0 does not match and leaves 21.
  rune.Add_Level(5);
  EXPECT_FLOAT_EQ(rune.Get_MainAbility(1), 42.0f);
  EXPECT_FLOAT_EQ(rune.Get_MainAbility(0), 21.0f);
  EXPECT_EQ(rune.Get_MainOptionToInt(), 1);

  RunePage page("Page 1", 0, {1, 2, 3, 4, 0});
  EXPECT_EQ(page.Get_EquippedRuneNum(), 0);
  EXPECT_EQ(page.Get_SlotColor(4), 0);
  EXPECT_EQ(page.Get_SlotColor(2), 3);
  // The value is the rune put in the slot, and -1 marks the slot as empty. The page has slots 0 to
  // 4, so the call for slot 5 changes nothing and the count stays at 1.
  page.Set_EquipRune(3, 7);
  page.Set_EquipRune(5, 9);  // no such slot
  EXPECT_EQ(page.Get_EquippedRuneNum(), 1);
  page.Set_EquipRune(3, -1);
  EXPECT_EQ(page.Get_EquippedRuneNum(), 0);
}

class RelicTest : public hgtest::ItemCodeManagerTest {
 protected:
  // The charts are in place before the relic is given its code and levels. The increases are one
  // text split by slashes, in the order of the abilities: 0.333 for the first and 0.005 for the
  // second.
  Relic Make(int level, std::vector<float> base) {
    SetChart("Relic_Info", {{{"Code", "5"}}});
    SetChart("Relic_Reinforce", {{{"Increase_Ability", "0.333/0.005"}, {"IsConst", "TRUE"}}});
    Relic relic;
    relic.Set_Code(5);
    relic.Set_Ability(base);
    relic.Add_Level(level);
    return relic;
  }
};

TEST_F(RelicTest, EachLevelAddsTheIncreaseAndFloorsToHundredths) {
  // Each step is floored before the next begins: 1.333 gives 1.33, then 1.663 gives 1.66, then
  // 1.993 gives 1.99. The second ability goes from 1.005 back to 1.00 at each level, while a
  // single floor at the end would give 1.01 at level 2.
  const float expected[] = {1.0f, 1.33f, 1.66f, 1.99f};
  for (int level = 0; level <= 3; ++level)
    EXPECT_FLOAT_EQ(Make(level, {1.0f, 1.0f}).Get_Ability_Array()[0], expected[level]) << level;
  // Flooring after every level keeps an increase below a hundredth from ever counting.
  EXPECT_FLOAT_EQ(Make(2, {1.0f, 1.0f}).Get_Ability_Array()[1], 1.0f);
}

TEST_F(RelicTest, PreviewLevelsFromTheCurrentLevelAndLevelZeroCopiesTheBase) {
  Relic relic = Make(0, {1.0f, 2.0f, 4.0f});  // the chart gives no increase for the third value
  EXPECT_EQ(relic.Get_Ability_Array(), (std::vector<float>{1.0f, 2.0f, 4.0f}));
  EXPECT_FLOAT_EQ(relic.Get_Add_Ability_Array(2)[0], 1.66f);
  // An ability without an increase of its own keeps its base value at any level.
  EXPECT_FLOAT_EQ(relic.Get_Add_Ability_Array(2)[2], 4.0f);
  relic.Add_Level(1);
  // The preview counts on from level 1, so adding 2 gives the level 3 value, 1.99, without
  // changing the relic.
  EXPECT_FLOAT_EQ(relic.Get_Add_Ability_Array(2)[0], 1.99f);
  EXPECT_TRUE(relic.Get_IsAbilityConst());
  EXPECT_EQ(relic.Get_Ability_Origin(9), 0.0f);
}

}  // namespace
