// The battle deck built from a commander's chart cards.
#include "battle_systems/CommanderDeck.h"

#include <gtest/gtest.h>

#include "core/player/Player.h"
#include "support/CardHandFixture.h"

namespace {

using hgtest::CardHandTest;

TEST_F(CardHandTest, TheCommanderChartsCardsFillTheDeckInListOrderAtStarZero) {
  ChartManager::Instance().SetChart("Commander_1", hgtest::MakeChart({{{"Card", "1001,,2002,x,100,"}}}));
  EXPECT_EQ(CommanderDeck::Fill(*hand, 1), 3);  // the empty and the unreadable entries add nothing
  const auto& deck = hand->m_deck->Get_DeckList();
  ASSERT_EQ(deck.size(), 3u);
  const int codes[] = {1001, 2002, 100}, populations[] = {2, 1, 6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(deck[i]->Get_Code(), codes[i]);
    EXPECT_EQ(deck[i]->Get_Star(), 0);
    EXPECT_EQ(deck[i]->Get_Population(), populations[i]);
  }
  EXPECT_EQ(CommanderDeck::Fill(*hand, 2), 0);  // no chart
  EXPECT_EQ(CommanderDeck::First_OwnedCommander(), 0);
}

}  // namespace
