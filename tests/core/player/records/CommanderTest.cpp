// Commander level and experience cap, characteristics and start cards; stage records' defaults and the
// arrays their setters create.
#include "core/player/records/Commander.h"
#include "core/player/records/Stage_Info.h"
#include "support/ItemCodeManagerFixture.h"

namespace {

// The charts are set up before each test because Get_Level and the cap on experience both work
// from the Commander_Level rows.
class CommanderTest : public hgtest::ItemCodeManagerTest {
 protected:
  void SetUp() override {
    ItemCodeManagerTest::SetUp();
    // Row 0 needs 5, every later row 10: the top level 30 begins at 5 + 29 * 10 = 295.
    nlohmann::json chart = {{"rows", nlohmann::json::array()}};
    // Numbers are stored as text inside an "S" wrapper. There are 35 rows, more than the top
    // level, so the stop at 30 is a real limit and not the chart running out: without it, 10000
    // would pass all 345 points and reach 35.
    for (int i = 0; i < 35; ++i) chart["rows"].push_back({{"Need_Exp", {{"S", i == 0 ? "5" : "10"}}}});
    ChartManager::Instance().SetChart("Commander_Level", chart);
  }
  // Builds a commander with no experience, ten empty start cards and no characteristic map at all,
  // which is not the same as an empty map.
  static Commander Bought(int code) {
    Commander c;
    c.Init(code, 0, 0, 0, std::nullopt, std::vector<int>(10, -1));
    return c;
  }
};

TEST_F(CommanderTest, LevelCountsRowsWithinTheExperienceAndStopsAtThirty) {
  // The values sit on both sides of a threshold: row 1 is complete at 5, row 2 at 5 + 10 = 15, so
  // 14 still counts as level 1.
  struct Case {
    int exp, level;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {14, 1}, {15, 2}, {294, 29}, {295, 30}, {10000, 30}};
  for (const Case& c : cases) {
    Commander commander = Bought(0);
    // The field is written directly to get past the cap in Add_Exp, so that Get_Level has to stop
    // at 30 by itself.
    commander.m_nExp = c.exp;
    EXPECT_EQ(commander.Get_Level(), c.level) << "exp " << c.exp;
  }
}

TEST_F(CommanderTest, ExperiencePastTheTopStopsAtTheTopThreshold) {
  Commander commander = Bought(1);
  commander.Add_Exp(290);
  EXPECT_EQ(commander.Get_Exp(), 290);
  // 290 + 500 would be 790; the sum is cut to 295, where level 30 begins, and is neither refused
  // nor kept in full.
  commander.Add_Exp(500);
  EXPECT_EQ(commander.Get_Exp(), 295);
  EXPECT_EQ(commander.Get_Level(), 30);
}

TEST_F(CommanderTest, CharacteristicsAnswerMinusOneAndSaveAsNullUntilChosen) {
  Commander commander = Bought(0);
  EXPECT_EQ(commander.Get_Characteristic(5), -1);
  EXPECT_EQ(commander.Get_Dic_Characteristic(), nullptr);
  // Without a map the saved form is one element holding the text null, not an empty list.
  EXPECT_EQ(commander.Get_Characteristics_ToStringArray(), std::vector<std::string>{"null"});
  commander.Set_Characteristic(10, 1);
  commander.Set_Characteristic(5, 2);
  // Setting the same key again replaces its value, and 0 is a real choice, distinct from the -1 of
  // an unset key. The saved list comes out in numeric key order, 5 before 10, although 10 was set
  // first.
  commander.Set_Characteristic(10, 0);
  EXPECT_EQ(commander.Get_Characteristic(10), 0);
  EXPECT_EQ(commander.Get_Characteristic(15), -1);
  EXPECT_EQ(commander.Get_Characteristics_ToStringArray(), (std::vector<std::string>{"5/2", "10/0"}));
}

TEST_F(CommanderTest, StartCardsAreTenEmptySlotsWhenNeverSet) {
  Commander commander;
  EXPECT_EQ(commander.Get_StartCard(3), -1);
  EXPECT_EQ(commander.Get_StartCard_Array(), std::vector<int>(10, -1));
  commander.Set_StartCard(2, 1001);
  commander.Set_StartCard(10, 1002);  // no such slot
  EXPECT_EQ(commander.Get_StartCard(2), 1001);
  EXPECT_EQ(commander.Get_StartCard(-1), -1);

  std::vector<int> cards(10, -1);
  Commander loaded;
  loaded.Init(2, 40, 1, 0, Commander::CharacteristicMap{{5, 1}}, cards);
  cards[0] = 7;  // the commander keeps its own copy
  EXPECT_EQ(loaded.Get_StartCard(0), -1);
  EXPECT_EQ(loaded.Get_Characteristic(5), 1);
}

TEST_F(CommanderTest, StageRecordsDefaultToNoBestTimeAndSettersCreateTheirArrays) {
  SetChart("Stage_Info", {{{"StageNum", "3"}}, {{"StageNum", "4"}}});
  Stage_Info stage;
  stage.Set_Stage(1);
  // The default is the largest int, so a real time always compares as better.
  for (int sub = 0; sub < 4; ++sub) EXPECT_EQ(stage.Get_Best_PlayTime(sub), 2147483647);
  stage.Add_ClearCount(0, 1);  // adders do not create arrays
  EXPECT_TRUE(stage.Get_ClearCount_Array().empty());

  // Setting one slot creates the whole array, with the other slots at their default.
  stage.Set_Best_PlayTime(2, 95);
  EXPECT_EQ(stage.Get_Best_PlayTime_Array(), (std::vector<int>{2147483647, 2147483647, 95, 2147483647}));
  stage.Set_ClearCount(0, 1);
  // The array now exists, so the adder takes effect: 1 + 2 = 3. Index 9 lies outside it and is
  // ignored.
  stage.Add_ClearCount(0, 2);
  stage.Add_ClearCount(9, 2);
  EXPECT_EQ(stage.Get_ClearCount_Array(), (std::vector<int>{3, 0, 0, 0}));
  stage.Set_IsClearReward(1, true);
  EXPECT_EQ(stage.Get_IsClearReward_Array(), (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(stage.Get_IsClearReward(5));
}

}  // namespace
