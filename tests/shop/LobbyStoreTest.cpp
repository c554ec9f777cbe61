// The store and the box panel's pass offer in the lobby scene, with the shipped store charts, tapped
// where a person taps them: the store borrows the shared top bar with the balances it spends from, a
// completed purchase rains the lobby's coins, the cash panel's terms open the terms page, and a locked
// unlock slot offers the pass only after the purchase's refusals have passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/root/LobbyGetItemController.h"
#include "lobby/root/PublicTopPanel.h"
#include "platform/Links.h"
#include "shop/BoxController.h"
#include "shop/StoreController.h"
#include "shop/Store_Normal.h"
#include "shop/Store_Terms.h"
#include "support/ShippedTexts.h"

namespace {

constexpr const char* kSlots = "LobbyCanvas/BoxController/BoxPanel/Slots/";
constexpr const char* kBar = "LobbyCanvas/StoreWindow/TopPanel";

class LobbyStoreTest : public hgtest::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    hgtest::UseShippedTexts();
    for (const char* name : {"Store_Normal", "Store_Package", "Store_Subscribe", "Box_Info"})
      ChartManager::Instance().SetChart(name, hgtest::DefaultChart(name));
  }
  static std::string Text(int code) { return LanguageManager::Get_Text(code); }
  static StoreController* Store() { return StoreController::Instance(); }
  static PublicTopPanel* Bar() { return LobbyManager::Instance()->m_publicTopPanel; }
  static bool Shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
  static bool Shown(const std::string& path) { return Shown(engine::UI::FindObject(path, true)); }
  static std::string TextAt(const std::string& path) {
    engine::Object* o = engine::UI::FindObject(path, true);
    EXPECT_TRUE(o) << path;
    return o ? o->GetComponent<engine::Text>()->text : "";
  }
  /// Taps the button where it is drawn, through the window's hit test; false when another widget takes the tap.
  static bool Tap(engine::Object* button) {
    engine::UI::RefreshLayout();
    const engine::Selectable* hit = engine::UI::ClickAt(engine::RectTransform::Of(button)->ScreenRect().center());
    return hit && hit == button->GetComponent<engine::Button>();
  }
  static bool TapChild(engine::Object* parent, const std::string& path) {
    engine::Object* button = parent->FindChild(path);
    EXPECT_TRUE(button) << path;
    return button && Tap(button);
  }
  static void HoldPass(int pass) { P().Add_StoreItem_Subscribe(Store_Item(pass, "2099-01-01 00:00:00", 1)); }
};

TEST_F(LobbyStoreTest, TheStoreBorrowsTheTopBarWithTheBalancesAndAPurchaseRainsCoinsUntilItCloses) {
  P().Add_RainbowJelly(150);
  P().Add_Gold(700);
  OpenLobby();
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/MoneyBar/RBJ/Plus"));  // the gold for rainbow jelly sub-tab
  ASSERT_TRUE(Store()->Get_IsOpen());
  ASSERT_TRUE(Shown(Bar()->gameObject()));
  EXPECT_EQ(Bar()->gameObject()->parent(), Store()->m_storePanel);
  EXPECT_EQ(TextAt(std::string(kBar) + "/Caption"), Text(StoreController::kCaptionText));
  EXPECT_EQ(TextAt(std::string(kBar) + "/Money/Gold/Text"), "700");
  EXPECT_EQ(TextAt(std::string(kBar) + "/Money/RBJ/Text"), "150");
  EXPECT_EQ(TextAt(std::string(kBar) + "/Money/Stamina/Text"), TextAt("LobbyCanvas/MoneyBar/Stamina/Text"));
  engine::Object* coins = LobbyManager::Instance()->m_particle_coin;
  EXPECT_FALSE(Shown(coins));

  Store_NormalObject* gold = Store()->m_store_Normal->Find_Row(10);  // 10,000 gold for 100 rainbow jelly
  ASSERT_TRUE(gold && Shown(gold->gameObject()));
  ASSERT_TRUE(TapChild(gold->gameObject(), "Buy"));
  ASSERT_TRUE(TapChild(Store()->m_terms_Other->gameObject(), "Box/Purchase"));
  EXPECT_EQ(TextAt(std::string(kBar) + "/Money/Gold/Text"), "10,700") << "the bar follows the balances";
  EXPECT_EQ(TextAt(std::string(kBar) + "/Money/RBJ/Text"), "50");
  EXPECT_TRUE(Shown(coins)) << "the completed purchase starts the coins";
  LobbyGetItemController::Instance()->OnClick_Confirm();
  EXPECT_TRUE(Shown(coins));

  ASSERT_TRUE(engine::UI::Click(std::string(kBar) + "/Close"));
  EXPECT_FALSE(Store()->Get_IsOpen());
  EXPECT_FALSE(Shown(Bar()->gameObject())) << "the bar is released";
  EXPECT_FALSE(Shown(coins));
  EXPECT_EQ(UtilManager::Instance().OnCurrEscape, UtilManager::Instance().OnFinalEscape);

  // The back key closes the store as the bar's button does.
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/MoneyBar/Gold/Plus"));
  ASSERT_TRUE(Shown(Bar()->gameObject()));
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Store()->Get_IsOpen());
  EXPECT_FALSE(Shown(Bar()->gameObject()));
}

TEST_F(LobbyStoreTest, TheCashPanelsTermsOpenTheTermsPage) {
  std::vector<std::string> opened;
  platform::Links::SetOpener([&opened](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  OpenLobby();
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/MoneyBar/Gold/Plus"));  // rainbow jelly for cash
  Store_NormalObject* jelly = Store()->m_store_Normal->Find_Row(0);
  ASSERT_TRUE(jelly && Shown(jelly->gameObject()));
  ASSERT_TRUE(TapChild(jelly->gameObject(), "Buy"));
  engine::Object* cash = Store()->m_terms_WON->gameObject();
  ASSERT_TRUE(Shown(cash));
  EXPECT_TRUE(TapChild(cash, "Box/ViewTerms"));
  platform::Links::SetOpener(nullptr);
  EXPECT_EQ(opened, std::vector<std::string>{Store_Terms_WON::kTermsPage});
  EXPECT_TRUE(Shown(cash)) << "the purchase waits for the player";
}

// The slot lock offers the third-slot pass: its refusals toast over the box panel, which stays open;
// a pass that may be bought closes the lobby's windows and opens its purchase on the pass tab.
TEST_F(LobbyStoreTest, ALockedSlotRefusesOverTheBoxPanelOrOpensThePassPurchase) {
  HoldPass(2001);  // a linked pass: the third slot's pass is refused
  OpenLobby();
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/BoxButton"));
  ASSERT_TRUE(Shown(BoxController::Instance()->m_boxPanel));
  EXPECT_FALSE(Shown(std::string(kSlots) + "Slot_1/Lock")) << "2001 opens the second slot";
  ASSERT_TRUE(engine::UI::Click(std::string(kSlots) + "Slot_2/Lock"));
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text(416));
  EXPECT_TRUE(Shown(BoxController::Instance()->m_boxPanel)) << "the refusal shows over the panel tapped";
  EXPECT_EQ(UtilManager::Instance().OnCurrEscape,
            UtilManager::void_void(BoxController::Instance(), &BoxController::OnClick_Close_Panel));
  EXPECT_FALSE(Store()->Get_IsOpen());

  P().Get_StoreItem_Subscribe(2001)->Reset_PurchaseCount();
  ASSERT_TRUE(engine::UI::Click(std::string(kSlots) + "Slot_2/Lock"));
  EXPECT_FALSE(Shown(BoxController::Instance()->m_boxPanel));
  ASSERT_TRUE(Store()->Get_IsOpen());
  EXPECT_TRUE(Shown(Store()->m_arrTabPanelObj[static_cast<int>(StoreController::eStoreItemType::E_PASS)]));
  ASSERT_TRUE(Shown(Store()->m_terms_WON->gameObject()));
  EXPECT_EQ(Store()->m_terms_WON->m_priceText->text, "₩ 22,000");
}

}  // namespace
