// Card records, their cost rule, the deck and the tomb.
#include "battle_systems/CardInfo.h"

#include <gtest/gtest.h>

#include "battle_systems/Deck.h"
#include "battle_systems/Tomb.h"
#include "engine/ui/Text.h"
#include "support/CardHandFixture.h"

namespace {

using hgtest::CardHandTest;

// Checks what a card goes through in battle: its cost from base, star and discount, the deck that
// holds shared records by identity, and the tomb that keeps one record per code and star. The cost
// cases call the static rule alone, while the others work on the hand's own deck and tomb. A
// discount set in the stats reaches a record when it is created or its cost is reset, so a record
// made earlier keeps its old cost until then.
TEST(CardCostTest, StarsRaiseTheCostAndADiscountCutsItInSinglePrecision) {
  // The expected costs grow by 1.75 per star and lose their fraction: 100 at star 2 is 306.25, so
  // 306. The discount's cut is shortened too: a tenth of 306 is 30.6, so 30 comes off and 276 is
  // left.
  const struct {
    int base, star;
    float discount;
    int cost;
  } cases[] = {
      {100, 0, 0, 100}, {100, 1, 0, 175}, {100, 2, 0, 306}, {100, 3, 0, 535},
      {100, 2, 10, 276}, {50, 1, 20, 70},
      // 20 x 0.01 is a little under 0.2 in single precision, so the cut of 100 is 19, not 20.
      {100, 0, 20, 81},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CardInfo::Calc_Cost(c.base, c.star, c.discount), c.cost) << c.base << " star " << c.star << " -" << c.discount;
}

TEST_F(CardHandTest, NewCardsTakeTheChartCostAndTheDiscountThatHoldsNow) {
  CardInfo plain(100, 0, 6);
  EXPECT_EQ(plain.Get_Cost(), 100);
  EXPECT_EQ(plain.Get_WeaponCode(), 0);
  CardInfo raised(100, 1, 6);
  raised.Set_Star(2);
  // The refresh starts again from the base of 100 at star 2; raising the star 1 cost of 175 by two
  // stars would give far more than 306.
  raised.Refresh_Cost(100);
  EXPECT_EQ(raised.Get_Cost(), 306);
  stats->discount = 20;
  EXPECT_EQ(CardInfo(1001, 0, 2).Get_Cost(), 81);
  plain.Reset_Cost();
  EXPECT_EQ(plain.Get_Cost(), 81);
}

TEST_F(CardHandTest, TheDeckHoldsRecordsByIdentityAndCountsThemOnItsLabel) {
  Deck* deck = hand->m_deck;
  auto a = std::make_shared<CardInfo>(1001, 0, 0, 2, 100);
  auto b = std::make_shared<CardInfo>(1001, 0, 0, 2, 100);
  auto c = std::make_shared<CardInfo>(1001, 0, 0, 2, 100);
  // All three records have equal fields, so only the pointer can tell which one is removed.
  for (auto& r : {a, b, c}) deck->Add_Deck_Ant(r);
  deck->Remove_Deck(b);
  ASSERT_EQ(deck->Get_Count(), 2);
  EXPECT_EQ(deck->Get_Deck_Ant(0), a);
  EXPECT_EQ(deck->Get_Deck_Ant(1), c);
  EXPECT_EQ(deck->Get_Deck_Ant(2), nullptr);
  deck->Remove_Deck(b);  // no longer held: nothing changes
  deck->Remove_Deck_Index(5);
  EXPECT_EQ(deck->m_numText->text, "2");
  // A draw only picks a record and leaves it in the deck, so the count is still 2 after twenty
  // draws.
  for (int i = 0; i < 20; ++i) {
    auto drawn = deck->Get_Random_Deck_Ant();
    EXPECT_TRUE(drawn == a || drawn == c);
  }
  EXPECT_EQ(deck->Get_Count(), 2);

  // A discount of one code recosts only that code's records; the label stays.
  auto other = std::make_shared<CardInfo>(2002, 0, 0, 1, 50);
  deck->Add_Deck_Ant(other);
  stats->discount = 50;
  deck->Reset_DeckCardCost(2002);
  EXPECT_EQ(other->Get_Cost(), 25);
  EXPECT_EQ(a->Get_Cost(), 100);
  EXPECT_EQ(deck->m_numText->text, "3");
  // Later records move down after a removal, so index 0 empties the deck.
  deck->Remove_Deck_Index(0);
  deck->Remove_Deck_Index(0);
  deck->Remove_Deck_Index(0);
  EXPECT_TRUE(deck->IsEmpty());
  EXPECT_EQ(deck->Get_Random_Deck_Ant(), nullptr);
}

TEST_F(CardHandTest, TheTombKeepsOneRecordPerCodeAndStarAndFiltersByPopulation) {
  Tomb* tomb = hand->m_tomb;
  EXPECT_FALSE(tomb->Get_Population_Random_TombList(2).has_value());
  EXPECT_EQ(tomb->Get_Random_Tomb_Ant(), nullptr);
  hand->Return_Tomb(1001, 0, 0, 1, 60);
  hand->Return_Tomb(1001, 0, 2, 1, 99);  // the same code and star: the first death's record stays
  hand->Return_Tomb(1001, 1, 0, 3, 105);
  hand->Return_Tomb(2002, 0, 0, 2, 50);
  ASSERT_EQ(tomb->Get_TombList().size(), 3u);
  EXPECT_EQ(tomb->m_numText->text, "3");
  EXPECT_EQ(tomb->Get_TombList()[0]->Get_Cost(), 60);
  EXPECT_TRUE(tomb->Check_Equal_Ant(1001, 1));
  EXPECT_FALSE(tomb->Check_Equal_Ant(1001, 2));

  // The populations held are 1, 3 and 2, so a limit of 2 keeps the first and third records in tomb
  // order.
  auto fits = tomb->Get_Population_Random_TombList(2);
  ASSERT_TRUE(fits.has_value());
  ASSERT_EQ(fits->size(), 2u);
  EXPECT_EQ((*fits)[0], tomb->Get_TombList()[0]);
  EXPECT_EQ((*fits)[1], tomb->Get_TombList()[2]);
  // A tomb with cards but no fit gives an empty list, whereas an empty tomb gives no value at all.
  EXPECT_TRUE(tomb->Get_Population_Random_TombList(0)->empty());

  tomb->Remove_Tomb(tomb->Get_TombList()[1]);
  tomb->Remove_Tomb(std::make_shared<CardInfo>(1, 0, 0, 0, 0));  // not held: logged, nothing else
  EXPECT_EQ(tomb->Get_TombList().size(), 2u);
  EXPECT_EQ(tomb->m_numText->text, "2");
}

}  // namespace
