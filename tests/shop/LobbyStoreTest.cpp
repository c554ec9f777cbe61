// The store and the box panel's pass offer in the lobby scene, with the shipped store charts, tapped
// where a person taps them: the store borrows the shared top bar with the balances it spends from, a
// completed purchase rains the lobby's coins, the cash panel's terms open the terms page, and a locked
// unlock slot offers the pass only after the purchase's refusals have passed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "lobby/LobbyCardController.h"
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
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/MoneyBar/Gold/Plus"));  // the gold for rainbow jelly sub-tab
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
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/MoneyBar/RBJ/Plus"));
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
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/MoneyBar/RBJ/Plus"));  // rainbow jelly for cash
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

// Each plus beside a balance opens the normal store on the products of its own currency, and the
// lobby's store button opens the store on its first tab.
TEST_F(LobbyStoreTest, EachPlusOpensItsCurrencysProductsAndTheStoreButtonTheFirstTab) {
  OpenLobby();
  struct Case {
    const char* plus;
    int shownRow, hiddenRow;  // a product of the currency, and one of another
  };
  const Case cases[] = {{"LobbyCanvas/MoneyBar/Gold/Plus", 10, 0},
                        {"LobbyCanvas/MoneyBar/RBJ/Plus", 0, 10},
                        {"LobbyCanvas/MoneyBar/Stamina/Plus", 20, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plus);
    ASSERT_TRUE(engine::UI::Click(c.plus));
    ASSERT_TRUE(Store()->Get_IsOpen());
    Store_NormalObject* shown = Store()->m_store_Normal->Find_Row(c.shownRow);
    Store_NormalObject* hidden = Store()->m_store_Normal->Find_Row(c.hiddenRow);
    ASSERT_TRUE(shown && hidden);
    EXPECT_TRUE(Shown(shown->gameObject()));
    EXPECT_FALSE(Shown(hidden->gameObject()));
    UtilManager::Instance().Press_BackKey();
    ASSERT_FALSE(Store()->Get_IsOpen());
  }
  Store()->OnClick_Tab(2);  // the tab the store was left on is not the one it opens on
  ASSERT_TRUE(engine::UI::Click("LobbyCanvas/StoreButton"));
  ASSERT_TRUE(Store()->Get_IsOpen());
  EXPECT_TRUE(Shown(Store()->m_arrTabPanelObj[0]));
  EXPECT_FALSE(Shown(Store()->m_arrTabPanelObj[2]));
  UtilManager::Instance().Press_BackKey();
  EXPECT_FALSE(Store()->Get_IsOpen());
}

/// How far apart two colours read: the difference of their luminance, 0 to 1.
float Contrast(engine::Color a, engine::Color b) {
  const auto luma = [](engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
  return std::abs(luma(a) - luma(b));
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every tab of the store and the card window carries a label from the text table, readable on the tab
// chosen or not, and centred; the store's tabs take their taps below the bar's caption and close button,
// and the purchase panel's buttons read in their middle.
TEST_F(LobbyStoreTest, TabsAndButtonsReadOnTheirOwnColourBelowTheBar) {
  OpenLobby();
  ASSERT_TRUE(Tap(engine::UI::FindObject("LobbyCanvas/StoreButton")));
  Frames(1);  // the labels take their texts as they are first shown
  engine::Object* window = Store()->m_storePanel;
  const auto expectLabels = [this](engine::Object* tabs, int count) {
    for (int chosen = 0; chosen < count; ++chosen) {
      ASSERT_TRUE(Tap(tabs->child(chosen)));
      Frames(1);
      for (int i = 0; i < count; ++i) {
        engine::Object* tab = tabs->child(i);
        SCOPED_TRACE(tab->name() + " of " + tabs->parent()->name() + " with tab " + std::to_string(chosen) + " chosen");
        const auto* label = tab->GetComponentInChildren<engine::Text>();
        ASSERT_TRUE(label);
        EXPECT_GT(label->text.size(), 1u) << "'" << label->text << "'";
        EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);
        EXPECT_GT(Contrast(label->color, tab->GetComponent<engine::Image>()->color), 0.3f);
      }
    }
  };
  engine::Object* tabs = window->FindChild("Tabs");
  const engine::Rect caption = engine::RectTransform::Of(Bar()->m_captionText->gameObject())->ScreenRect();
  const engine::Rect close = engine::RectTransform::Of(Bar()->m_closeButton->gameObject())->ScreenRect();
  for (size_t i = 0; i < tabs->childCount(); ++i) {
    const engine::Rect tab = engine::RectTransform::Of(tabs->child(i))->ScreenRect();
    EXPECT_FALSE(Overlap(tab, caption) || Overlap(tab, close)) << "tab " << i;
  }
  expectLabels(tabs, 4);
  // The product list starts below its page's sub-tabs, which it would otherwise cover.
  for (const char* page : {"Pages/Normal", "Pages/Package"}) {
    const engine::Object* subTabs = window->FindChild(std::string(page) + "/SubTabs");
    const engine::Rect list = engine::RectTransform::Of(window->FindChild(std::string(page) + "/Content"))->ScreenRect();
    for (size_t i = 0; i < subTabs->childCount(); ++i)
      EXPECT_FALSE(Overlap(engine::RectTransform::Of(subTabs->child(i))->ScreenRect(), list)) << page << " sub-tab " << i;
  }
  ASSERT_TRUE(Tap(tabs->child(0)));
  expectLabels(window->FindChild("Pages/Normal/SubTabs"), 4);
  ASSERT_TRUE(Tap(tabs->child(1)));
  expectLabels(window->FindChild("Pages/Package/SubTabs"), 4);
  ASSERT_TRUE(Tap(tabs->child(0)));
  ASSERT_TRUE(Tap(window->FindChild("Pages/Normal/SubTabs/Tab1")));
  EXPECT_EQ(window->FindChild("Pages/Normal/SubTabs/Tab1")->GetComponentInChildren<engine::Text>()->text, Text(110));

  Store_NormalObject* gold = Store()->m_store_Normal->Find_Row(10);
  ASSERT_TRUE(gold && Shown(gold->gameObject()));
  EXPECT_EQ(gold->gameObject()->FindChild("Buy/Text")->GetComponent<engine::Text>()->alignment,
            engine::TextAnchor::MiddleCenter);
  ASSERT_TRUE(TapChild(gold->gameObject(), "Buy"));
  engine::Object* terms = Store()->m_terms_Other->gameObject();
  ASSERT_TRUE(Shown(terms));
  for (const char* button : {"Box/Purchase/Text", "Box/Cancel/Text"})
    EXPECT_EQ(terms->FindChild(button)->GetComponent<engine::Text>()->alignment, engine::TextAnchor::MiddleCenter)
        << button;
  ASSERT_TRUE(TapChild(terms, "Box/Cancel"));
  ASSERT_TRUE(Tap(Bar()->m_closeButton->gameObject()));
  EXPECT_FALSE(Store()->Get_IsOpen());

  ASSERT_TRUE(Tap(engine::UI::FindObject("LobbyCanvas/CardButton")));
  ASSERT_TRUE(LobbyCardController::Instance()->m_cardPanel->activeSelf());
  Frames(1);
  expectLabels(LobbyCardController::Instance()->m_cardPanel->FindChild("Tabs"), 2);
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
