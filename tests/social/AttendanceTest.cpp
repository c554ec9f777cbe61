// The daily attendance board in the lobby: a person claiming today's tile, the board waiting on a day
// that was not claimed, the wrap after the 28th tile, the special days, the pass bonus shown and granted
// before the tile's reward, a stone reward for every kind, the analytics of stone and box claims, and the
// save with "Quest" only when the attendance quests moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "social/AttendanceController.h"
#include "social/AttendanceObject.h"
#include "support/ShippedTexts.h"
#include "social/CloudEventController.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

constexpr int kDay = 20517;  // 2026-03-05 as a day number

class LobbyAttendanceTest : public hgtest::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    hgtest::UseShippedTexts();
    for (const char* name : {"Quest_Info", "Achievement_Info", "Attendance"})
      ChartManager::Instance().SetChart(name, hgtest::DefaultChart(name));
  }
  /// Opens the lobby with the board at this state, and the board's window as a person would.
  void OpenAt(int curr, int prev, int level = 0, bool isWindowOpen = true) {
    P().Set_Attendance_Current(curr);
    P().Set_Attendance_Previous(prev);
    P().Set_Attendance_Level(level);
    OpenLobby();
    ASSERT_NE(Board(), nullptr);
    ASSERT_EQ(Board()->Get_Tiles().size(), 28u);
    if (isWindowOpen) Click("LobbyCanvas/AttendanceButton");
    link_.saves.clear();
  }
  static AttendanceController* Board() { return AttendanceController::Instance(); }
  static AttendanceObject* Tile(int index) { return Board()->Get_Tiles()[static_cast<size_t>(index)]; }
  static bool Shown(engine::Object* o) { return o && o->activeInHierarchy(); }
  static bool Claimable(int index) { return Tile(index)->m_getButton->IsInteractable(); }
  static bool Claimed(int index) { return Tile(index)->m_checkObj->activeSelf(); }
  static std::string Total() { return Board()->m_daysAttendanceText->text; }
  static LobbyGetItemController* Popup() { return LobbyGetItemController::Instance(); }
  static std::vector<std::string> PopupTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < Popup()->Get_Num(); ++i) {
      LobbyGetItemObject* row = Popup()->Get_Rows()[static_cast<size_t>(i)];
      texts.push_back(row->m_itemImage->sprite + " " + row->m_nameText->text);
    }
    return texts;
  }
  static void HoldPass(int pass) { P().Add_StoreItem_Subscribe(Store_Item(pass, "2099-01-01 00:00:00", 1)); }
};

TEST_F(LobbyAttendanceTest, ANewPlayerClaimsTheFirstTileOnceAndTheBoardMovesOnlyAfterAClaimedDay) {
  OpenAt(0, -1);
  EXPECT_TRUE(Shown(Board()->m_alarmObj));
  EXPECT_EQ(Total(), "0");
  EXPECT_TRUE(Claimable(0));
  EXPECT_FALSE(Claimable(1));
  EXPECT_TRUE(Shown(Tile(1)->m_lockObj));
  Click("LobbyCanvas/AttendanceButton");
  EXPECT_TRUE(Board()->Get_IsOpen());
  const UtilManager::void_void close(Board(), &AttendanceController::OnClick_Close);
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == close);

  Tile(0)->m_getButton->onClick.Invoke();
  EXPECT_EQ(P().Get_Gold(), 2000);
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Inventory/Attendance/Quest"});
  EXPECT_EQ(P().Find_Quest(2)->Get_Progress(), 1);
  EXPECT_EQ(P().Find_Quest(202)->Get_Progress(), 1);
  ASSERT_TRUE(Popup()->Get_IsOpen());
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{"Gold 2,000"});
  EXPECT_TRUE(Popup()->Get_EscapeMethod() == close);
  EXPECT_FALSE(Shown(LobbyManager::Instance()->m_waitPanel));
  EXPECT_EQ(Total(), "1");
  EXPECT_FALSE(Shown(Board()->m_alarmObj));
  EXPECT_TRUE(Claimed(0));
  EXPECT_TRUE(Shown(Tile(0)->m_lockObj));
  EXPECT_FALSE(Claimable(0));

  // Claimed today: the window's claim button refuses and nothing changes.
  Board()->m_receiveButton->onClick.Invoke();
  EXPECT_EQ(P().Get_Gold(), 2000);
  EXPECT_EQ(link_.saves.size(), 1u);
  EXPECT_EQ(Toasts().back(), LanguageManager::Get_Text(AttendanceController::kNothingToClaimText));

  P().NextDay_Attendance(kDay, kDay + 1);
  EXPECT_TRUE(Claimable(1));
  EXPECT_TRUE(Shown(Board()->m_alarmObj));
  // A day without a claim holds the board on that tile.
  P().NextDay_Attendance(kDay + 1, kDay + 2);
  EXPECT_EQ(P().Get_Attendance_Current(), 1);
  Board()->m_receiveButton->onClick.Invoke();
  EXPECT_EQ(P().Get_Gold(), 4500);
  EXPECT_EQ(Total(), "2");
}

TEST_F(LobbyAttendanceTest, AfterTheTwentyEighthTileTheBoardStartsAgainWithTheTotalKept) {
  OpenAt(27, 26, 2);
  EXPECT_EQ(Total(), "83");
  Board()->OnClick_Receive_Reward();
  EXPECT_EQ(Total(), "84");
  P().NextDay_Attendance(kDay, kDay + 1);
  EXPECT_EQ(P().Get_Attendance_Current(), 0);
  EXPECT_EQ(P().Get_Attendance_Previous(), -1);
  EXPECT_EQ(P().Get_Attendance_Level(), 3);
  EXPECT_EQ(Total(), "84");
  for (int i = 0; i < 28; ++i) EXPECT_FALSE(Claimed(i)) << i;
  EXPECT_TRUE(Claimable(0));
  EXPECT_TRUE(Shown(Board()->m_alarmObj));
}

TEST_F(LobbyAttendanceTest, EverySeventhDayHasTheSpecialBackgroundAndEachTileItsDayNumber) {
  OpenAt(0, -1);
  for (int i = 0; i < 28; ++i) {
    const bool special = i == 6 || i == 13 || i == 20 || i == 27;
    EXPECT_EQ(Tile(i)->m_bgImage->sprite, special ? "GradePanel_3" : "GradePanel_Standard") << i;
  }
  EXPECT_EQ(Tile(6)->m_dayText->text, "7 " + LanguageManager::Get_Text(457));
  EXPECT_TRUE(Shown(Tile(5)->m_leftBottomImage->gameObject()));  // day 6 is a box
  EXPECT_FALSE(Shown(Tile(0)->m_leftBottomImage->gameObject()));
}

TEST_F(LobbyAttendanceTest, AHeldPassAddsItsRainbowJellyFirstWhateverTheTilesReward) {
  struct Case {
    std::vector<int> passes;
    int bonus;
  };
  const std::vector<Case> cases = {{{}, 0}, {{2000}, 100}, {{2001}, 200}, {{2002}, 400}, {{2002, 2000}, 100}};
  OpenAt(0, -1);
  for (const Case& c : cases) {
    P().Get_StoreItem_Subscribe_Dictionary().clear();
    for (int pass : c.passes) HoldPass(pass);
    P().Set_Attendance_Previous(P().Get_Attendance_Current() - 1);
    EXPECT_EQ(Board()->Refresh_AddRBJ(), c.bonus);
    EXPECT_EQ(Board()->m_addRBJRewardText->text, "+" + std::to_string(c.bonus));
    EXPECT_EQ(Shown(Board()->m_addRBJLockPanel), c.bonus == 0);
    const int jelly = P().Get_RainbowJelly(), gold = P().Get_Gold();
    Board()->Get_Reward("GOLD/50", P().Get_Attendance_Current());
    EXPECT_EQ(P().Get_RainbowJelly() - jelly, c.bonus);
    EXPECT_EQ(P().Get_Gold() - gold, 50);
    std::vector<std::string> expected;
    if (c.bonus > 0) expected.push_back("RBJ x" + UtilManager::CalcMoneyToString(c.bonus));
    expected.push_back("Gold 50");
    EXPECT_EQ(PopupTexts(), expected) << c.bonus;
    P().Set_Attendance_Current(P().Get_Attendance_Current() + 1);
  }
}

TEST_F(LobbyAttendanceTest, TheClaimSavesItsSectionsWithQuestOnlyWhenAnAttendanceQuestMoved) {
  struct Case {
    const char* reward;
    bool questsDone;
    const char* save;
  };
  const std::vector<Case> cases = {
      {"STONE/ALL/3", false, "SaveTime/Money/Inventory/Attendance/Quest"},
      {"STONE/ALL/3", true, "SaveTime/Money/Inventory/Attendance"},
      {"BOXKEY/1/2", true, "SaveTime/Money/Inventory/Box/Attendance"},
      {"WHATEVER/1", true, "SaveTime/Money/Inventory/Attendance"},
  };
  OpenAt(0, -1);
  for (const Case& c : cases) {
    if (c.questsDone)
      for (int code : {2, 102, 202}) P().Find_Quest(code)->Complete();
    link_.saves.clear();
    const int today = P().Get_Attendance_Current();
    Board()->Get_Reward(c.reward, today);
    EXPECT_EQ(link_.saves, std::vector<std::string>{c.save}) << c.reward;
    EXPECT_EQ(P().Get_Attendance_Previous(), today) << "the day counts as claimed: " << c.reward;
    P().Set_Attendance_Current(today + 1);
  }
}

TEST_F(LobbyAttendanceTest, AStoneRewardOfEveryKindGrantsEachKind) {
  OpenAt(0, -1);
  Board()->Get_Reward("STONE/ALL/3", 0);
  EXPECT_EQ(Popup()->Get_Num(), 3);
  for (int kind = 0; kind < 3; ++kind)
    EXPECT_EQ(P().Get_ReinforceStone(static_cast<Player::eReinforceStone>(kind)), 3) << kind;
}

// The board reports a stone claim as one "ReinforceStone" whatever its kinds and amount, and a box
// claim as one event for each box.
TEST_F(LobbyAttendanceTest, StoneAndBoxClaimsReportOneItemEventPerStoneGrantAndPerBox) {
  struct Case {
    const char* reward;
    std::vector<nlohmann::json> items;  // category, item, quantity of each item-get event
  };
  const int material = static_cast<int>(platform::ItemCategory::Material);
  const int box = static_cast<int>(platform::ItemCategory::RandomBox);
  const nlohmann::json stone = {material, "ReinforceStone", 1};
  const std::vector<Case> cases = {
      {"STONE/ALL/14", {stone}},
      {"STONE/RANDOM/12", {stone}},
      {"STONE/2/5", {stone}},
      {"BOX/4/1/1", {{box, "Inventory_Box_4", 1}}},
      {"BOX/2/1/3", std::vector<nlohmann::json>(3, nlohmann::json{box, "Inventory_Box_2", 1})},
  };
  OpenAt(0, -1);
  for (const Case& c : cases) {
    hgtest::RecordedAnalytics analytics;
    const int today = P().Get_Attendance_Current();
    Board()->Get_Reward(c.reward, today);
    std::vector<nlohmann::json> items;
    for (const nlohmann::json& e : analytics.Recorded()) {
      if (e["event"] != "item get") continue;
      const nlohmann::json& v = e["values"];
      items.push_back({v[1], v[2], v[3]});
      EXPECT_EQ(v[0], "test-player") << c.reward;
      EXPECT_EQ(v[4], static_cast<int>(platform::ReferenceKind::Bonuses)) << c.reward;
      EXPECT_EQ(v[5], "Attendance") << c.reward;
      EXPECT_EQ(v[6], "Day_" + std::to_string(today)) << c.reward;
    }
    EXPECT_EQ(items, c.items) << c.reward;
    P().Set_Attendance_Current(today + 1);
  }
}

// The windows start closed: a tap on the lobby's own buttons reaches them.
TEST_F(LobbyAttendanceTest, TheLobbyOpensWithTheBoardAndTheEventsWindowClosed) {
  OpenAt(0, -1, 0, false);
  EXPECT_FALSE(Board()->Get_IsOpen());
  EXPECT_FALSE(CloudEventController::Instance()->Get_IsOpen());
  EXPECT_TRUE(engine::UI::Click("LobbyCanvas/BattleButton"));
}

// The claim's save answers only after the player left the lobby (here for a fresh lobby): the board that
// asked is gone, so its completion must not run, neither in freed memory nor on the new lobby's popup.
TEST_F(LobbyAttendanceTest, AClaimWhoseSaveAnswersAfterTheSceneChangedRunsNothingOfTheOldBoard) {
  OpenAt(0, -1);
  link_.holdCompletions = true;
  Tile(0)->m_getButton->onClick.Invoke();
  ASSERT_EQ(link_.held.size(), 1u);
  ASSERT_FALSE(Popup()->Get_IsOpen());

  OpenLobby();
  const UtilManager::void_void escape = UtilManager::Instance().OnCurrEscape;
  ASSERT_FALSE(Popup()->Get_IsOpen());
  LobbyManager::Instance()->Open_WaitPanel();  // the new lobby's own wait, which the old board must not close
  for (auto& done : link_.held) done();
  Frames(1);
  EXPECT_FALSE(Popup()->Get_IsOpen());
  EXPECT_TRUE(Shown(LobbyManager::Instance()->m_waitPanel));
  EXPECT_TRUE(UtilManager::Instance().OnCurrEscape == escape);
  EXPECT_EQ(P().Get_Gold(), 2000);  // the claim itself stays credited
}

}  // namespace
