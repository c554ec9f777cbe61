// In the battle window: a person opens the store, buys a unit and finds it in the hand, refreshes the
// offers and opens a slot (whose offer shows once it is open), each by a tap on the button the store shows.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/GameSceneFixture.h"
#include "battle/MoneyController.h"
#include "battle_systems/Card.h"
#include "battle_systems/CardController.h"
#include "battle_systems/Deck.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/InGameStorePanel.h"
#include "core/player/Player.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace {

using BattleStoreWindowTest = hgtest::GameSceneFixture;
using eItemType = InGameStoreController::eItemType;
constexpr float kStep = 1.0f / 64;

TEST_F(BattleStoreWindowTest, APersonBuysAUnitSeesItInTheHandRefreshesAndOpensASlot) {
  ChartManager::Instance().SetChart(
      "Scroll_Info",
      engine::ParseJson(hgtest::ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/Scroll_Info.json")).value);
  // A commander of three cards (and its one start card) deals a hand with gaps, which the next card into
  // the deck fills.
  nlohmann::json commander =
      engine::ParseJson(hgtest::ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/Commander_0.json")).value;
  commander["rows"][0]["Card"]["S"] = "0,1,100";
  ChartManager::Instance().SetChart("Commander_0", commander);
  for (auto [code, grade] : {std::pair{0, 0}, {100, 1}, {200, 2}, {300, 3}}) {  // what the store offers
    Ant_Info ant;
    ant.Init(code, grade, 1, 0, -1, true);
    Player::Instance().Add_AntInfo(ant);
  }
  ASSERT_TRUE(Open_Battle());
  GameManager* hub = GameManager::Instance();
  CardController* cards = hub->m_cardController;
  InGameStoreController* store = hub->m_storeController;
  hub->m_moneyController->Add_RedJelly(100000);
  hub->m_moneyController->Add_JellyPiece(1000);
  // A tap on a widget, through the same hit test a finger's release makes.
  auto tap = [this](engine::Object* o) {
    ASSERT_NE(o, nullptr);
    EXPECT_NE(engine::UI::ClickAt(engine::RectTransform::Of(o)->ScreenRect().center()), nullptr) << o->name();
    Frames(1, kStep);
  };

  const int handBefore = cards->Get_HandCount();
  ASSERT_EQ(handBefore, 4);
  ASSERT_TRUE(cards->m_deck->IsEmpty());

  tap(engine::UI::FindObject("AidButtonCanvas/StoreBtn"));
  Frames(30, kStep);
  const InGameStorePanel* unit = nullptr;
  for (const InGameStorePanel* panel : store->Get_Panels())
    if (!panel->Get_IsLock() && !panel->Get_IsSoldOut() && panel->Get_ItemType() == eItemType::E_UNIT) {
      unit = panel;
      break;
    }
  ASSERT_NE(unit, nullptr) << "no unit among the open offers";
  tap(unit->gameObject()->Find("PurchaseBtn"));
  EXPECT_TRUE(unit->Get_IsSoldOut());
  ASSERT_EQ(cards->Get_HandCount(), handBefore + 1);
  EXPECT_EQ(cards->Get_Hand().back()->Get_AntCode(), unit->Get_Code());
  EXPECT_EQ(cards->Get_Hand().back()->Get_Star(), unit->Get_Star());

  // A refresh rolls every open offer again, the bought one included, for its price.
  const int redJelly = hub->m_moneyController->Get_RedJelly();
  const int refreshPrice = store->Get_ItemUpdatePrice();
  ASSERT_EQ(store->Get_FreeItemUpdateCount(), 0);
  tap(engine::UI::FindObject("StoreCanvas/StorePanel/Box/ItemUpdateBtn"));
  EXPECT_EQ(hub->m_moneyController->Get_RedJelly(), redJelly - refreshPrice);
  EXPECT_GT(store->Get_ItemUpdatePrice(), refreshPrice);
  EXPECT_FALSE(unit->Get_IsSoldOut());

  // A locked slot's offer lies under its cover, detail button and all, until the slot is opened.
  const int open = store->Get_CurrItemNum();
  engine::Object* detail = store->Get_Panels()[open]->m_lockPanel->parent()->FindChild("DetailBtn");
  ASSERT_NE(detail, nullptr);
  const engine::Vec2 detailCentre = engine::RectTransform::Of(detail)->ScreenRect().center();
  EXPECT_FALSE(detail->GetComponent<engine::Button>()->IsInteractable());  // shown as out of reach
  EXPECT_EQ(engine::UI::ClickAt(detailCentre), nullptr);
  EXPECT_FALSE(store->m_detailPanel->activeSelf());
  const int jellyPieces = hub->m_moneyController->Get_JellyPiece();
  const int slotPrice = store->Get_OpenNextSlotPrice();
  tap(engine::UI::FindObject("StoreCanvas/StorePanel/Box/OpenNextSlotBtn"));
  EXPECT_EQ(store->Get_CurrItemNum(), open + 1);
  EXPECT_EQ(hub->m_moneyController->Get_JellyPiece(), jellyPieces - slotPrice);
  EXPECT_FALSE(store->Get_Panels()[open]->Get_IsLock());
  tap(detail);
  EXPECT_TRUE(store->m_detailPanel->activeSelf());
}

}  // namespace
