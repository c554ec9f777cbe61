// The quest window in the lobby: a person claiming a finished daily quest, the red dots and their
// counters after a claim and after a day change, the meta quest of each period and the reset line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/player/TimeManager.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "social/QuestWindowFixture.h"

namespace {

using hgtest::QuestWindowTest;

// Drives the quest window through its buttons in a whole lobby and compares rows, alarm counters,
// dots and the reset line with the player's quest records. Each test first calls OpenWith, then
// changes progress or dates on the player, and reads the result back from the window. At turns a
// date text into a time and throws on one that does not parse, because of value().
TimeManager::DateTime At(const char* text) { return TimeManager::Parse_DateTime(text).value(); }

TEST_F(QuestWindowTest, APersonClaimsAFinishedDailyQuestAndSeesTheReward) {
  OpenWith();
  // The window covers every lobby button, its own among them, and lies under the reward popup.
  engine::Object* windowRoot = Window()->gameObject();
  EXPECT_LT(windowRoot->GetSiblingIndex(), Popup()->m_getItemPanel->GetSiblingIndex());
  EXPECT_GT(windowRoot->GetSiblingIndex(), Find("LobbyCanvas/InventoryConrtoller")->GetSiblingIndex());
  EXPECT_LT(Find(kQuestButton)->GetSiblingIndex(), Find("LobbyCanvas/InventoryConrtoller")->GetSiblingIndex());
  // The stamina is added first so that there is something to spend; spending is what moves the
  // quest.
  P().Add_Stamina(30);
  ASSERT_TRUE(P().Minus_Stamina(30));  // daily quest 1 (30 stamina) is done; achievement 1 needs 100
  EXPECT_TRUE(ButtonDot());
  Click(kQuestButton);
  EXPECT_TRUE(Window()->Get_IsOpen());
  // The escape action is compared by window and method; the popup opened by the claim must later
  // carry the same one.
  const UtilManager::void_void close(Window(), &QuestController::OnClick_Close);
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == close);
  QuestObject* row = QuestRow(1);
  EXPECT_TRUE(Shown(row->gameObject()));
  EXPECT_FALSE(Shown(QuestRow(101)->gameObject()));  // the weekly one waits on its tab
  EXPECT_EQ(row->m_progressText->text, "30 / 30");
  EXPECT_FALSE(Shown(row->m_lockObj));
  // Going past the goal still reads as the goal met.
  P().Add_Stamina(20);
  ASSERT_TRUE(P().Minus_Stamina(20));
  // The record itself runs past the goal, 30 + 20 = 50; the cap at 30 is applied to the row's
  // text.
  ASSERT_GT(P().Find_Quest(1)->Get_Progress(), 30);
  row->Refresh_Progress();
  EXPECT_EQ(row->m_progressText->text, "30 / 30");
  // Drops the saves made so far, so the comparison after the claim sees that claim's save alone.
  link_.saves.clear();

  Press(row->m_getButton);
  EXPECT_EQ(P().Get_Gold(), 5000);
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Quest"});
  ASSERT_TRUE(Popup()->Get_IsOpen());
  // Stops the test before the first row is read if the popup is empty.
  ASSERT_EQ(Popup()->Get_Num(), 1);
  EXPECT_EQ(Popup()->Get_Rows()[0]->m_itemImage->sprite, "Gold");
  EXPECT_EQ(Popup()->Get_Rows()[0]->m_nameText->text, "5,000");
  EXPECT_TRUE(Popup()->Get_EscapeMethod() == close);
  EXPECT_FALSE(Shown(LobbyManager::Instance()->m_waitPanel));

  EXPECT_TRUE(P().Find_Quest(1)->Get_IsComplete());
  EXPECT_TRUE(Shown(row->m_checkObj));
  EXPECT_TRUE(Shown(row->m_lockObj));
  // Quest 99 is the daily meta quest: the claim counts as one step for it, too few to make it
  // claimable, so the daily counter falls to 0.
  EXPECT_EQ(P().Find_Quest(99)->Get_Progress(), 1);
  EXPECT_EQ(Quests()->Get_AlarmCount(0), 0);
  EXPECT_FALSE(Shown(Quests()->m_arrAlarmObj[0]));
  EXPECT_FALSE(ButtonDot());
  Press(row->m_getButton);  // claimed once a period
  EXPECT_EQ(P().Get_Gold(), 5000);

  // The window button's dot adds the achievements in.
  P().Add_Achievement_Progress(1, 70);
  // The 50 stamina spent above left achievement 1 short of its 100, which is why the dot was off.
  // Another 70 makes 120 and lights it again, this time from the achievement tab alone.
  EXPECT_TRUE(ButtonDot());
  EXPECT_FALSE(Shown(Quests()->m_buttonAlarmObj));
  EXPECT_TRUE(Shown(Achievements()->m_buttonAlarmObj));
}

TEST_F(QuestWindowTest, AfterADayChangeTheCountersEqualTheClaimableRows) {
  OpenWith();
  // The three dates are set apart so that the moment used below lies past the daily one and before
  // the weekly and monthly ones.
  P().Set_Quest_ExpirationDate(0, "2026-03-06 00:00:00");
  P().Set_Quest_ExpirationDate(1, "2026-03-09 00:00:00");
  P().Set_Quest_ExpirationDate(2, "2026-03-28 00:00:00");
  for (auto [code, n] : {std::pair{0, 2}, {5, 1}, {100, 10}, {101, 200}, {200, 30}}) P().Add_Quest_Progress(code, n);
  // Progress met but already claimed: this row must stay out of the weekly counter, which is 2 and
  // not 3.
  P().Find_Quest(102)->Set_Progress(5);
  P().Find_Quest(102)->Complete();  // claimed before
  Quests()->Refresh();
  EXPECT_EQ(Quests()->Get_AlarmCount(0), 2);
  EXPECT_EQ(Quests()->Get_AlarmCount(1), 2);
  EXPECT_EQ(Quests()->Get_AlarmCount(2), 1);

  // No Refresh follows, so the counters have to be brought up to date by the day change itself.
  P().NextDay_Quest(At("2026-03-06 00:00:01"));  // the daily period ends
  int claimable[3] = {0, 0, 0};
  // Counts anew from the rows, as a check on the counters the panel reports.
  for (QuestObject* row : Quests()->Get_Rows()) claimable[row->Get_Period()] += row->Get_IsClaimable() ? 1 : 0;
  for (int period = 0; period < 3; ++period) EXPECT_EQ(Quests()->Get_AlarmCount(period), claimable[period]) << period;
  // Fixed numbers as well, since the comparison above would also pass if counter and rows were
  // wrong together.
  EXPECT_EQ(claimable[0], 0);
  EXPECT_EQ(claimable[1], 2);
  EXPECT_FALSE(Shown(Quests()->m_arrAlarmObj[0]));
  EXPECT_TRUE(ButtonDot());
}

TEST_F(QuestWindowTest, ClaimingAQuestFeedsItsPeriodsMetaQuestButNotTheMetaQuestItself) {
  OpenWith();
  // Period, quest code and the progress that completes it.
  for (auto [period, code, objective] : {std::tuple{0, 0, 2}, {1, 100, 10}, {2, 200, 30}}) {
    const int meta = QuestObject::Get_MetaQuestCode(period);
    SCOPED_TRACE(meta);
    P().Add_Quest_Progress(code, objective);
    Show_Period(period);
    Press(QuestRow(code)->m_getButton);
    EXPECT_TRUE(P().Find_Quest(code)->Get_IsComplete());
    EXPECT_EQ(P().Find_Quest(meta)->Get_Progress(), 1);
    UtilManager::Instance().Jump_FinalEscape();
  }
  // The daily claim in the loop already gave quest 99 one step, so 4 more make the 5 it needs.
  P().Add_Quest_Progress(99, 4);
  Show_Period(0);
  Press(QuestRow(99)->m_getButton);
  EXPECT_TRUE(P().Find_Quest(99)->Get_IsComplete());
  // Still 5: had the meta quest counted its own claim, this would read 6.
  EXPECT_EQ(P().Find_Quest(99)->Get_Progress(), 5);
}

TEST_F(QuestWindowTest, EachPeriodShowsTheDateItResetsOn) {
  OpenWith();
  // The cases cover a month and day without leading zeros, two-digit ones, and a text that is no
  // date and is shown as it stands.
  P().Set_Quest_ExpirationDate(0, "2026-03-06 00:00:00");
  P().Set_Quest_ExpirationDate(1, "2026-12-31 00:00:00");
  P().Set_Quest_ExpirationDate(2, "soon");
  const std::string label = LanguageManager::Get_Text(QuestPanel::kResetLabelText);
  const std::pair<int, std::string> cases[] = {
      {0, label + " : 2026/3/6  00 : 00"}, {1, label + " : 2026/12/31  00 : 00"}, {2, label + " : soon"}};
  for (const auto& [period, text] : cases) {
    // One text serves all three periods, so the tab has to be pressed before it is read.
    Show_Period(period);
    EXPECT_EQ(Quests()->m_resetTimeText->text, text) << period;
  }
}

}  // namespace
