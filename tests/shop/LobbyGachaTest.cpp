// The card gacha in the lobby: the card window's second tab shows the default chart's offers, and a
// person draws cards once and ten times and sees them in the reward popup.
#include <gtest/gtest.h>

#include "lobby/CardSceneFixture.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/LobbyGetItemObject.h"
#include "shop/GachaStrip.h"

namespace hgtest {
namespace {

// Runs the gacha in the real lobby scene, with the reward popup built there instead of a recording
// one.
class LobbyGachaTest : public CardSceneTest {
 protected:
  void SetUp() override {
    CardSceneTest::SetUp();
    ChartManager::Instance().SetChart("Card_Gacha", DefaultChart("Card_Gacha"));
  }
  // Valid only once the lobby is open and the card window has its box; a row out of range throws
  // from at().
  static GachaOfferObject& Offer(int row) { return *Window().m_cardBox->Get_Offers().at(static_cast<size_t>(row)); }
};

TEST_F(LobbyGachaTest, TheGachaTabDrawsCardsOnceAndTenTimesIntoTheRewardPopup) {
  OpenLobby();
  // The two balances pay for exactly one single draw and one tenfold draw, so both must end at 0.
  P().Add_Gold(3000);
  P().Add_RainbowJelly(300);
  Click("LobbyCanvas/CardButton");
  Click("LobbyCanvas/CardPanel/Tabs/Tab_1");
  ASSERT_NE(Window().m_cardBox, nullptr);
  EXPECT_TRUE(Window().m_cardBox->gameObject()->activeInHierarchy());
  ASSERT_EQ(Window().m_cardBox->Get_Offers().size(), 3u);
  EXPECT_FALSE(Offer(1).m_nameText->text.empty());
  EXPECT_EQ(Offer(0).m_remainNumText->text, "0 / 5");
  EXPECT_EQ(Offer(2).m_priceText->text, "300");

  LobbyGetItemController& popup = *LobbyGetItemController::Instance();
  struct Case {
    int row;
    int draws;
  };
  // Pieces are summed over the player's whole collection, so the expected total accumulates: 1
  // after the first round, 1 + 10 = 11 after the second.
  int drawn = 0;
  for (const Case c : {Case{1, 1}, Case{2, 10}}) {
    SCOPED_TRACE(c.draws);
    Offer(c.row).m_gachaBtn->onClick.Invoke();
    EXPECT_TRUE(popup.Get_IsOpen());
    Frames(120);  // the rows appear one by one
    int pieces = 0;
    for (int i = 0; i < popup.Get_Num(); ++i)
      EXPECT_TRUE(popup.Get_Rows()[static_cast<size_t>(i)]->gameObject()->activeSelf()) << i;
    for (const auto& [code, info] : P().Get_Dic_AntInfo()) pieces += info.nPiece;
    drawn += c.draws;
    EXPECT_EQ(pieces, drawn) << "one piece a draw of an ant below the top level";
    EXPECT_GE(popup.Get_Num(), 1);
    // Repeated ants can share a row, so ten draws may fill fewer than ten rows while the pieces
    // still count every draw.
    EXPECT_LE(popup.Get_Num(), c.draws);
    EXPECT_EQ(link_.saves.back(), "SaveTime/Money/Ant/Box");
    // The popup is closed before the next round, so that its open check there cannot pass on this
    // round's popup.
    popup.OnClick_Confirm();
    EXPECT_FALSE(popup.Get_IsOpen());
  }
  EXPECT_EQ(P().Get_Gold(), 0);
  EXPECT_EQ(P().Get_RainbowJelly(), 0);
  EXPECT_EQ(P().Get_TotalGachaCount(Player::eGachaType::E_CARD), 11);
}

}  // namespace
}  // namespace hgtest
