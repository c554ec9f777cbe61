// Achievements in the quest window: the level's target and the surplus carried over a claim, the extra
// that grows with the level, the finished state and progress fed during the battle tutorial.
#include <gtest/gtest.h>

#include "lobby/root/LobbyGetItemObject.h"
#include "social/QuestWindowFixture.h"
#include "support/ItemCodeManagerFixture.h"
#include "support/PlayerFixture.h"

namespace {

// Runs on a small chart of its own, so that targets and rewards can be worked out by hand. Each
// test starts with the window open on the achievement tab.
class AchievementTest : public hgtest::QuestWindowTest {
 protected:
  void SetUp() override {
    QuestWindowTest::SetUp();
    // The target is Base plus Increase times the level: code 0 asks for 10, 15, 20, code 1 for 10
    // at every level, and code 100 for 2, then 3. Code 100 is of the other type and sits on the
    // second tab.
    OpenWith(hgtest::MakeChart(
        {{{"Code", "0"}, {"Type", "NORMAL"}, {"Reward", "GOLD/100"}, {"Increase_Reward", "50"}, {"Base", "10"},
          {"Increase", "5"}, {"Max", "3"}},
         {{"Code", "1"}, {"Type", "NORMAL"}, {"Reward", "RBJ/30"}, {"Increase_Reward", "0"}, {"Base", "10"},
          {"Increase", "0"}, {"Max", "5"}},
         {{"Code", "100"}, {"Type", "BATTLE"}, {"Reward", "BOXKEY/1/1"}, {"Increase_Reward", "7"}, {"Base", "2"},
          {"Increase", "1"}, {"Max", "2"}}}));
    Click(kQuestButton);
    Press(Window()->m_arrTabButton[QuestController::kAchievementTab]);
  }
  // The row must be on the shown tab. Reopening the window redraws the rows, so the checks after a
  // claim read fresh texts.
  void Claim(int code) {
    Press(AchievementRow(code)->m_getButton);
    UtilManager::Instance().Jump_FinalEscape();  // the popup, then the window
    Click(kQuestButton);
  }
  static Achievement_Info& Record(int code) { return *P().Find_Achievement(code); }
};

TEST_F(AchievementTest, AClaimCarriesTheSurplusOverAndMovesUpOneLevel) {
  P().Add_Achievement_Progress(0, 23);  // target 10 at level 0
  P().Add_Achievement_Progress(1, 25);  // target 10 at every level
  EXPECT_EQ(Achievements()->Get_AlarmCount(0), 2);

  Claim(0);
  // 23 - 10 leaves 13, short of the next target of 15.
  EXPECT_EQ(Record(0).Get_Progress(), 13);
  EXPECT_EQ(Record(0).Get_Level(), 1);
  EXPECT_EQ(AchievementRow(0)->m_progressText->text, "13 / 15");
  EXPECT_FALSE(AchievementRow(0)->Get_IsClaimable());
  EXPECT_EQ(Achievements()->Get_AlarmCount(0), 1);

  Claim(1);
  // 25 - 10 leaves 15, which meets the unchanged target of 10, so the row can be claimed again at
  // once.
  EXPECT_EQ(Record(1).Get_Progress(), 15);
  EXPECT_EQ(Record(1).Get_Level(), 1);
  EXPECT_TRUE(AchievementRow(1)->Get_IsClaimable());
  EXPECT_EQ(Achievements()->Get_AlarmCount(0), 1);  // counted again at the redraw
  EXPECT_TRUE(ButtonDot());
  EXPECT_EQ(link_.saves.back(), "SaveTime/Money/Quest");
}

TEST_F(AchievementTest, TheExtraGrowsWithTheLevelForGoldAndRainbowJellyOnly) {
  EXPECT_EQ(AchievementRow(0)->m_numText->text, "x100");
  Record(0).Set_Level(2);
  // Exactly the target at level 2: 10 + 2 * 5 = 20. The reward there is 100 + 2 * 50 = 200.
  Record(0).Set_Progress(20);
  // The setters write the record alone, so the row's text has to be refreshed by hand.
  AchievementRow(0)->Refresh_Reward_Text();
  Achievements()->Refresh();
  EXPECT_EQ(AchievementRow(0)->m_numText->text, "x200");
  Claim(0);
  EXPECT_EQ(P().Get_Gold(), 200);
  ASSERT_EQ(Popup()->Get_Num(), 1);
  EXPECT_EQ(Popup()->Get_Rows()[0]->m_nameText->text, "200");

  Press(Achievements()->m_arrTabButton[1]);
  Record(100).Set_Level(1);
  P().Add_Achievement_Progress(100, 3);
  AchievementRow(100)->Refresh_Reward_Text();
  // If the extra applied to box keys, level 1 would give 1 + 7 = 8.
  EXPECT_EQ(AchievementRow(100)->m_numText->text, "x1");
  Press(Achievements()->m_arrTabButton[1]);
  Claim(100);
  EXPECT_EQ(P().Get_BoxKey(1), 1);
}

TEST_F(AchievementTest, TheLastLevelShowsMaxAndTakesNoMoreProgress) {
  Press(Achievements()->m_arrTabButton[1]);
  Record(100).Set_Level(1);
  // 3 is the whole target at level 1, so the claim reaches Max, 2, with no surplus.
  P().Add_Achievement_Progress(100, 3);
  Claim(100);
  Press(Achievements()->m_arrTabButton[1]);
  AchievementObject* row = AchievementRow(100);
  EXPECT_EQ(Record(100).Get_Level(), 2);
  EXPECT_EQ(row->m_progressText->text, "MAX");
  EXPECT_EQ(row->m_progressBar->fillAmount(), 1.0f);
  EXPECT_TRUE(Shown(row->m_checkObj));
  EXPECT_FALSE(row->m_getButton->interactable);
  // The return value is the progress taken, 0 once the level has reached Max.
  EXPECT_EQ(P().Add_Achievement_Progress(100, 5), 0);
  EXPECT_EQ(Record(100).Get_Progress(), 0);
}

TEST_F(AchievementTest, ProgressFedDuringTheBattleTutorialIsIgnored) {
  engine::Object::Create("Tutorial")->AddComponent<hgtest::RunningTutorial>();
  // 50 would pass the target of 10 and light the dot if it counted.
  EXPECT_EQ(P().Add_Achievement_Progress(0, 50), 0);
  EXPECT_EQ(P().Add_Quest_Progress(1, 30), 0);
  EXPECT_EQ(Record(0).Get_Progress(), 0);
  EXPECT_EQ(P().Find_Quest(1)->Get_Progress(), 0);
  EXPECT_FALSE(ButtonDot());
}

}  // namespace
