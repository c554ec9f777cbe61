// A card of the battle hand dragged with the mouse, through the presenter's input path, onto the left
// and the right drop zone: the ant is summoned on that side.
#include <gtest/gtest.h>

#include <SDL_events.h>

#include "app/InputBridge.h"
#include "support/CardHandFixture.h"

namespace {

SDL_Event Mouse(Uint32 type, engine::Vec2 screen) {
  SDL_Event e{};
  e.type = type;
  const int x = static_cast<int>(screen.x), y = 720 - static_cast<int>(screen.y);  // the window counts y down
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.xrel = 1, e.motion.yrel = 1;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x, e.button.y = y;
  }
  return e;
}

class CardDragInputTest : public hgtest::CardHandTest {
 protected:
  void Frame(std::initializer_list<SDL_Event> events) {
    bridge.BeginFrame();
    for (const SDL_Event& e : events) bridge.Handle(e);
    Frames(1, kStep);
  }
  app::InputBridge bridge;
};

TEST_F(CardDragInputTest, AHeldCardDraggedOntoASidePanelSummonsTheAntOnThatSide) {
  StartHand({1001, 1001, 2002, 2002, 1001, 2002, 1001, 2002});
  const struct {
    engine::Vec2 drop;
    GameManager::eDirection side;
  } drops[] = {{{200, 550}, GameManager::eDirection::E_LEFT}, {{1080, 550}, GameManager::eDirection::E_RIGHT}};
  for (const auto& d : drops) {
    Card* card = hand->Get_Hand()[3];
    const CardInfoPtr record = card->Get_CardInfo();
    const int population = money->population;
    Frame({Mouse(SDL_MOUSEBUTTONDOWN, ScreenCentre(card))});
    for (int i = 0; i < 30; ++i) Frame({});  // held past the drag time
    ASSERT_EQ(hand->Get_E_CardSelectType(), CardController::eCardSelectType::E_DRAG);
    Frame({Mouse(SDL_MOUSEMOTION, d.drop)});
    EXPECT_NEAR(ScreenCentre(card).x, d.drop.x, 1);  // the card follows the finger
    Frame({Mouse(SDL_MOUSEBUTTONUP, d.drop)});
    EXPECT_EQ(Spawned(d.side), 1);
    EXPECT_EQ(money->population, population + record->Get_Population());
    WaitIdle();
  }
  EXPECT_EQ(ants.size(), 2u);
}

}  // namespace
