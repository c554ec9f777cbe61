// In the battle window: the deck list with a card's detail, the tomb pile that opens nothing while the
// tomb is empty, a deck-editing scroll used from the scroll list whose card picker removes a card, and a
// refused one whose toast shows over the list.
#include <gtest/gtest.h>

#include <string>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/GameSceneFixture.h"
#include "battle_systems/CardController.h"
#include "battle_systems/CardInfoPanel.h"
#include "battle_systems/RemoveAndCopyPanel.h"
#include "battle_systems/ScrollController.h"
#include "core/data/LanguageManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

using DeckWindowTest = hgtest::GameSceneFixture;
// A power of two, so the float holds it exactly and summed frames do not drift: 30 steps are
// 30/64, or 0.46875 s.
constexpr float kStep = 1.0f / 64;

// True once the scene reports ready and the hand accepts touches. The order of the tests matters:
// the battle hub is only reached after the scene has been found and is ready, so polling is
// harmless while the scene is still loading.
bool Ready() {
  engine::Object* o = engine::Object::Find("GameScene");
  GameScene* scene = o ? o->GetComponent<GameScene>() : nullptr;
  return scene && scene->Get_IsReady() && GameManager::Instance()->m_cardController->Get_IsCardCanTouch();
}

// A path that finds nothing counts as not shown, so a false answer alone does not tell a closed
// window from a mistyped path. The test also expects true for each path at some point.
bool Shown(const std::string& path) {
  engine::Object* o = engine::UI::FindObject(path, true);
  return o && o->activeInHierarchy();
}

// Clicks at the screen centre of the first row in use instead of calling its handler, so layout
// and whatever covers the row count too. Later rows are not tried when that click hits nothing.
// True says that something was hit, not that it was the row, so callers check the effect as well.
template <class Row>
bool ClickFirstShown(const std::vector<Row*>& rows) {
  for (Row* row : rows)
    if (!row->Get_IsFree())
      return engine::UI::ClickAt(engine::RectTransform::Of(row->gameObject())->ScreenRect().center()) != nullptr;
  return false;
}

TEST_F(DeckWindowTest, APersonLooksIntoTheDeckAndRemovesACardWithAScroll) {
  ChartManager::Instance().SetChart(
      "Scroll_Info",
      engine::ParseJson(hgtest::ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/Scroll_Info.json")).value);
  engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
  // At most 120 frames of 0.125 s, or 15 s of game time. All three opening buttons are tried after
  // every frame and their answers ignored, because each one matters only while its own panel is
  // up.
  for (int i = 0; i < 120 && !Ready(); ++i) {
    Frames(1, 0.125f);
    engine::UI::Click("CommanderCanvas/CommanderSelectPanel/OkBtn");
    engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn");
    engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn");
  }
  // Stops the test if the loop ran out, as everything below reads the hub and its controllers.
  ASSERT_TRUE(Ready());
  GameManager* hub = GameManager::Instance();
  CardController* hand = hub->m_cardController;
  // Both conditions carry later steps: the deck needs a card to look at and to remove, and the
  // empty tomb is what keeps its pile quiet here and gets the copying scroll refused at the end.
  ASSERT_FALSE(hand->m_deck->IsEmpty());
  ASSERT_TRUE(hand->m_tomb->IsEmpty());

  ASSERT_TRUE(engine::UI::Click("CardCanvas/HandPanel/TombPos"));
  // Waits as long as for the deck list below, so a window that opened with a delay would be caught
  // here too.
  Frames(30, kStep);
  EXPECT_FALSE(Shown("CardInfoCanvas/CardInfoPanel"));

  ASSERT_TRUE(engine::UI::Click("CardCanvas/HandPanel/DeckPos"));
  Frames(30, kStep);
  ASSERT_TRUE(Shown("CardInfoCanvas/CardInfoPanel"));
  ASSERT_TRUE(ClickFirstShown(hand->m_cardInfoPanel->Get_AntInfoContents()));
  EXPECT_TRUE(Shown("CardInfoCanvas/CardInfoPanel/Box/CardDetail"));
  ASSERT_TRUE(engine::UI::Click("CardInfoCanvas/CardInfoPanel/Box/CloseBtn"));
  Frames(30, kStep);
  EXPECT_FALSE(Shown("CardInfoCanvas/CardInfoPanel"));

  // Taken before the scroll is used; the removal is checked against this count, not against a
  // fixed deck size.
  const int deck = hand->m_deck->Get_Count();
  hub->m_scrollController->Add_Scroll(16);  // remove up to two deck cards
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/ScrollBtn"));
  Frames(30, kStep);
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollInfoPanel/Box/List/ScrollInfoContent"));
  Frames(30, kStep);
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollDetailPanel/UseBtn"));
  Frames(1, kStep);
  ASSERT_TRUE(Shown("RemoveAndCopyCanvas/RemoveAndCopyPanel"));
  RemoveAndCopyPanel* picker = hub->m_scrollController->m_removeAndCopyPanel;
  ASSERT_TRUE(ClickFirstShown(picker->Get_TargetContents()));
  // One pick is fewer than the two the scroll allows, so the confirm below also covers a selection
  // that is not full.
  EXPECT_EQ(picker->Get_Picks().size(), 1u);
  ASSERT_TRUE(engine::UI::Click("RemoveAndCopyCanvas/RemoveAndCopyPanel/Box/ConfirmBtn"));
  Frames(1, kStep);
  EXPECT_FALSE(Shown("RemoveAndCopyCanvas/RemoveAndCopyPanel"));
  EXPECT_EQ(hand->m_deck->Get_Count(), deck - 1);
  EXPECT_EQ(engine::UI::Find<engine::Text>("AidButtonCanvas/ScrollBtn/Alarm")->text, "0");

  // A refused use shows its toast over the scroll list, which stays open.
  hub->m_scrollController->Add_Scroll(316);  // copies tomb cards: refused while the tomb is empty
  ASSERT_TRUE(engine::UI::Click("AidButtonCanvas/ScrollBtn"));
  Frames(30, kStep);
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollInfoPanel/Box/List/ScrollInfoContent"));
  Frames(30, kStep);
  ASSERT_TRUE(engine::UI::Click("ScrollCanvas/ScrollDetailPanel/UseBtn"));
  NoticeController* notices = NoticeController::Instance();
  // No frame runs after the click, so the toast has to exist as soon as the use is refused.
  // Stopping here on an empty list also keeps back() valid below.
  ASSERT_FALSE(notices->m_listNoticeObj.empty());
  // The root canvas decides which window is drawn on top, so its sorting order is compared. A
  // toast that exists but lies behind the list would fail.
  const auto order = [](engine::Object* o) { return engine::RectTransform::Of(o)->rootCanvas()->sortingOrder; };
  EXPECT_GT(order(notices->m_listNoticeObj.back()->gameObject()), order(engine::UI::FindObject("ScrollCanvas/ScrollInfoPanel")));
  EXPECT_EQ(notices->m_listNoticeObj.back()->m_sNoticeText->text, LanguageManager::Get_Text(3034));
}

}  // namespace
