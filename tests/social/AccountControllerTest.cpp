// The account summary and window: the level and experience block, the tabs, the profile's totals and
// card collection, and the profile icon picker.
#include <gtest/gtest.h>

#include "core/ui/CanvasGroupController.h"
#include "engine/ui/Image.h"
#include "social/AccountController.h"
#include "social/AccountSceneFixture.h"
#include "social/account/Account_ProfileIcon.h"
#include "social/account/Account_ProfileIconObject.h"
#include "social/account/LevelUpRewardObject.h"
#include "support/ItemCodeManagerFixture.h"

namespace {

using hgtest::AccountSceneTest;

// Drives the account summary, the tabbed window and the icon picker through clicks and direct
// calls, then reads back labels, sprites, the back key handler and the recorded saves. Player data
// meant for the summary is set before OpenLobby(), which fills it; the window reads the player
// again at each opening, so data for the profile may change in between. The picker is reached
// through the profile and works on the same player: confirming a new icon has to update the
// player, the summary and the profile together.
class LobbyAccountTest : public AccountSceneTest {
 protected:
  static std::string Sprite(const std::string& path) { return Find(path)->GetComponent<engine::Image>()->sprite; }
  static Account_ProfileIcon& Picker() { return *Profile().m_profileIcon; }
  // Collects the index of every selected tile, so a comparison with a one-element vector proves
  // both which tile is marked and that no earlier mark was left behind.
  static std::vector<int> Marked() {
    std::vector<int> marked;
    for (const Account_ProfileIconObject* tile : Picker().Get_Tiles())
      if (tile->Get_IsSelected()) marked.push_back(tile->Get_Index());
    return marked;
  }
};

TEST_F(LobbyAccountTest, TheSummaryShowsTheLevelsShareAndTheTopLevelReadsMax) {
  P().Set_Name("<b>Ari</b>");
  P().Set_ProfileIcon(4);
  Set_AccountLevel(4);
  OpenLobby();
  EXPECT_EQ(Sprite(std::string(kSummary) + "/Icon"), "ProfileIcon_4");
  EXPECT_EQ(Find(std::string(kSummary) + "/Name")->GetComponent<engine::Text>()->PlainText(), "<b>Ari</b>");
  // Both experience values are cumulative, so their difference is what level 4 alone takes. The
  // player stands exactly at the start of that level, hence 0% and 0 out of this span.
  const int span = P().Get_AccountNeedExp(4) - ItemCodeManager::Get_Account_Prev_Level_Exp(4);
  EXPECT_EQ(Text(std::string(kSummary) + "/Level"), "Lv.4");
  EXPECT_EQ(Text(std::string(kSummary) + "/ExpPercent"), "0%");
  EXPECT_EQ(Text(std::string(kSummary) + "/ExpProgress"), "0 / " + UtilManager::CalcMoneyToString(span));

  // The summary is filled at lobby start only; the profile tab at every opening, where the top level
  // reads MAX whatever the experience beyond the last threshold.
  P().Set_AccountExp(P().Get_AccountMaxExpForMaxLevel() + 5000);
  Account().OnClick_Open();
  EXPECT_EQ(Text(std::string(kSummary) + "/Level"), "Lv.4");
  EXPECT_EQ(Text(std::string(kProfile) + "/Level"), "Lv.30");
  EXPECT_EQ(Text(std::string(kProfile) + "/ExpPercent"), "MAX");
  EXPECT_EQ(Text(std::string(kProfile) + "/ExpProgress"), "MAX");
  // The 5000 beyond the last threshold must not push the bar past full.
  EXPECT_FLOAT_EQ(Profile().m_expProgressImage->fillAmount(), 1);
}

TEST_F(LobbyAccountTest, OpeningFadesInKeepsTheLastTabAndRefillsTheProfile) {
  OpenLobby();
  EXPECT_FALSE(Account().Get_IsOpen());
  // A link may open the window on another tab: the hidden profile is filled all the same.
  Account().OnClick_Contents(static_cast<int>(AccountController::eContents::E_TOWER));
  Account().OnClick_Open();
  EXPECT_TRUE(Account().Get_IsOpen());
  EXPECT_TRUE(Account().m_cgc->Get_IsAlphaUp());
  EXPECT_TRUE(BackKeyIs(CloseWindow()));
  ASSERT_EQ(Profile().Get_NormalRewards().size(), 6u);
  EXPECT_EQ(Profile().Get_NormalRewards()[0]->m_levelText->text, "Lv.5");
  Click(std::string(kWindow) + "/Tabs/Tab_1");
  for (int i = 0; i < 3; ++i) {
    const bool chosen = i == 1;
    EXPECT_EQ(Account().m_arrContentsPanel[i]->activeSelf(), chosen) << i;
    // White belongs to the tabs that are not chosen: for i = 1 the colour has to differ from
    // white, for 0 and 2 it has to equal it.
    EXPECT_EQ(Account().m_arrContentsBtnImg[i]->color == engine::Color::White(), !chosen) << i;
  }

  Press_Back();
  EXPECT_FALSE(Account().Get_IsOpen());
  EXPECT_TRUE(BackKeyIs(UtilManager::Instance().OnFinalEscape));
  // Changed while the window is closed, so the new totals can only appear if the next opening
  // reads the player again.
  P().Add_Gold(12345);
  P().Set_AccumulateRBJ(7000);
  Click(kSummary);
  EXPECT_EQ(Account().Get_CurrContents(), 1);
  EXPECT_TRUE(Account().m_arrContentsPanel[1]->activeSelf());
  EXPECT_EQ(Profile().m_goldText->text, "12,345");  // on the hidden profile tab
  EXPECT_EQ(Profile().m_usageRBJText->text, "7,000");
}

TEST_F(LobbyAccountTest, CollectionCountsOwnedCardsPerGradeAgainstTheChartsRows) {
  // Grade 1 has no chart row, grade 3 only an owned card the chart lacks.
  ChartManager::Instance().SetChart("Ant_Info", hgtest::MakeChart({{{"Code", "0"}, {"Grade", "0"}},
                                                                   {{"Code", "1"}, {"Grade", "0"}},
                                                                   {{"Code", "100"}, {"Grade", "2"}}}));
  // Card 1 is in the player's list but not owned, so it must not count.
  for (auto [code, grade, owned] : {std::tuple{0, 0, true}, {1, 0, false}, {100, 2, true}, {300, 3, true}}) {
    Ant_Info card;
    card.Init(code, grade, 1, 0, -1, owned);
    P().Add_AntInfo(card);
  }
  OpenLobby();
  Account().OnClick_Open();
  // Owned cards over chart rows. Grade 0 has rows 0 and 1 with only card 0 owned, giving 1 / 2;
  // card 300 has no row, so grade 3 reads 1 / 0 and is not capped at the chart's count.
  const std::vector<std::string> expected = {"1 / 2", "0 / 0", "1 / 1", "1 / 0"};
  for (int g = 0; g < 4; ++g)
    EXPECT_EQ(Text(std::string(kProfile) + "/Collection/Grade_" + std::to_string(g)), expected[g]);
}

// Three visits to the picker in one scene: a choice taken back, a confirmed change and a cancelled
// one. Their order matters, as the last visit starts from icon 7 and the single save left by the
// second.
TEST_F(LobbyAccountTest, TheIconPickerKeepsOneMarkAndSavesBaseOnlyForAChange) {
  P().Set_ProfileIcon(2);
  OpenLobby();
  Account().OnClick_Open();
  Click(std::string(kProfile) + "/Icon");
  ASSERT_EQ(Picker().Get_Tiles().size(), 10u);
  EXPECT_EQ(Sprite(std::string(kWindow) + "/ProfileIconPanel/Box/Content/ProfileIconObject"), "ProfileIcon_0");
  EXPECT_EQ(Marked(), std::vector<int>{2});
  EXPECT_TRUE(BackKeyIs({&Picker(), &Account_ProfileIcon::OnClick_Close}));

  // Selecting the same tile twice must leave it marked: a tap chooses and does not toggle.
  Picker().Get_Tiles()[7]->OnClick_Select();
  Picker().Get_Tiles()[7]->OnClick_Select();
  EXPECT_EQ(Marked(), std::vector<int>{7});
  Picker().Get_Tiles()[2]->OnClick_Select();
  EXPECT_EQ(Marked(), std::vector<int>{2});
  // Confirm goes by the player's icon and not by whether tiles were tapped: 2 to 7 and back to 2
  // is no change. The picker still closes and hands the back key to the window.
  Click(std::string(kWindow) + "/ProfileIconPanel/Box/Confirm");  // unchanged
  EXPECT_TRUE(link_.saves.empty());
  EXPECT_TRUE(BackKeyIs(CloseWindow()));

  Click(std::string(kProfile) + "/Icon");
  EXPECT_EQ(Picker().Get_Tiles().size(), 10u);  // made once
  Picker().Get_Tiles()[7]->OnClick_Select();
  Click(std::string(kWindow) + "/ProfileIconPanel/Box/Confirm");
  EXPECT_FALSE(Shown(std::string(kWindow) + "/ProfileIconPanel"));
  EXPECT_EQ(P().Get_ProfileIcon(), 7);
  // Confirm refreshes both icons itself; neither the lobby nor the window is opened again here.
  EXPECT_EQ(Sprite(std::string(kSummary) + "/Icon"), "ProfileIcon_7");
  EXPECT_EQ(Sprite(std::string(kProfile) + "/Icon"), "ProfileIcon_7");
  EXPECT_EQ(link_.saves, std::vector<std::string>{"SaveTime/Base"});

  // Cancelling a new choice keeps the icon.
  Click(std::string(kProfile) + "/Icon");
  // The mark starts from the confirmed icon on each visit.
  EXPECT_EQ(Marked(), std::vector<int>{7});
  Picker().Get_Tiles()[1]->OnClick_Select();
  Press_Back();
  EXPECT_EQ(P().Get_ProfileIcon(), 7);
  EXPECT_EQ(link_.saves.size(), 1u);
  EXPECT_TRUE(BackKeyIs(CloseWindow()));
}

}  // namespace
