// The card view's gestures: a short press taps, a hold of 0.2 s drags, a drop on a side summons there;
// and what the face shows.
#include "battle_systems/Card.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "support/CardHandFixture.h"

namespace {

using hgtest::CardHandTest;
using Dir = GameManager::eDirection;
using Select = CardController::eCardSelectType;
using engine::Input;
using engine::TouchPhase;

TEST_F(CardHandTest, AShortPressTapsAndAHoldOfATwoTenthsDragsBeforeTheRelease) {
  StartHand({1001, 1001, 2002, 2002, 100, 100, 2002});
  Card* card = hand->Get_Hand()[0];
  card->OnPointer_Down();
  // Below the 0.2 s hold, so nothing is decided until the release, which makes it a tap.
  Run(0.15f);
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_NONE);
  card->OnPointer_Up();
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_CLICK);
  EXPECT_EQ(hand->Get_SelectCard(), card);
  hand->OnClick_CardSelectPanel();  // refused: the card is still flying to the centre
  EXPECT_EQ(hand->Get_SelectCard(), card);
  // A tap sends the card to the centre, and touch opens again when it arrives. The next press has
  // to wait for that.
  ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch(); }));

  // With a card selected by tap, a long press on another card is still a tap.
  Card* other = hand->Get_Hand()[3];
  other->OnPointer_Down();
  Run(1.0f);
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_CLICK);
  other->OnPointer_Up();
  EXPECT_EQ(hand->Get_SelectCard(), other);
  ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch(); }));
  hand->OnClick_CardSelectPanel();
  WaitIdle();

  Card* dragged = hand->Get_Hand()[1];
  dragged->OnPointer_Down();
  // The two runs bracket the hold: 0.18 s is still no drag, and 0.18 + 0.04 = 0.22 s is one, with
  // the finger still down.
  Run(0.18f);
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_NONE);
  Run(0.04f);
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_DRAG);
  EXPECT_TRUE(hand->m_cardSelectPanel_MoveFinger->activeSelf());
  // The camera must not follow the finger while it drags a card.
  EXPECT_FALSE(hub->m_moveCamera->m_isCanMove);
  dragged->OnPointer_Up();  // dropped over neither zone: a cancel
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_NONE);
  EXPECT_FALSE(hand->m_cardSelectPanel_MoveFinger->activeSelf());
  WaitIdle();
  EXPECT_TRUE(ants.empty());
}

TEST_F(CardHandTest, DuringATutorialAHoldNeverTurnsIntoADrag) {
  StartHand({1001, 1001, 2002, 2002, 100, 100, 2002});
  tutorial->step = 30;
  Card* card = hand->Get_Hand()[0];
  card->OnPointer_Down();
  // More than twice the hold that starts a drag outside a tutorial. The release then still counts
  // as a tap.
  Run(0.5f);
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_NONE);
  card->OnPointer_Up();
  EXPECT_EQ(hand->Get_E_CardSelectType(), Select::E_CLICK);
}

TEST_F(CardHandTest, ADragDroppedOnASidePanelSummonsOnThatSideAndPays) {
  StartHand({1001, 1001, 1001, 1001, 1001, 1001, 1001, 2002});
  const struct {
    engine::Vec2 drop;
    // Both drops lie at the same height, so x alone decides the side.
    Dir side;
  } drops[] = {{{1100, 500}, Dir::E_RIGHT}, {{150, 500}, Dir::E_LEFT}};
  int summons = 0;
  for (const auto& d : drops) {
    Card* card = hand->Get_Hand()[0];
    // Goes through the touch input and not OnPointer_Down, because the drop side comes from where
    // the finger is.
    Input::InjectTouch(0, TouchPhase::Began, ScreenCentre(card));
    Run(0.25f);
    ASSERT_EQ(hand->Get_E_CardSelectType(), Select::E_DRAG);
    Input::InjectTouch(0, TouchPhase::Moved, d.drop);
    Frames(1, kStep);
    EXPECT_EQ(static_cast<int>(hand->Get_FingerPoint()), static_cast<int>(d.side));
    // The side under the finger shows its image at full alpha and the other is hidden, so a drop
    // always has one visible target here.
    EXPECT_EQ(hand->m_moveFinger_LeftImage->color.a, d.side == Dir::E_LEFT ? 1 : 0);
    EXPECT_EQ(hand->m_moveFinger_RightImage->color.a, d.side == Dir::E_RIGHT ? 1 : 0);
    Input::InjectTouch(0, TouchPhase::Ended, d.drop);
    Frames(1, kStep);
    EXPECT_EQ(Spawned(d.side), 1);
    // Each summon takes 2 population: 2 after the first, 4 after the second. EXPECT_EQ evaluates
    // its arguments once, so the increment inside it counts once per pass.
    EXPECT_EQ(money->population, 2 * ++summons);
    // The summoned card's slot has to be refilled before the next drag. The eighth card keeps the
    // deck from running empty.
    WaitIdle();
    EXPECT_EQ(hand->Get_HandCount(), 7);
  }
}

TEST_F(CardHandTest, AFailedDropShowsItsNoticeAndTheCardGoesBack) {
  StartHand({1001, 1001, 1001, 1001, 1001, 1001, 1001});
  // Far below the 100 that a 1001 costs, so the drop on the right side is refused for red jelly.
  money->redJelly = 10;
  Card* card = hand->Get_Hand()[0];
  Input::InjectTouch(0, TouchPhase::Began, ScreenCentre(card));
  Run(0.25f);
  Input::InjectTouch(0, TouchPhase::Moved, {1100, 500});
  Frames(1, kStep);
  Input::InjectTouch(0, TouchPhase::Ended, {1100, 500});
  Frames(1, kStep);
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts().back(), "text 3020");
  EXPECT_TRUE(ants.empty());
  WaitIdle();
  // Unlike a refused summon by tap, which keeps the card selected, a refused drop sends it back to
  // its own slot.
  EXPECT_EQ(hand->Get_Hand()[0], card);
}

TEST_F(CardHandTest, MovingTheSelectionToAnEqualCardLeavesTheFirstLiftedAboveItsSlot) {
  StartHand({1001, 1001, 2002, 2002, 100, 100, 2002});
  Card* a = HandCard(1001);
  Card* b = nullptr;
  for (Card* c : hand->Get_Hand())
    if (c != a && c->Get_AntCode() == 1001) b = c;
  Tap(a);
  Tap(b);
  // The first card is equal to the new selection, so it settles at the partner height, kEqualLift
  // above its slot, instead of going all the way down. A pair is enough for that lift.
  Run(0.2f);
  EXPECT_EQ(hand->Get_SelectCard(), b);
  const float slotY = hand->m_arrHandPos[a->Get_CardIndex()]->localPosition.y;
  EXPECT_NEAR(a->gameObject()->localPosition.y, slotY + CardController::kEqualLift, 0.01f);
}

TEST_F(CardHandTest, TheBattleEndingDuringADragCancelsItWithoutASummon) {
  StartHand({1001, 1001, 1001, 1001, 1001, 1001, 1001});
  Card* card = hand->Get_Hand()[0];
  Input::InjectTouch(0, TouchPhase::Began, ScreenCentre(card));
  Run(0.25f);
  Input::InjectTouch(0, TouchPhase::Moved, {1100, 500});
  Frames(1, kStep);
  // The finger is over the right side, so a release at this point would summon. Without this check
  // the test could pass with a drag that had no target.
  ASSERT_EQ(static_cast<int>(hand->Get_FingerPoint()), 1);
  hub->Set_StageStatus(GameManager::eStatus::E_GAMEOVER);
  // One frame is enough to cancel the drag, while the finger is still down.
  Frames(1, kStep);
  EXPECT_FALSE(hand->m_cardSelectPanel_MoveFinger->activeSelf());
  EXPECT_EQ(hand->Get_SelectCard(), nullptr);
  // The late release, at a spot that would have summoned, finds no drag left and must neither
  // spawn an ant nor take population.
  Input::InjectTouch(0, TouchPhase::Ended, {1100, 500});
  Run(0.2f);
  EXPECT_TRUE(ants.empty());
  EXPECT_EQ(money->population, 0);
}

TEST_F(CardHandTest, TheFaceShowsStatsScaledByEveryStarFactorUpToItsStar) {
  StartHand({1001, 1001, 1001, 1001, 1001, 1001, 1001});
  Card* card = hand->Get_Hand()[0];
  card->Get_CardInfo()->Set_Star(2);
  card->Reset_Card_StatsText();
  EXPECT_EQ(card->m_hpText->text, "300");  // 100 x 1 x 1.5 x 2
  // The same factors as for the health, 1 x 1.5 x 2 = 3, applied to an attack of 10.
  EXPECT_EQ(card->m_atkText->text, "30");
  for (int star : {3, 5}) {  // the top star and past it show the last star object
    card->Get_CardInfo()->Set_Star(star);
    card->Reset_Card(0, card->Get_CardInfo(), {}, {});
    // One star object shows at a time, at the index of the star but no higher than 3: star 3 and
    // star 5 both light index 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(card->m_arrStar[i]->activeSelf(), i == 3) << star;
  }
  // Back to star 0 before the tap, so the detail texts below are read for a card without stars.
  card->Get_CardInfo()->Set_Star(0);
  WaitIdle();
  Tap(card);
  EXPECT_EQ(hand->m_cardEtcInfo->m_abilityText[0]->text, "12.5%");
  EXPECT_EQ(hand->m_cardEtcInfo->m_abilityText[3]->text, "0");
}

}  // namespace
