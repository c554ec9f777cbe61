// The hand: the opening deal and exchange, summons within population and red jelly, the closing-up of
// the hand, grants with automatic draw and the wave end.
#include "battle_systems/CardController.h"

#include <gtest/gtest.h>

#include "core/ui/CanvasGroupController.h"
#include "engine/Time.h"
#include "engine/ui/UI.h"
#include "support/CardHandFixture.h"

namespace {

using hgtest::CardHandTest;
using Status = GameManager::eStatus;
using Dir = GameManager::eDirection;

// Ten cards: two of ant 100, three of 1001 and five of 2002. A deal of seven leaves three in the
// deck, and the counts in the tests below rest on that.
const std::vector<int> kMixed = {100, 1001, 2002, 1001, 2002, 100, 2002, 1001, 2002, 2002};

TEST_F(CardHandTest, SevenCardsAreDealtATenthApartAndOnlyTheLastLandingOpensTheConfirm) {
  FillDeck(kMixed);
  Frames(1, kStep);
  hand->Init();
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_CHANGE_CARD);
  const double start = engine::Time::time();
  // -1 stands for "not seen yet", so the loop keeps the first moment at which each view shows.
  std::vector<double> shown(7, -1);
  double opened = -1;
  // Long enough for the whole deal: the seventh card shows 0.6 s after the first and lands 0.3 s
  // later, at about 0.9 s.
  while (engine::Time::time() < start + 1.5) {
    Frames(1, kStep);
    for (int i = 0; i < 7; ++i)
      if (shown[i] < 0 && hand->Get_AllCards()[i]->gameObject()->activeSelf()) shown[i] = engine::Time::time() - start;
    if (opened < 0 && hand->Get_IsCardCanTouch()) opened = engine::Time::time() - start;
    if (opened < 0) hand->OnClick_Card_Init_Confirm();  // refused until the seventh card has landed
  }
  // Measured from the first card and not from Init, so a delay before the deal does not count. The
  // fourth card (i = 3) is due 0.3 s after the first.
  for (int i = 1; i < 7; ++i) EXPECT_NEAR(shown[i] - shown[0], 0.1 * i, 0.015) << i << " " << shown[i];
  EXPECT_NEAR(opened - shown[6], 0.3, 0.015);
  // Still in the exchange step, although the confirm was pressed on every frame before the
  // landing. One accepted press would have moved the stage on.
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_CHANGE_CARD);
  EXPECT_EQ(hand->m_deck->Get_Count(), 3);
  EXPECT_EQ(hand->Get_HandCount(), 7);

  // Nothing marked: the hand is laid out at once, and the ready steps run when the last card arrives.
  hand->OnClick_Card_Init_Confirm();
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_READY);
  // The stage is ready at once, but touch stays closed while the cards move, and the countdown and
  // the relic trigger are checked after they arrive.
  EXPECT_FALSE(hand->Get_IsCardCanTouch());
  Run(0.25f);
  EXPECT_TRUE(hand->Get_IsCardCanTouch());
  EXPECT_EQ(wave->readyCountdowns, 1);
  EXPECT_EQ(relic->triggers, std::vector<int>{207});
}

TEST_F(CardHandTest, MarkedCardsAreExchangedFromTheDeckAndTheHandMovesTwoSecondsAfterTheConfirm) {
  FillDeck(kMixed);
  Frames(1, kStep);
  hand->Init();
  ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch(); }));
  Card* first = hand->Get_Hand()[1];
  Card* second = hand->Get_Hand()[4];
  // Goes through the UI by the object's path, which also shows that the view is wired to the
  // exchange. The second card calls the handler directly.
  ASSERT_TRUE(engine::UI::Click(first->gameObject()->path()));  // a tap marks a dealt card
  second->OnClick_ChangeCard();
  second->OnClick_ChangeCard();  // and a second tap unmarks it
  EXPECT_TRUE(first->Get_IsExchange());
  EXPECT_FALSE(second->Get_IsExchange());
  hand->OnClick_Card_Init_Confirm();
  EXPECT_FALSE(first->Get_IsExchange());
  EXPECT_EQ(hand->m_deck->Get_Count(), 3);  // its record went back before the redraw and one came out
  // The two runs bracket the two seconds: 1.9 s is still too early, and 1.9 + 0.15 = 2.05 s is
  // past it.
  Run(1.9f);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_CHANGE_CARD);
  Run(0.15f);
  EXPECT_EQ(hub->Get_StageStatus(), Status::E_READY);
  ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch(); }, 0.5f));
  // 3 in the deck and 7 in the hand: the exchange neither lost a card nor doubled one.
  int inPlay = hand->m_deck->Get_Count() + hand->Get_HandCount();
  EXPECT_EQ(inPlay, 10);
}

TEST_F(CardHandTest, ASummonIsRefusedForPopulationOrRedJellyAndOtherwisePaidExactly) {
  // All eight cards are the same ant, so whichever one sits in slot 0 needs 6 population and 100
  // red jelly.
  StartHand({100, 100, 100, 100, 100, 100, 100, 100});
  const struct {
    int inUse, redJelly;
    bool summons;
    const char* toast;
  } cases[] = {
      {95, 100, false, "text 3019"},  // 5 free for a card of 6
      {94, 99, false, "text 3020"},   // one short of the cost
      {94, 100, true, nullptr},       // exactly enough of both
  };
  for (const auto& c : cases) {
    money->population = c.inUse;
    money->redJelly = c.redJelly;
    money->redJellyChanges.clear();
    Card* card = hand->Get_Hand()[0];
    Tap(card);
    ASSERT_EQ(hand->Get_SelectCard(), card);
    // Counted before the click, because the list of notices keeps growing over the cases.
    const size_t toasts = Toasts().size();
    hand->OnClick_SpawnAnt(1);
    if (c.summons) {
      EXPECT_EQ(money->population, 100);
      EXPECT_EQ(money->redJelly, 0);
      EXPECT_EQ(money->redJellyChanges, std::vector<int>{-100});
      EXPECT_EQ(Spawned(Dir::E_RIGHT), 1);
      EXPECT_EQ(hand->Get_UsingCard_Wave(), 1);
    } else {
      ASSERT_EQ(Toasts().size(), toasts + 1);
      EXPECT_EQ(Toasts().back(), c.toast);
      EXPECT_EQ(money->population, c.inUse);
      EXPECT_TRUE(money->redJellyChanges.empty());
      EXPECT_EQ(hand->Get_SelectCard(), card);  // still selected
      // A refused summon leaves the card selected. Without this step the next case's tap would hit
      // the selected card again and put it back instead of selecting it.
      hand->OnClick_CardSelectPanel();
      WaitIdle();
    }
  }
  EXPECT_EQ(ants.size(), 1u);
}

TEST_F(CardHandTest, APlayedCardGoesBackToTheDeckTheHandClosesUpAndTheNewCardEntersTheLastSlot) {
  StartHand(kMixed);
  Card* played = hand->Get_Hand()[2];
  const CardInfoPtr record = played->Get_CardInfo();
  // A copy of the hand without the played card, in its old order: the order the six others have to
  // keep when they close up.
  std::vector<Card*> others = hand->Get_Hand();
  others.erase(others.begin() + 2);
  Tap(played);
  hand->OnClick_SpawnAnt(-1);
  EXPECT_EQ(Spawned(Dir::E_LEFT), 1);
  EXPECT_EQ(hand->Get_HandCount(), 6);
  WaitIdle();
  ASSERT_EQ(hand->Get_HandCount(), 7);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(hand->Get_Hand()[i], others[i]);
    EXPECT_EQ(others[i]->Get_CardIndex(), i);
  }
  // The played view itself comes back with the new card, in the last slot and not in the gap at
  // index 2.
  EXPECT_EQ(hand->Get_Hand()[6], played);
  EXPECT_EQ(played->Get_CardIndex(), 6);
  EXPECT_EQ(hand->m_deck->Get_Count(), 3);
  const auto& deck = hand->m_deck->Get_DeckList();
  // The record returns to the deck before the refill draws, so the draw may pick it again. It is
  // then on the played view and not in the deck, and either place counts.
  const bool back = std::find(deck.begin(), deck.end(), record) != deck.end() || played->Get_CardInfo() == record;
  EXPECT_TRUE(back);
}

TEST_F(CardHandTest, AGrantDrawsOnlyIntoAShortHandWithAParkedView) {
  StartHand({1001, 1001, 1001, 1001, 1001, 1001, 1001});
  // A full hand: the card only joins the deck.
  hand->Add_Deck_Ant(std::make_shared<CardInfo>(2002, 0, 1), true);
  EXPECT_EQ(hand->Get_HandCount(), 7);
  EXPECT_EQ(hand->m_deck->Get_Count(), 1);

  // During a summon's flight the played view is neither in the hand nor parked: nothing can draw yet.
  Card* played = hand->Get_Hand()[0];
  Tap(played);
  hand->OnClick_SpawnAnt(1);
  hand->Add_Deck_Ant(std::make_shared<CardInfo>(2002, 0, 1), true);
  EXPECT_EQ(hand->Get_HandCount(), 6);
  // The first grant, the played card's record and the second grant: 1 + 1 + 1 = 3. The record is
  // thus back in the deck while its view is still flying.
  EXPECT_EQ(hand->m_deck->Get_Count(), 3);
  WaitIdle();
  // When the flight ends the view can take a card, so one draw brings the hand back to 7 and no
  // view stays parked.
  EXPECT_EQ(hand->Get_HandCount(), 7);
  EXPECT_EQ(hand->Get_DummyCards().size(), 0u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(hand->Get_Hand()[i]->Get_CardIndex(), i);
}

TEST_F(CardHandTest, AGrantRefillsTheSlotThatAnEmptyDeckLeftOpen) {
  // Seven cards leave the deck empty, so the compose ends with 5 in the hand and two parked views.
  StartHand({1001, 1001, 1001, 2002, 2002, 100, 100});
  Card* selected = HandCard(1001);
  Tap(selected);
  hand->OnClick_Compose();
  WaitIdle();
  ASSERT_EQ(hand->Get_HandCount(), 5);
  EXPECT_EQ(hand->Get_Hand()[4], selected);
  hand->Add_Deck_Ant(std::make_shared<CardInfo>(2002, 0, 1), true);
  // No frame runs after the grant: the draw happens within the call. The granted card is the one
  // card in the deck, so it must be the one drawn, and it enters behind the composed card at index
  // 5.
  ASSERT_EQ(hand->Get_HandCount(), 6);
  EXPECT_EQ(hand->Get_Hand()[5]->Get_AntCode(), 2002);
  EXPECT_EQ(hand->Get_Hand()[5]->Get_CardIndex(), 5);
  EXPECT_TRUE(hand->m_deck->IsEmpty());
}

TEST_F(CardHandTest, TheNoCardRelicsFireOnlyAfterAWaveWithoutASummonDuringItsFight) {
  StartHand(kMixed);
  hub->Set_StageStatus(Status::E_READY);
  Tap(hand->Get_Hand()[0]);
  hand->OnClick_SpawnAnt(1);  // between waves: does not count
  WaitIdle();
  // Drops whatever the deal and the summon triggered, so the list below holds the wave end alone,
  // in its order.
  relic->triggers.clear();
  hand->Clear_Wave();
  EXPECT_EQ(relic->triggers, (std::vector<int>{16, 106, 210, 202, 304, 311, 204}));

  hub->Set_StageStatus(Status::E_BATTLE);
  Tap(hand->Get_Hand()[0]);
  hand->OnClick_SpawnAnt(1);
  WaitIdle();
  relic->triggers.clear();
  hand->Clear_Wave();
  EXPECT_TRUE(relic->triggers.empty());
  // The wave end also clears the count of used cards, so a summon in this fight does not carry
  // over to the next wave.
  EXPECT_EQ(hand->Get_UsingCard_Wave(), 0);
}

TEST_F(CardHandTest, CostColoursFollowTheRedJellyOnceTheHandExists) {
  hand->Check_Cost();  // before the hand: nothing to colour
  for (Card* card : hand->Get_AllCards()) EXPECT_EQ(card->m_costText->text, "");
  StartHand({1001, 1001, 1001, 1001, 1001, 1001, 1001});
  // Brings the balance to 99 from whatever it was, one below the cost of 100. The test does not
  // call Check_Cost again, so the colours have to follow from the change itself.
  money->Add_RedJelly(-money->redJelly + 99);
  const engine::Color red{1, 50 / 255.0f, 50 / 255.0f, 1};
  const engine::Color green{50 / 255.0f, 1, 50 / 255.0f, 1};
  for (Card* card : hand->Get_Hand()) EXPECT_EQ(card->m_costText->color, red);
  money->Add_RedJelly(1);
  // At 100 the balance equals the cost, and that is already enough.
  for (Card* card : hand->Get_Hand()) EXPECT_EQ(card->m_costText->color, green);
}

TEST_F(CardHandTest, TappingTheSelectedCardAgainPutsItAndItsLiftedPartnersBack) {
  StartHand({1001, 1001, 1001, 2002, 2002, 100, 100});
  Card* selected = HandCard(1001);
  Tap(selected);
  int lifted = 0;
  for (Card* c : hand->Get_Hand())
    if (c != selected && c->Get_IsEdgeLit()) ++lifted;
  EXPECT_EQ(lifted, 2);
  EXPECT_TRUE(hand->m_composeBtnObj->activeSelf());
  Tap(selected);
  EXPECT_EQ(hand->Get_SelectCard(), nullptr);
  EXPECT_FALSE(hand->m_cardSelecPanel->activeSelf());
  Run(0.3f);
  for (Card* c : hand->Get_Hand()) {
    const engine::Vec3 slot = hand->m_arrHandPos[c->Get_CardIndex()]->localPosition;
    // The height is compared because a partner is lifted above its slot. After 0.3 s each card has
    // to be down again.
    EXPECT_NEAR(c->gameObject()->localPosition.y, slot.y, 0.01f);
    EXPECT_EQ(c->Get_IsEdgeLit(), c->Get_AntCode() == 1001);  // the triple shows its edges again
  }
}

}  // namespace
