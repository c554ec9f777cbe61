// Composing three equal cards into one of the next star, and rerolling the hand.
#include "battle_systems/CardController.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/CardHandFixture.h"

namespace {

using hgtest::CardHandTest;

// Three of the seven cards are used up and one comes back, so 7 - 2 = 5 stay in the hand, and each
// extra card in the deck fills one more slot: 5, 6 or 7 for none, one or two extras.
TEST_F(CardHandTest, ThreeEqualCardsComposeIntoOneOfTheNextStarInTheLastSlot) {
  const struct {
    std::vector<int> extra;
    size_t hand;
  } cases[] = {
      {{}, 5},  // the deck is empty after the deal
      {{100}, 6},
      {{100, 100}, 7},
  };
  for (const auto& c : cases) {
    // gtest has already run SetUp once before the body. Each case adds its own pair of SetUp and
    // TearDown, so the calls stay balanced when gtest runs its last TearDown.
    SetUp();
    StartHand({1001, 1001, 1001, 2002, 2002, 100, 100}, c.extra);
    Card* selected = HandCard(1001);
    // Kept so that the checks below can tell a record changed in place from a new one put into the
    // same view.
    const CardInfoPtr record = selected->Get_CardInfo();
    const std::vector<CardInfoPtr> before = hand->Get_HandCardInfoList();
    Tap(selected);
    ASSERT_TRUE(hand->m_composeBtnObj->activeSelf());
    hand->OnClick_Compose();
    // Read before any frame runs, so the relic context has to be set within the click itself and
    // not when the turn ends.
    EXPECT_EQ(relic->context, "1001/0/2/100");
    WaitIdle();
    ASSERT_EQ(hand->Get_HandCount(), c.hand);
    EXPECT_EQ(hand->Get_Hand().back(), selected);
    // The composed card goes behind the refill: with two extras it sits at index 6, with none at
    // index 4.
    EXPECT_EQ(selected->Get_CardIndex(), static_cast<int>(c.hand) - 1);
    EXPECT_EQ(selected->Get_CardInfo(), record);
    EXPECT_EQ(record->Get_Star(), 1);
    // A star 0 card of this ant costs 100, so the new star has to reach both the record's cost and
    // the text on the face.
    EXPECT_EQ(record->Get_Cost(), 175);
    EXPECT_EQ(selected->m_costText->text, "175");
    // The partners' records leave play: neither the deck nor the hand holds another 1001.
    for (const CardInfoPtr& r : hand->m_deck->Get_DeckList()) EXPECT_NE(r->Get_Code(), 1001);
    for (const Card* card : hand->Get_Hand()) EXPECT_TRUE(card == selected || card->Get_AntCode() != 1001);
    // The seven views are reused, not destroyed: with an empty deck 5 are in the hand and the
    // partners' 2 stay parked.
    EXPECT_EQ(hand->Get_HandCount() + hand->Get_DummyCards().size(), 7u);
    EXPECT_EQ(mission->events, std::vector<int>{10});
    EXPECT_EQ(relic->triggers.back(), 300);
    TearDown();
  }
}

// The seven cards leave the deck empty, so no refill can bring a partner's parked view back into
// the hand. That is why a count of 0 proves a view was used up.
TEST_F(CardHandTest, WithFourEqualCardsTheFirstTwoOthersInSlotOrderArePartners) {
  StartHand({1001, 1001, 1001, 1001, 2002, 100, 100});
  std::vector<Card*> equal;
  for (Card* c : hand->Get_Hand())
    if (c->Get_AntCode() == 1001) equal.push_back(c);
  // The third of the four is selected. The partner search runs from the first slot, so it takes
  // equal[0] and equal[1] and leaves equal[3] in the hand.
  Tap(equal[2]);
  hand->OnClick_Compose();
  WaitIdle();
  const auto& hand7 = hand->Get_Hand();
  EXPECT_EQ(std::count(hand7.begin(), hand7.end(), equal[3]), 1);
  EXPECT_EQ(std::count(hand7.begin(), hand7.end(), equal[0]), 0);
  EXPECT_EQ(std::count(hand7.begin(), hand7.end(), equal[1]), 0);
}

TEST_F(CardHandTest, StarThreeCardsShowNoPartnersAndNoComposeButton) {
  StartHand({1001, 1001, 1001, 2002, 2002, 100, 100});
  // All three get the same star, so they still match each other. What rules out the compose is
  // that star 3 is the top one.
  for (Card* c : hand->Get_Hand())
    if (c->Get_AntCode() == 1001) c->Get_CardInfo()->Set_Star(3);
  Card* selected = HandCard(1001);
  Tap(selected);
  EXPECT_FALSE(hand->m_composeBtnObj->activeSelf());
  for (Card* c : hand->Get_Hand()) EXPECT_FALSE(c->Get_IsEdgeLit());
}

TEST_F(CardHandTest, AGrantDuringTheComposeTurnLeavesTheRefillNoRoomToOverfillTheHand) {
  StartHand({1001, 1001, 1001, 2002, 2002, 100, 100}, {100, 100});
  Card* selected = HandCard(1001);
  Tap(selected);
  hand->OnClick_Compose();
  // Two parked views mark the moment when the partners are gone but the refill has not drawn yet.
  // Four cards then compete for two places: the two extras in the deck and the two grants below.
  ASSERT_TRUE(RunUntil([&] { return hand->Get_DummyCards().size() == 2; }));
  // The composed card is turning: two grants draw into the parked views.
  hand->Add_Deck_Ant(std::make_shared<CardInfo>(2002, 0, 1), true);
  hand->Add_Deck_Ant(std::make_shared<CardInfo>(2002, 0, 1), true);
  WaitIdle();
  // The grants bring the hand from 5 to 7. A refill that still drew its own two cards would make
  // it 9, so it has to look at the room left when it runs.
  ASSERT_EQ(hand->Get_HandCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(hand->Get_Hand()[i]->Get_CardIndex(), i);
  EXPECT_EQ(hand->Get_Hand()[6], selected);
  EXPECT_TRUE(hand->Get_DummyCards().empty());
}

TEST_F(CardHandTest, PaidRerollsCostTenTwentyThirtyAndTheWaveEndResetsThePrice) {
  StartHand({1001, 2002, 100, 1001, 2002, 100, 1001, 2002, 100, 1001});
  money->redJelly = 1000;
  // Waits for the end of the reroll, because a press during a running one is ignored. A failed
  // ASSERT in here leaves the lambda, not the test.
  const auto reroll = [&] {
    hand->OnClick_Reroll(false);
    ASSERT_TRUE(RunUntil([&] { return !hand->Get_IsCardReroll(); }));
  };
  for (int i = 0; i < 3; ++i) reroll();
  EXPECT_EQ(money->redJellyChanges, (std::vector<int>{-10, -20, -30}));
  // The price grows by 10 with each paid reroll, so after 10, 20 and 30 the label offers the next
  // one at 40.
  EXPECT_EQ(hand->m_cardRerollCostText->text, "40");
  EXPECT_EQ(hand->Get_HandCount(), 7);
  EXPECT_EQ(hand->m_deck->Get_Count(), 3);
  EXPECT_EQ(mission->events, (std::vector<int>{6, 25, 26, 6, 25, 26, 6, 25, 26}));
  hand->Clear_Wave();
  EXPECT_EQ(hand->m_cardRerollCostText->text, "10");
  reroll();
  EXPECT_EQ(money->redJellyChanges.back(), -10);

  // Free rerolls go first and leave the price; short red jelly refuses with a notice.
  hand->Add_FreeRerollCount(2);
  EXPECT_EQ(hand->m_cardRerollCostText->text, "text 509 x2");
  money->redJellyChanges.clear();
  reroll();
  reroll();
  EXPECT_TRUE(money->redJellyChanges.empty());
  // The paid reroll after the wave end raised the price from 10 to 20, and the two free ones left
  // it there.
  EXPECT_EQ(hand->m_cardRerollCostText->text, "20");
  // One short of the price of 20. The refusal comes within the click: no reroll starts, and the
  // price does not rise.
  money->redJelly = 19;
  hand->OnClick_Reroll(false);
  EXPECT_FALSE(hand->Get_IsCardReroll());
  EXPECT_EQ(Toasts().back(), "text 3020");
  EXPECT_EQ(hand->Get_RerollCost(), 20);
}

TEST_F(CardHandTest, ARerollPressedWhileOneRunsIsIgnoredAndTheFreeOneTouchesNoPrice) {
  StartHand({1001, 2002, 100, 1001, 2002, 100, 1001, 2002});
  hand->OnClick_Reroll(true);
  // No frame has run since the free reroll began, so this paid press and the free one after it
  // both meet a running reroll. Neither may charge, report to the missions or move the price from
  // 10.
  hand->OnClick_Reroll(false);
  hand->OnClick_Reroll(true);
  EXPECT_TRUE(money->redJellyChanges.empty());
  EXPECT_TRUE(mission->events.empty());
  EXPECT_EQ(hand->Get_RerollCost(), 10);
  // A press on a card is ignored while the reroll runs.
  hand->Get_Hand()[0]->OnPointer_Down();
  hand->Get_Hand()[0]->OnPointer_Up();
  EXPECT_EQ(hand->Get_SelectCard(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !hand->Get_IsCardReroll(); }));
  EXPECT_TRUE(hand->Get_IsCardCanTouch());
  EXPECT_EQ(hand->Get_HandCount(), 7);
}

TEST_F(CardHandTest, TheTutorialRerollDealsAnt100ToTheFirstThreeSlotsAndFallsBackWhenNoneIsLeft) {
  // The first deck holds exactly three of ant 100, so wherever the deal put them, all three have
  // to end in the first three slots. The second holds none, and there the slots just need some
  // record.
  const struct {
    std::vector<int> deck;
    int expectAnt100;
  } cases[] = {
      {{1001, 1001, 1001, 1001, 1001, 1001, 1001, 100, 100, 100}, 3},
      {{1001, 1001, 1001, 1001, 1001, 1001, 1001, 2002}, 0},  // no ant 100 anywhere: random records
  };
  for (const auto& c : cases) {
    SetUp();
    StartHand(c.deck);
    // Set after the deal and before the reroll, so that the reroll is what runs under this
    // tutorial step.
    tutorial->step = 18;
    hand->OnClick_Reroll(true);
    ASSERT_TRUE(RunUntil([&] { return !hand->Get_IsCardReroll(); }));
    ASSERT_EQ(hand->Get_HandCount(), 7);
    for (int i = 0; i < 3; ++i) {
      ASSERT_NE(hand->Get_Hand()[i]->Get_CardInfo(), nullptr);
      if (c.expectAnt100) {
        EXPECT_EQ(hand->Get_Hand()[i]->Get_AntCode(), 100) << i;
      }
    }
    // Three cards are handed to the tutorial in both cases, also when the draw had to fall back.
    EXPECT_EQ(tutorial->cards.size(), 3u);
    TearDown();
  }
}

}  // namespace
