// The account window's tower tab in the lobby: one tile per castle with the right one of equip button,
// purchase button and equipped mark, the preview, equipping with its blocking save, and the links to and
// from the store's castle tab.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "shop/StoreController.h"
#include "shop/Store_Tower.h"
#include "social/AccountSceneFixture.h"
#include "social/account/Account_Tower.h"
#include "social/account/Account_TowerObject.h"

namespace {

class AccountTowerTest : public hgtest::AccountSceneTest {
 protected:
  void SetUp() override {
    AccountSceneTest::SetUp();
    P().Add_Castle(0);
    P().Set_EquippedCastleCode(0);
  }
  static Account_Tower& Tab() { return *Account().m_account_Tower; }
  static Account_TowerObject& Tile(int code) { return *Tab().Get_Tiles().at(code); }
  /// What each tile shows: 'E' equip button, 'B' purchase button, '*' equipped mark.
  static std::string Shows() {
    std::string out;
    for (const Account_TowerObject* tile : Tab().Get_Tiles()) {
      const int shown = tile->m_equipBtnObj->activeSelf() + tile->m_purhcaseBtnObj->activeSelf() +
                        tile->m_equippedTextObj->activeSelf();
      EXPECT_EQ(shown, 1) << "tile " << tile->Get_Code();
      out += tile->m_equipBtnObj->activeSelf() ? 'E' : tile->m_purhcaseBtnObj->activeSelf() ? 'B' : '*';
    }
    return out;
  }
  static std::string Preview() { return Tab().m_select_CastleImage->sprite + " " + Tab().m_select_Barrier_L_Image->sprite; }
  void OpenTowerTab() {
    Account().OnClick_Open();
    Click(std::string(kWindow) + "/Tabs/Tab_2");
  }
  static void ClickPart(Account_TowerObject& tile, const char* part) {
    tile.gameObject()->FindChild(part)->GetComponent<engine::Button>()->onClick.Invoke();
  }
};

TEST_F(AccountTowerTest, EquippingMovesTheMarkSavesTheCastlesAndLeavesThePreview) {
  P().Add_Castle(2);
  OpenLobby();
  OpenTowerTab();
  ASSERT_EQ(Tab().Get_Tiles().size(), 4u) << "every row of the chart, the starting castle included";
  EXPECT_EQ(Tile(3).m_nameText->text, ItemCodeManager::Get_CastleName(3));
  EXPECT_EQ(Tile(3).m_weaponImage->sprite, "Castle_Weapon_3");
  EXPECT_EQ(Shows(), "*BEB");
  EXPECT_EQ(Preview(), "Castle_Center_0 Castle_Barrier_0");

  ClickPart(Tile(1), "");
  EXPECT_EQ(Preview(), "Castle_Center_1 Castle_Barrier_1") << "a tap previews the castle, owned or not";
  ClickPart(Tile(2), "Equip");
  EXPECT_EQ(P().Get_EquippedCastleCode(), 2);
  EXPECT_EQ(Shows(), "EB*B");
  EXPECT_EQ(link_.blockingSaves, (std::vector<std::string>{"Castle"}));
  EXPECT_EQ(Preview(), "Castle_Center_1 Castle_Barrier_1") << "equipping leaves the preview";

  // A castle gained while the window was shut shows its equip button on the next opening, which
  // previews the equipped castle.
  Account().OnClick_Close();
  P().Add_Castle(3);
  Account().OnClick_Open();
  EXPECT_EQ(Shows(), "EB*E");
  EXPECT_EQ(Preview(), "Castle_Center_2 Castle_Barrier_2");
  ASSERT_EQ(Tab().Get_Tiles().size(), 4u) << "the tiles are made once";
}

TEST_F(AccountTowerTest, TheTowerTabAndTheStoresCastleTabLinkToEachOther) {
  OpenLobby();
  StoreController& store = *StoreController::Instance();
  OpenTowerTab();
  ClickPart(Tile(1), "Purchase");
  EXPECT_FALSE(Account().Get_IsOpen()) << "the account window closes first";
  ASSERT_TRUE(store.Get_IsOpen());
  EXPECT_TRUE(store.m_arrTabPanelObj[3]->activeSelf());
  EXPECT_TRUE(BackKeyIs({&store, &StoreController::Close}));

  Click("LobbyCanvas/StoreWindow/Pages/Tower/Equip");
  EXPECT_FALSE(store.Get_IsOpen());
  ASSERT_TRUE(Account().Get_IsOpen());
  EXPECT_EQ(Account().Get_CurrContents(), static_cast<int>(AccountController::eContents::E_TOWER));
  EXPECT_TRUE(Account().m_arrContentsPanel[2]->activeSelf());
  EXPECT_TRUE(BackKeyIs(CloseWindow()));
}

}  // namespace
