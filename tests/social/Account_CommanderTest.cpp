// The commander tab: tiles owned or not, buying a commander with rainbow jelly, the presentation that
// keeps the back key off, and the marks of commanders that need attention.
#include <gtest/gtest.h>

#include "core/data/ChartCell.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyManager.h"
#include "social/AccountSceneFixture.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderGetPanel.h"
#include "social/commander/Account_CommanderObject.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using hgtest::AccountSceneTest;

// Tests set up the player first, open the tab through the real lobby, then act on tiles either by
// their handler or by a click on their path. The static helpers look the tab's objects up afresh
// on each call, so they need an opened tab.
class LobbyCommanderTest : public AccountSceneTest {
 protected:
  // Dereferences the lookup unchecked. A code without a tile, such as 3, gives null there, so test
  // such codes through Get_Commander_Object itself.
  static Account_CommanderObject& Tile(int code) { return *Commanders().Get_Commander_Object(code); }
  static Account_CommanderGetPanel& GetPanel() { return *Commanders().m_commanderGetPanel; }
  // Read from row 0 of the commander's own chart, "Commander_2" for code 2, so the expectations
  // follow the chart when a price changes.
  static int Price(int code) {
    return ChartCell::Int(ChartManager::Instance().GetChart("Commander_" + std::to_string(code)), 0, "Price");
  }
  static bool Dialog() { return Shown("LobbyCanvas/NoticePanel"); }
  void Open_Tab() {
    OpenLobby();
    Account().OnClick_Open();
    Account().OnClick_Contents(static_cast<int>(AccountController::eContents::E_COMMANDER));
  }
};

TEST_F(LobbyCommanderTest, TilesShowOwnedCommandersLevelsAndTheOthersGreyWithTheirPrice) {
  // One characteristic for each of the seven levels and all ten start cards filled, so nothing is
  // left to choose on this commander.
  Own_Commander(0, 7, Commander::CharacteristicMap{{1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 2}, {6, 0}, {7, 1}},
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Open_Tab();
  // The tab makes a tile for each of the three commanders, though the player owns one.
  ASSERT_EQ(Commanders().Get_Tiles().size(), 3u);
  EXPECT_EQ(Commanders().Get_Commander_Object(3), nullptr);
  EXPECT_EQ(Tile(0).m_portraitImage->sprite, "Commander_0");
  EXPECT_EQ(Tile(0).m_levelText->text, "Lv.7");
  EXPECT_FALSE(Tile(0).m_purchaseBtnObj->activeSelf());
  EXPECT_EQ(Tile(1).m_portraitImage->sprite, "Commander_1_GrayScale");
  EXPECT_EQ(Tile(1).m_levelText->text, "Lv.0");
  EXPECT_TRUE(Tile(1).m_purchaseBtnObj->activeSelf());
  EXPECT_EQ(Tile(1).m_priceText->text, UtilManager::CalcMoneyToString(Price(1)));
  EXPECT_EQ(Tile(2).m_nameText->text, ChartCell::Text(ChartManager::Instance().GetChart("Commander_2"), 0,
                                                      "Name_" + LanguageManager::Get_Nation_Name()));
}

TEST_F(LobbyCommanderTest, DecliningOrLackingJellyChangesNothing) {
  // A price of 0 would make the next line add -1 jelly, and the commander would no longer be out
  // of reach.
  ASSERT_GT(Price(1), 0);
  // One below the price tests the limit from below; the next test pays exactly the price.
  P().Add_RainbowJelly(Price(1) - 1);
  Open_Tab();
  // Commander 0 is free, and its purchase is still confirmed.
  Click(std::string(kWindow) + "/Pages/Page_1/List/Content/CommanderObject/Purchase");
  EXPECT_TRUE(Dialog());
  Press_Back();
  EXPECT_FALSE(Dialog());
  EXPECT_FALSE(P().Contains_Commander(0));
  // Closing the dialog has to hand the back key back to the window, or the next press would not
  // close it.
  EXPECT_TRUE(BackKeyIs(CloseWindow()));

  Tile(1).OnClick_Purchase();
  // The dialog opens although the jelly is short: the balance is checked after Yes, and the
  // refusal comes as a toast.
  EXPECT_EQ(Text("LobbyCanvas/NoticePanel/Box/Message"), Code(28));
  Click("LobbyCanvas/NoticePanel/Box/Yes");
  EXPECT_EQ(Toasts(), std::vector<std::string>{Code(157)});
  EXPECT_FALSE(P().Contains_Commander(1));
  EXPECT_EQ(P().Get_RainbowJelly(), Price(1) - 1);
  EXPECT_TRUE(link_.saves.empty());
  EXPECT_FALSE(GetPanel().Get_IsOpen());
}

TEST_F(LobbyCommanderTest, BuyingWithTheExactPriceOwnsSavesReportsAndPresentsTheCommander) {
  hgtest::RecordedAnalytics analytics;
  P().Add_RainbowJelly(Price(2));
  Open_Tab();
  Tile(2).OnClick_Purchase();
  Click("LobbyCanvas/NoticePanel/Box/Yes");
  // The exact price is enough, so the check must accept a balance equal to the price.
  EXPECT_EQ(P().Get_RainbowJelly(), 0);
  const Commander* bought = P().Get_CommanderOfCode(2);
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->Get_Exp(), 0);
  EXPECT_EQ(bought->Get_LevelUpReward() + bought->Get_LevelUpReward_Boost(), 0);
  // A new commander has a null characteristic map, not an empty one, so readers must check the
  // pointer first.
  EXPECT_EQ(bought->Get_Dic_Characteristic(), nullptr);
  // -1 marks an empty start-card slot, because 0 is a card code.
  EXPECT_EQ(bought->m_nArrStartCard, std::vector<int>(10, -1));
  // One save carries both sections, so the spent jelly and the new commander are written together.
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Money/Commander"});
  EXPECT_EQ(Tile(2).m_portraitImage->sprite, "Commander_2");
  EXPECT_FALSE(Tile(2).m_purchaseBtnObj->activeSelf());
  std::vector<std::string> events;
  for (const auto& e : analytics.Recorded()) events.push_back(e["event"]);
  EXPECT_EQ(events, (std::vector<std::string>{"currency use", "item get", "character get"}));
  EXPECT_EQ(analytics.Recorded()[0]["values"],
            (nlohmann::json{"test-player", "RBJ", Price(2), 0, static_cast<int>(platform::ReferenceKind::Trades),
                            "Purchase Commander", "Commander_2"}));

  // The presentation: the back key does nothing for its first 1.1 s.
  UtilManager& util = UtilManager::Instance();
  EXPECT_TRUE(GetPanel().Get_IsOpen());
  EXPECT_FALSE(GetPanel().m_afterUIObj->activeSelf());
  EXPECT_FLOAT_EQ(GetPanel().m_commanderImage->gameObject()->localScale.x, 0);
  Run(1.05f);
  // At 1.05 s the lock still holds, so this press is dropped and not kept for later; 0.1 s more
  // passes the 1.1 s limit.
  Press_Back();
  EXPECT_TRUE(GetPanel().Get_IsOpen());
  EXPECT_FALSE(util.Get_IsEscape());
  Run(0.1f);
  EXPECT_TRUE(util.Get_IsEscape());
  EXPECT_TRUE(GetPanel().m_afterUIObj->activeSelf());
  EXPECT_FLOAT_EQ(GetPanel().m_commanderImage->gameObject()->localScale.x, 1);
  EXPECT_TRUE(Shown("LobbyCanvas/Particle_Confetti_2"));
  // The first press closes the presentation and its confetti, and the second closes the account
  // window behind it.
  Press_Back();
  EXPECT_FALSE(GetPanel().Get_IsOpen());
  EXPECT_FALSE(Shown("LobbyCanvas/Particle_Confetti_2"));
  EXPECT_TRUE(BackKeyIs(CloseWindow()));
  Press_Back();
  EXPECT_FALSE(Account().Get_IsOpen());
}

struct AlarmCase {
  const char* name;
  int level;
  // Maps a level to the characteristic picked there. A reached level without a key is a choice
  // still to make.
  Commander::CharacteristicMap chosen;
  int filledSlots;  // extra start-card slots filled from the first
  bool mark;
};

// The base is a plain fixture without a parameter, so WithParamInterface adds GetParam to it.
class LobbyCommanderAlarmTest : public LobbyCommanderTest, public ::testing::WithParamInterface<AlarmCase> {};

TEST_P(LobbyCommanderAlarmTest, AMarkShowsForALevelWithoutACharacteristicOrAnUnlockedEmptySlot) {
  const AlarmCase& c = GetParam();
  std::vector<int> cards(10, -1);
  // With filledSlots 1, slot 0 holds card 0 and the other nine stay at -1.
  for (int k = 0; k < c.filledSlots; ++k) cards[k] = 0;
  Own_Commander(1, c.level, c.chosen, cards);
  Open_Tab();
  EXPECT_EQ(Tile(1).Get_IsEnableAlarm(), c.mark);
  EXPECT_FALSE(Tile(0).Get_IsEnableAlarm() || Tile(2).Get_IsEnableAlarm());  // not owned: never a mark
  // The tile's mark is passed up to the tab and to the account summary, so all three must agree.
  EXPECT_EQ(Commanders().Get_IsEnableAlarm(), c.mark);
  EXPECT_EQ(Shown(std::string(kSummary) + "/Alarm"), c.mark);
}

// With every choice made, the slots decide: level 3 has one extra slot open, so 0 filled gives a
// mark and 1 filled clears it. Level 6 has a second one open, so 1 filled still marks. At level 2
// no slot is open and the empty ones don't count, but a missing choice does. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Marks, LobbyCommanderAlarmTest,
    ::testing::Values(AlarmCase{"Level3Slot6Empty", 3, {{1, 0}, {2, 1}, {3, 2}}, 0, true},
                      AlarmCase{"Level3AllDone", 3, {{1, 0}, {2, 1}, {3, 2}}, 1, false},
                      AlarmCase{"Level2SlotsStillLocked", 2, {{1, 0}, {2, 1}}, 0, false},
                      AlarmCase{"Level2NoChoiceAtTwo", 2, {{1, 0}}, 0, true},
                      AlarmCase{"Level6SecondSlotEmpty", 6, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}, 1, true}),
    [](const ::testing::TestParamInfo<AlarmCase>& info) { return std::string(info.param.name); });

}  // namespace
