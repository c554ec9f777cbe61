// Lookups of gear, store products, boxes, chart-word parsers and reward strings.
#include <gtest/gtest.h>

#include "core/data/ItemCodeManager.h"
#include "core/data/ItemCodeManagerDetail.h"
#include "support/ItemCodeManagerFixture.h"
#include "core/player/Player.h"

namespace {

using hgtest::ItemCodeManagerTest;
using IC = ItemCodeManager;
using Period = TimeManager::ePeriod;
using BoxType = BoxController::eType;

TEST_F(ItemCodeManagerTest, RewardStringDecoders) {
  struct Case {
    const char* reward;
    bool fixedLevel;
    const char* sprite;
    bool leftTop;
    const char* leftTopText;
    const char* symbol;
    const char* numText;
    int num;
  } cases[] = {
      {"GOLD/12345", false, "Gold", false, "", "", "x12,345", 12345},
      {"RBJ/500", false, "RBJ", false, "", "", "x500", 500},
      {"ENERGYDRINK/1/3", false, "EnergyDrink_1", false, "", "", "x3", 3},
      {"STONE/2/10", false, "ReinforcedStone_2", false, "", "", "x10", 10},
      {"BOXKEY/0/4", false, "BoxKey_0", false, "", "", "x4", 4},
      {"TICKET/RELIC/11/2", false, "Ticket_RELIC_11", false, "", "", "x2", 2},
      // A box without a fixed level: its count is never shown as a level.
      {"BOX/2/3/5", false, "Box_3", false, "", "BoxSymbol_2", "x5", 5},
      {"BOX/2/3/5/1", true, "Box_3", true, "LV.5", "BoxSymbol_2", "x1", 1},
      // Outside the table: no icon, no marks, no amount.
      {"CASTLE/3", false, "", false, "", "", "", 0},
      {"", false, "", false, "", "", "", 0},
      // Malformed known kinds give the same empty answers (and a log line) instead of failing.
      {"GOLD", false, "", false, "", "", "", 0},
      {"GOLD/lots", false, "", false, "", "", "", 0},
      {"TICKET/RELIC/11", false, "", false, "", "", "", 0},
      {"BOX/2/3/5", true, "Box_3", false, "", "BoxSymbol_2", "", 0},
      {"BOX/2", false, "", false, "", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reward);
    EXPECT_EQ(IC::Get_Reward_ItemSprite(c.reward), c.sprite);
    EXPECT_EQ(IC::Get_Reward_Enable_LeftTopText(c.reward, c.fixedLevel), c.leftTop);
    EXPECT_EQ(IC::Get_Reward_LeftTopText(c.reward, c.fixedLevel), c.leftTopText);
    EXPECT_EQ(IC::Get_Reward_Enable_LeftBottomImage(c.reward), std::string(c.symbol) != "");
    EXPECT_EQ(IC::Get_Reward_LeftBottomImage(c.reward), c.symbol);
    EXPECT_EQ(IC::Get_Reward_NumText(c.reward, c.fixedLevel), c.numText);
    EXPECT_EQ(IC::Get_Reward_Num(c.reward, c.fixedLevel), c.num);
  }
}

TEST_F(ItemCodeManagerTest, RewardDecodeReportsWhatIsWrong) {
  IC::stReward ok = IC::Decode_Reward("BOX/4/1/2/3", true);
  EXPECT_TRUE(ok.isSuccess);
  EXPECT_EQ(ok.eKind, IC::eRewardKind::E_BOX);
  EXPECT_TRUE(ok.isFixedLevel);
  EXPECT_EQ(ok.nAmount, 3);

  IC::stReward unknown = IC::Decode_Reward("HAT/1");
  EXPECT_TRUE(unknown.isSuccess);
  EXPECT_EQ(unknown.eKind, IC::eRewardKind::E_NONE);

  IC::stReward shortBox = IC::Decode_Reward("BOX/4/1/2", true);
  EXPECT_FALSE(shortBox.isSuccess);
  EXPECT_EQ(shortBox.sMessage, "a BOX reward needs 5 fields");

  IC::stReward badAmount = IC::Decode_Reward("RBJ/1e3");
  EXPECT_FALSE(badAmount.isSuccess);
  EXPECT_EQ(badAmount.sMessage, "the amount '1e3' is not a whole number");

  IC::Get_Reward_Num("STONE/1");
  EXPECT_TRUE(engine::Log::CapturedContains("a STONE reward needs 3 fields"));
}

TEST_F(ItemCodeManagerTest, DecimalTexts) {
  const std::pair<float, const char*> twoDecimals[] = {
      {12.5f, "12.5"}, {3.0f, "3"}, {0.125f, "0.13"}, {1.005f, "1.01"}, {12.345f, "12.35"},
      {0.333f, "0.33"}, {9.999f, "10"}, {-2.5f, "-2.5"}, {-0.001f, "0"}, {0.0f, "0"}};
  for (auto [value, text] : twoDecimals) EXPECT_EQ(itemcode_detail::TwoDecimalText(value), text) << value;
  const std::pair<float, const char*> shortest[] = {{5.0f, "5"}, {0.5f, "0.5"}, {0.1f, "0.1"}, {1000000.0f, "1000000"}};
  for (auto [value, text] : shortest) EXPECT_EQ(itemcode_detail::ShortestText(value), text) << value;
}

TEST_F(ItemCodeManagerTest, RelicLookups) {
  SetChart("Relic_Info", {{{"Code", "100"}, {"Ability_Min", "1/2"}, {"Name_Eng", "Horn"}, {"Exp_Eng", "+{0}% and +{1}"}},
                          {{"Code", "07"}, {"Ability_Min", "1"}, {"Name_Eng", "Shell"}, {"Exp_Eng", "{0}"}},
                          {{"Code", "8"}, {"Ability_Min", "1/1/1/1"}, {"Exp_Eng", "{0}{1}{2}{3}"}}});
  SetChart("Relic_Reinforce", {{{"Increase_Ability", "0.5/0.25"}, {"IsConst", "FALSE"}},
                               {{"Increase_Ability", "0.333"}, {"IsConst", "TRUE"}}});
  EXPECT_EQ(IC::Get_Relic_CodeToIndex(7), 1);  // compared as numbers
  EXPECT_EQ(IC::Get_Relic_CodeToIndex(55), 0);
  EXPECT_EQ(IC::Get_Relic_IndexToCode(1), 7);
  EXPECT_EQ(IC::Get_Relic_Name(7), "Shell");
  EXPECT_EQ(IC::Get_Relic_Ability_Num(100), 2);
  EXPECT_EQ(IC::Get_Relic_AddAbility(100), (std::vector<float>{0.5f, 0.25f}));
  EXPECT_FALSE(IC::Get_Relic_IsAbilityConst(100));
  EXPECT_TRUE(IC::Get_Relic_IsAbilityConst(7));

  EXPECT_EQ(IC::Get_Relic_Explanation(100, {12.5f, 3.0f}, false), "+12.5% and +3");
  EXPECT_EQ(IC::Get_Relic_Explanation(100, {12.5f, 3.0f}, true),
            "+<color=#10ff10>12.5</color>% and +<color=#10ff10>3</color>");
  EXPECT_EQ(IC::Get_Relic_Explanation(100, {1.256f}, false), "+1.26% and +0");  // a missing value reads 0
  EXPECT_EQ(IC::Get_Relic_Explanation(8, {1, 2, 3, 4}, false), "");         // four abilities
}

TEST_F(ItemCodeManagerTest, RuneNames) {
  SetChart("Rune_MainOption", {{{"Name_Eng", "Vigour"}}, {{"Name_Eng", "Fury"}}});
  EXPECT_EQ(IC::Get_RuneName(RuneController::eMainOption::E_ATK), "Fury");
  EXPECT_EQ(IC::Get_RuneName(RuneController::eMainOption::E_CRI_PROB), "");
}

TEST_F(ItemCodeManagerTest, StoreProductsAreSearchedInChartOrder) {
  SetChart("Store_Normal", {{{"UUID", "1"}, {"Period", "DAILY"}, {"Purchase_Count", "3"}},
                            {{"UUID", "5"}, {"Period", "WEEKLY"}, {"Purchase_Count", "1"}}});
  SetChart("Store_Package", {{{"UUID", "5"}, {"Period", "MONTHLY"}, {"Purchase_Count", "9"}, {"Name_Eng", "Dup"}},
                             {{"UUID", "1000"}, {"Period", "TWOWEEK"}, {"Purchase_Count", "2"}, {"Name_Eng", "Starter"}}});
  SetChart("Store_Subscribe", {{{"UUID", "2000"}, {"Period", "bogus"}, {"Purchase_Count", "1"}}});

  EXPECT_EQ(IC::Get_Store_PeriodOfUUID(5), Period::E_WEEKLY);  // the normal store wins
  EXPECT_EQ(IC::Get_Store_Purchase_Count(5), 1);
  EXPECT_EQ(IC::Get_Store_PeriodOfUUID(1000), Period::E_TWO_WEEK);
  EXPECT_EQ(IC::Get_Store_PeriodOfUUID(2000), Period::E_NONE);
  EXPECT_EQ(IC::Get_Store_PeriodOfUUID(4), Period::E_NONE);
  EXPECT_EQ(IC::Get_Store_Purchase_Count(4), 0);
  EXPECT_EQ(IC::Get_Store_ItemName_Package(1000), "Starter");
  EXPECT_EQ(IC::Get_Store_ItemName_Package(5), "Dup");
  EXPECT_EQ(IC::Get_Store_ItemName_Package(1), "");

  const std::pair<const char*, Period> words[] = {{"NONE", Period::E_NONE},       {"ONCE", Period::E_ONCE},
                                                  {"DAILY", Period::E_DAILY},     {"WEEKLY", Period::E_WEEKLY},
                                                  {"TWOWEEK", Period::E_TWO_WEEK}, {"MONTHLY", Period::E_MONTHLY},
                                                  {"daily", Period::E_NONE},      {"", Period::E_NONE}};
  for (auto [word, period] : words) EXPECT_EQ(IC::Get_Store_StringToPeriod(word), period) << word;

  const std::pair<int, int> subscriptions[] = {{2000, 100}, {2001, 200}, {2002, 400}, {2003, 0}, {1, 0}};
  for (auto [code, rbj] : subscriptions) EXPECT_EQ(IC::Get_Store_Subscribe_Attendance_AddRBJ(code), rbj);
}

TEST_F(ItemCodeManagerTest, StoreExpiryDates) {
  struct Case {
    Period period;
    const char* from;
    const char* to;
  } cases[] = {
      {Period::E_DAILY, "2024-02-28 10:30:00", "2024-02-29 10:30:00"},
      {Period::E_WEEKLY, "2024-12-28 00:00:00", "2025-01-04 00:00:00"},
      {Period::E_TWO_WEEK, "2024-03-01 23:59:59", "2024-03-15 23:59:59"},
      {Period::E_MONTHLY, "2023-02-01 00:00:00", "2023-03-01 00:00:00"},
      {Period::E_NONE, "2024-05-05 05:05:05", "2024-05-05 05:05:05"},
      {Period::E_ONCE, "2024-05-05 05:05:05", "2024-05-05 05:05:05"},
      {Period::E_DAILY, "2024-05-05T05:05:05Z", "2024-05-06 05:05:05"},  // read back in the stored form
      {Period::E_DAILY, "not a date", "not a date"},                     // given back, logged
  };
  for (const Case& c : cases) EXPECT_EQ(IC::Get_Store_ExpirationDate(c.period, c.from), c.to) << c.from;
  EXPECT_TRUE(engine::Log::CapturedContains("'not a date' is not a date-time"));
}

TEST_F(ItemCodeManagerTest, BoxOdds) {
  SetChart("Box_Info", {{{"Probability", "70/25/5"}}, {{"Probability", "50//10/x"}}});
  EXPECT_EQ(IC::Get_Box_Probability_ItemGrade_Array(0), (std::vector<float>{70, 25, 5}));
  EXPECT_EQ(IC::Get_Box_Probability_ItemGrade_Array(1), (std::vector<float>{50, 0, 10, 0}));
  EXPECT_TRUE(IC::Get_Box_Probability_ItemGrade_Array(9).empty());

  EXPECT_EQ(IC::Get_Box_Probability_ItemType_Array(BoxType::SUPPLY), (std::vector<float>{24.6f, 24.6f, 24.6f, 24.6f, 1.6f}));
  EXPECT_EQ(IC::Get_Box_Probability_ItemType_Array(BoxType::RELIC), (std::vector<float>{0, 0, 100, 0, 0}));
  EXPECT_EQ(IC::Get_Box_Probability_ItemType_Array(static_cast<BoxType>(9)), (std::vector<float>(5, 0.0f)));
}

TEST_F(ItemCodeManagerTest, FixedTablesAndWordParsers) {
  const std::pair<int, int> drinks[] = {{-1, 0}, {0, 30}, {1, 60}, {2, 120}, {3, 0}};
  for (auto [type, stamina] : drinks) EXPECT_EQ(IC::Get_EnergyDrink_Fill_Num(type), stamina) << type;
  const std::pair<int, const char*> tickets[] = {{0, "CARD"}, {1, "EQUIPMENT"}, {2, "RELIC"}, {3, "RUNE"}, {4, "CARD"}};
  for (auto [code, word] : tickets) EXPECT_EQ(IC::Get_Ticket_CodeToString(code), word);

  using Stone = Player::eReinforceStone;
  EXPECT_EQ(IC::Get_ReinforceStone_StringToEnum("RUNE"), Stone::E_RUNE);
  EXPECT_EQ(IC::Get_ReinforceStone_StringToEnum("RELIC"), Stone::E_RELIC);
  EXPECT_EQ(IC::Get_ReinforceStone_StringToEnum("CARD"), Stone::E_EQUIPMENTS);

  using Target = SynergyController::eTarget;
  using Class = AI_Base::eClassType;
  const std::pair<const char*, Target> targets[] = {{"OTHER", Target::E_OTHER},       {"ALL", Target::E_ALL_CLASS},
                                                    {"DEFENDER", Target::E_DEFENDER}, {"ATTACKER", Target::E_ATTACKER},
                                                    {"SUPPORTER", Target::E_SUPPORTER}, {"BOSS", Target::E_OTHER}};
  for (auto [word, target] : targets) EXPECT_EQ(IC::Get_Synergy_StringToTarget(word), target) << word;
  EXPECT_EQ(IC::Get_Synergy_EnumClassToEnumTarget(Class::E_SUPPORT), Target::E_SUPPORTER);
  EXPECT_EQ(IC::Get_Synergy_EnumClassToEnumTarget(Class::E_ATTACKER), Target::E_ATTACKER);
  EXPECT_EQ(IC::Get_Synergy_EnumClassToEnumTarget(Class::E_BOSS), Target::E_DEFENDER);
  EXPECT_EQ(IC::Get_Synergy_EnumTargetToEnumClass(Target::E_SUPPORTER), Class::E_SUPPORT);
  EXPECT_EQ(IC::Get_Synergy_EnumTargetToEnumClass(Target::E_ALL_CLASS), Class::E_DEFENDER);

  using QPeriod = QuestController::ePeriod;
  EXPECT_EQ(IC::Get_Quest_StringToPeriod("WEEKLY"), QPeriod::E_WEEKLY);
  EXPECT_EQ(IC::Get_Quest_StringToPeriod("MONTHLY"), QPeriod::E_MONTHLY);
  EXPECT_EQ(IC::Get_Quest_StringToPeriod("YEARLY"), QPeriod::E_DAILY);
  EXPECT_EQ(IC::Get_Quest_PeriodToInt(QPeriod::E_DAILY), 1);
  EXPECT_EQ(IC::Get_Quest_PeriodToInt(QPeriod::E_WEEKLY), 7);
  EXPECT_EQ(IC::Get_Quest_PeriodToInt(QPeriod::E_MONTHLY), 28);
  EXPECT_EQ(IC::Get_Achievement_StringToType("BATTLE"), QuestController::eAchievementType::E_BATTLE);
  EXPECT_EQ(IC::Get_Achievement_StringToType("battle"), QuestController::eAchievementType::E_NORMAL);

  SetChart("Synergy_Info", {{{"Code", "3"}}, {{"Code", "10"}}});
  SetChart("Achievement_Info", {{{"Code", "0"}, {"Max", "5"}}, {{"Code", "12"}, {"Max", "20"}}});
  EXPECT_EQ(IC::Get_Synergy_CodeToIndex(10), 1);
  EXPECT_EQ(IC::Get_Synergy_CodeToIndex(4), 0);
  EXPECT_EQ(IC::Get_Achievement_CodeToIndex(12), 1);
  EXPECT_EQ(IC::Get_Achievement_MaxLevel(12), 20);
  EXPECT_EQ(IC::Get_Achievement_MaxLevel(99), 5);  // row 0
}

// ---- Boxes and storage, against the player's records ----

class ItemCodeManagerPlayerTest : public ItemCodeManagerTest {
 protected:
  /// Main stages with the given sub-stage counts; clears[i] is the clear count of stage i's last sub stage.
  static void SetStages(const std::vector<int>& subStages, const std::vector<int>& clears) {
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    for (int n : subStages) chart["rows"].push_back({{"StageNum", {{"S", std::to_string(n)}}}});
    ChartManager::Instance().SetChart("Stage_Info", chart);
    for (size_t i = 0; i < clears.size(); ++i) {
      Stage_Info info;
      info.Set_Stage(static_cast<int>(i));
      std::vector<int> counts(static_cast<size_t>(subStages[i]), 1);
      counts.back() = clears[i];
      info.Set_ClearCount_Array(counts);
      Player::Instance().Add_StageInfo(info);
    }
  }
  static void SetBoxLevels(const std::vector<std::string>& levels) {
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    for (const std::string& level : levels) chart["rows"].push_back({{"Level", {{"S", level}}}});
    ChartManager::Instance().SetChart("Box_Info", chart);
  }
  /// Adds that many more items of the family under fresh ids.
  static void Hold(BoxType family, int count) {
    Player& player = Player::Instance();
    for (int n = 0; n < count; ++n) {
      const int i = player.Get_PossessionEquipmentNum() + player.Get_PossessionRelic_Num() + player.Get_PossessionRuneNum();
      if (family == BoxType::EQUIPMENT) {
        Equipment item;
        item.Set_UUID(i);
        player.Add_Equipment(item);
      } else if (family == BoxType::RELIC) {
        Relic item;
        item.Set_UUID(i);
        player.Add_Relic(item);
      } else {
        Rune item;
        item.Set_UUID(i);
        player.Add_Rune(item);
      }
    }
  }
};

TEST_F(ItemCodeManagerPlayerTest, BoxLevelCountsClearedStagesInOrder) {
  SetBoxLevels({"0", "1", "2", "3", "", "5"});
  SetStages({3, 2, 4, 1}, {1, 2, 0, 1});
  EXPECT_EQ(IC::Get_Box_LevelOfDefenseStage(), 2);  // stage 2's last sub stage stops the count
}

TEST_F(ItemCodeManagerPlayerTest, BoxLevelIsZeroWhenTheFirstStageIsUncleared) {
  SetBoxLevels({"0", "1", "2", "3"});
  SetStages({2, 2, 2}, {0, 5, 5});
  EXPECT_EQ(IC::Get_Box_LevelOfDefenseStage(), 0);
}

TEST_F(ItemCodeManagerPlayerTest, BoxLevelCapNeverPassesTheLastLevelRow) {
  SetStages({1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1});
  SetBoxLevels({"0", "1", "", "3"});
  EXPECT_EQ(IC::Get_Box_LevelOfDefenseStage(), 1);  // the last of the leading level rows
  SetBoxLevels({"0", "1", "2"});
  EXPECT_EQ(IC::Get_Box_LevelOfDefenseStage(), 2);  // every row has a level: the last row, not the count
  SetBoxLevels({"", "1"});
  EXPECT_EQ(IC::Get_Box_LevelOfDefenseStage(), 0);
  SetBoxLevels({});
  EXPECT_EQ(IC::Get_Box_LevelOfDefenseStage(), 0);
}

TEST_F(ItemCodeManagerPlayerTest, StorageChecksAndNotices) {
  SetText(55, "storage is full");
  SetText(151, "Equipment");
  SetText(152, "Relic");
  SetText(153, "Rune");
  IC::Set_GearStorageCapacity([](BoxType family) { return family == BoxType::RUNE ? 12 : 10; });

  Hold(BoxType::EQUIPMENT, 2);  // 2 + 8 <= 10: room
  Hold(BoxType::RELIC, 2);
  Hold(BoxType::RUNE, 4);  // 4 + 8 <= 12: room
  for (BoxType type : {BoxType::SUPPLY, BoxType::CARD, BoxType::EQUIPMENT, BoxType::RELIC, BoxType::RUNE})
    EXPECT_TRUE(IC::Check_Box_Storage(type)) << static_cast<int>(type);
  EXPECT_EQ(IC::Get_Box_MaxStorage_Notice(BoxType::SUPPLY), "");
  EXPECT_EQ(IC::Get_Box_MaxStorage_Notice(BoxType::RELIC), "Relic storage is full");  // named whether full or not
  EXPECT_EQ(IC::Get_Box_MaxStorage_Notice(BoxType::CARD), "");

  Hold(BoxType::RUNE, 5);  // 5 + 8 > 12
  EXPECT_FALSE(IC::Check_Box_Storage(BoxType::RUNE));
  EXPECT_FALSE(IC::Check_Box_Storage(BoxType::SUPPLY));
  EXPECT_TRUE(IC::Check_Box_Storage(BoxType::EQUIPMENT));
  EXPECT_TRUE(IC::Check_Box_Storage(BoxType::CARD));

  Hold(BoxType::EQUIPMENT, 3);
  Hold(BoxType::RELIC, 3);
  EXPECT_EQ(IC::Get_Box_MaxStorage_Notice(BoxType::SUPPLY), "Rune storage is full");  // rune wins
  IC::Set_GearStorageCapacity([](BoxType family) { return family == BoxType::RUNE ? 100 : 10; });
  EXPECT_EQ(IC::Get_Box_MaxStorage_Notice(BoxType::SUPPLY), "Relic storage is full");

  IC::Set_GearStorageCapacity(nullptr);
  EXPECT_EQ(IC::Get_GearStorageCapacity(BoxType::EQUIPMENT), 200);
  EXPECT_TRUE(IC::Check_Box_Storage(BoxType::SUPPLY));
}

}  // namespace
