// Every relic code's effect in a battle on the default charts, fired with its trigger row's context
// text: the notices it shows and what it changes in money, population, store, hand, deck and tomb.
#include <gtest/gtest.h>

#include <set>

#include <string>
#include <utility>
#include <vector>

#include "battle/GameSceneFixture.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/InGameStorePanel.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"

namespace {

using Kind = GetItemController::eItemType;

// Keeps the notices in the order they arrive and does not pass them on to the base class.
struct EffectFeed : GetItemController {
  std::vector<std::pair<Kind, std::string>> notices;
  void Add_GetItemNotice(Kind kind, const std::string& data) override { notices.emplace_back(kind, data); }
  // Joins the kinds with spaces, so a relic notice followed by red jelly reads "relic rj", and no
  // notices give an empty string. The enum value is the index into the names, so their order must
  // follow eItemType and every value needs an entry.
  std::string Kinds() const {
    static const char* names[] = {"rj", "jp", "card", "scroll", "relic", "new", "synergy", "text"};
    std::string out;
    for (const auto& [kind, data] : notices) out += (out.empty() ? "" : " ") + std::string(names[static_cast<int>(kind)]);
    return out;
  }
};

// Both ends are allowed. The default of 0 to 0 demands no change at all.
struct Range {
  int lo = 0, hi = 0;
};
// One reading of everything a relic may change. Now() fills it by position, so a field added or
// moved here must be added or moved there too.
struct State {
  int rj, jp, cap, income, refresh, reroll, deck, hand, tomb;
  float reflection;
};

// What one trigger should do, given as changes and not as totals. Whatever a row leaves out must
// stay as it was, so a row with only notices also claims that money, deck and tomb do not move.
// The rows name their fields, which must then come in the order declared here.
struct EffectRow {
  int code;
  std::string context;
  std::string notices;  // the kinds shown, in order
  // Equal ends pin an exact amount: code 18 with "41/7" expects 20 and 3, the halves rounded down.
  // Different ends are for rewards drawn at random, such as 50 to 100 for code 110.
  Range rj{}, jp{};
  int cap = 0, income = 0, refresh = 0, reroll = 0, deck = 0, tomb = 0;
  float reflection = 0;
  bool fires = true;
  bool grantsOffer = false;  // one store offer, a card or a scroll, whichever is cheapest
};

class InGameRelicEffectTest : public hgtest::GameSceneFixture {
 protected:
  // Copies plain numbers out of the controllers, so a reading taken before a trigger is not
  // altered by it.
  State Now() const {
    const MoneyController* m = hub->m_moneyController;
    const CardController* c = hub->m_cardController;
    return {m->Get_RedJelly(),
            m->Get_JellyPiece(),
            m->Get_Max_Population(),
            m->Get_PerSecIncome(),
            hub->m_storeController->Get_FreeItemUpdateCount(),
            c->Get_FreeRerollCount(),
            c->m_deck->Get_Count(),
            c->Get_HandCount(),
            static_cast<int>(c->m_tomb->Get_TombList().size()),
            hub->m_castleController->Get_Castle_AI()->Get_Reflection_Ab()};
  }
  /// The only relic equipped is one of the code with values 100 and 7, so every chance test passes.
  void Equip_Only(int code) {
    // Earlier relics are dropped first, so no other effect can mix into the row. The slots hold
    // relic ids, with -1 for empty; passing the code there relies on Hold_Relic using the code as
    // the id. Init comes last because it builds the dispatcher's list from the held relics and the
    // slots.
    Player& player = Player::Instance();
    player.Get_Dic_PossessionRelic().clear();
    Hold_Relic(code);
    player.Set_Array_EquippedRelic({code, -1, -1, -1, -1, -1});
    hub->m_relicController->Init();
  }
  /// Fires the trigger; a code that fires on half its triggers is tried until it does.
  bool Fire(int code, const std::string& context) {
    // At one chance in two, 64 misses in a row have odds of 1 in 2^64. The loop stops at the first
    // success, so the effect is applied once and the row's amounts still hold.
    const int tries = code == 4 || code == 16 ? 64 : 1;
    for (int i = 0; i < tries; ++i)
      if (hub->m_relicController->Check_UseRelic(code, context)) return true;
    return false;
  }

  EffectFeed* feed = nullptr;
};

TEST_F(InGameRelicEffectTest, EveryCodeDoesWhatItsRowSays) {
  Own_Ants();
  Open_Stage();
  // The feed sits on the hub's object and is added once the stage is open, so notices from the
  // opening do not reach it.
  feed = hub->gameObject()->AddComponent<EffectFeed>();
  const std::vector<EffectRow> rows = {
      // Giant or boss killed (prize as context for 116), and the castle's kill (105).
      {.code = 0, .notices = "relic scroll"},
      {.code = 1, .notices = "relic card", .deck = 1},
      {.code = 2, .notices = "relic scroll"},
      {.code = 3, .notices = "relic scroll"},
      {.code = 103, .notices = "relic scroll"},
      {.code = 109, .notices = "relic", .cap = 1},
      {.code = 105, .context = "12", .notices = "relic rj", .rj = {12, 12}},
      {.code = 116, .context = "13", .notices = "relic rj", .rj = {6, 6}},
      {.code = 117, .notices = "relic card", .deck = 1, .tomb = -1},
      {.code = 203, .notices = "relic scroll"},
      {.code = 206, .notices = "relic", .grantsOffer = true},
      {.code = 308, .notices = "relic card", .deck = 1},
      {.code = 310, .notices = "relic card", .deck = 1},
      // Store purchase: prices, the bought slot's index.
      {.code = 4, .context = "0", .notices = "relic"},
      {.code = 102, .notices = "relic", .refresh = 1},
      {.code = 107, .notices = "relic", .reroll = 1},
      {.code = 211, .context = "40", .notices = "relic rj", .rj = {40, 40}},
      {.code = 212, .context = "8", .notices = "relic jp", .jp = {8, 8}},
      {.code = 301, .notices = "relic"},
      // Wave ends: castle unhurt, no card used, no purchase, every wave end, the reward, the fifth wave.
      {.code = 5, .notices = "relic"},
      {.code = 10, .notices = "relic scroll scroll scroll"},
      {.code = 101, .notices = "relic scroll"},
      {.code = 200, .notices = "relic"},
      {.code = 201, .notices = "relic scroll"},
      {.code = 306, .notices = "relic", .cap = 1},
      {.code = 307, .notices = "relic card", .deck = 1},
      {.code = 16, .notices = "relic rj", .rj = {100, 100}},
      {.code = 106, .notices = "relic jp", .jp = {5, 10}},
      {.code = 202, .notices = "relic card", .deck = 1},
      {.code = 204, .notices = "relic"},
      {.code = 210, .notices = "relic scroll scroll"},
      {.code = 304, .notices = "relic card", .deck = 1},
      {.code = 311, .notices = "relic card", .deck = 1},
      {.code = 14, .notices = "relic", .refresh = 1},
      {.code = 115, .notices = "relic scroll"},
      {.code = 302, .notices = "relic card", .deck = 1, .tomb = -1},
      {.code = 303, .notices = "relic card", .deck = 1},
      {.code = 15, .notices = "relic", .refresh = 1},
      {.code = 17, .notices = "relic"},
      {.code = 18, .context = "41/7", .notices = "relic rj jp", .rj = {20, 20}, .jp = {3, 3}},
      {.code = 18, .context = "0/0", .notices = "relic"},
      {.code = 7, .notices = "relic", .cap = 1, .income = 1},
      // Wave start, and wave start with no purchase.
      {.code = 110, .notices = "relic rj", .rj = {50, 100}},
      {.code = 213, .notices = "relic jp", .jp = {1, 5}},
      {.code = 209, .notices = "", .fires = false},  // both barriers stand
      {.code = 205, .notices = "relic card", .deck = 1},
      // Ant killed.
      {.code = 8, .notices = "relic rj", .rj = {10, 50}},
      {.code = 111, .notices = "relic jp", .jp = {1, 1}},
      {.code = 312, .notices = "relic scroll"},
      // Scroll use, scroll sale (price), card sale (total price).
      {.code = 12, .notices = "relic rj", .rj = {20, 100}},
      {.code = 112, .notices = "relic jp", .jp = {1, 3}},
      {.code = 113, .notices = "relic", .refresh = 1},
      {.code = 214, .notices = "relic", .cap = 1},
      {.code = 114, .notices = "relic", .refresh = 1},
      {.code = 13, .notices = "relic"},
      {.code = 11, .context = "30", .notices = "relic rj", .rj = {30, 30}},
      {.code = 108, .notices = "relic jp", .jp = {1, 3}},
      {.code = 9, .context = "3", .notices = "relic rj", .rj = {3, 3}},
      // Battle opening, castle set-up, the dealt hand, the store's rolls and the compose.
      {.code = 6, .notices = "relic rj jp", .rj = {100, 100}, .jp = {7, 7}},
      {.code = 208, .notices = "relic scroll scroll scroll scroll scroll"},
      {.code = 100, .notices = "relic", .reflection = 100},
      {.code = 309, .context = "0", .notices = "relic", .deck = 4},
      {.code = 104, .notices = "relic"},
      {.code = 207, .notices = "relic card", .deck = 1},
      {.code = 305, .notices = "relic"},
      {.code = 300, .notices = "relic card", .deck = 1},
  };
  // Collects codes and not rows, so code 18, listed with two contexts, counts once.
  std::set<int> covered;
  for (const EffectRow& row : rows) {
    SCOPED_TRACE("relic " + std::to_string(row.code) + " \"" + row.context + "\"");
    covered.insert(row.code);
    Equip_Only(row.code);
    // Gives codes 117 and 302 a card to bring back from the tomb. It is added before the first
    // reading, so it does not count as a change.
    hub->m_cardController->m_tomb->Add_Tomb(1001, 0, 0, 2, 100);
    // Only a relic of code 300 takes this text; for other rows it has no effect. It must follow
    // Equip_Only, which fills the list that Set_Etc searches.
    hub->m_relicController->Set_Etc(300, "1001/1/2/77");
    // The battle runs on from row to row and its money and deck keep earlier gains, so each row is
    // judged by the difference between two readings.
    const State before = Now();
    feed->notices.clear();
    EXPECT_EQ(Fire(row.code, row.context), row.fires);
    State after = Now();
    // The cheapest offer may be a card, which adds to the deck, or a scroll, which does not.
    // Either kind is accepted, and the deck count is set back so that the shared deck check below
    // passes for both.
    if (row.grantsOffer) {
      EXPECT_TRUE(feed->Kinds() == "relic card" || feed->Kinds() == "relic scroll") << feed->Kinds();
      after.deck = before.deck;
    } else {
      EXPECT_EQ(feed->Kinds(), row.notices);
    }
    // The relic's own notice comes first, as grade and code. The grade is the code's hundreds: 105
    // gives "1/105" and 18 gives "0/18". The row that does not fire has no first notice to read.
    if (!feed->notices.empty()) EXPECT_EQ(feed->notices[0].second, std::to_string(row.code / 100) + "/" + std::to_string(row.code));
    EXPECT_GE(after.rj - before.rj, row.rj.lo);
    EXPECT_LE(after.rj - before.rj, row.rj.hi);
    EXPECT_GE(after.jp - before.jp, row.jp.lo);
    EXPECT_LE(after.jp - before.jp, row.jp.hi);
    EXPECT_EQ(after.cap - before.cap, row.cap);
    EXPECT_EQ(after.income - before.income, row.income);
    EXPECT_EQ(after.refresh - before.refresh, row.refresh);
    EXPECT_EQ(after.reroll - before.reroll, row.reroll);
    EXPECT_EQ(after.deck - before.deck, row.deck);
    // Rows have no field for the hand because no effect may change it; even code 309 puts its four
    // cards into the deck.
    EXPECT_EQ(after.hand, before.hand);
    EXPECT_EQ(after.tomb - before.tomb, row.tomb);
    EXPECT_FLOAT_EQ(after.reflection - before.reflection, row.reflection);
    // Most effects leave the added card in the tomb. Emptying it lets the next row start with just
    // its own card.
    Tomb* tomb = hub->m_cardController->m_tomb;
    while (!tomb->Get_TombList().empty()) tomb->Remove_Tomb(tomb->Get_TombList().front());
  }
  // The 66 rows hold 65 different codes. A row for a new code has to raise this number, and a code
  // dropped by mistake fails here.
  EXPECT_EQ(covered.size(), 65u);
}

// The composed card comes back with the cost it had; the commander's cards are costed afresh.
TEST_F(InGameRelicEffectTest, CopiesKeepTheirCostWhileCommanderCardsAreCostedAfresh) {
  Open_Stage();
  Equip_Only(300);
  // The stored text carries code, star, population and cost, in the order checked below.
  hub->m_relicController->Set_Etc(300, "1001/1/2/77");
  // The context is deliberately not a card: the effect must take the card from the stored text.
  ASSERT_TRUE(hub->m_relicController->Check_UseRelic(300, "ignored"));
  // A granted card goes to the end of the deck. The pointer is kept to tell this card from the
  // others later, even from one with the same code.
  const CardInfoPtr copy = hub->m_cardController->m_deck->Get_DeckList().back();
  EXPECT_EQ(copy->m_nAntCode, 1001);
  EXPECT_EQ(copy->m_nStar, 1);
  EXPECT_EQ(copy->m_nPopulation, 2);
  EXPECT_EQ(copy->m_nCost, 77);

  Equip_Only(309);
  ASSERT_TRUE(hub->m_relicController->Check_UseRelic(309, "0"));
  // Building a new card of the same code and population at star 0 gives the cost to expect. The
  // composed card is left out, since it keeps its 77. The loop covers the whole deck, so the cards
  // dealt at the opening must match as well.
  for (const CardInfoPtr& card : hub->m_cardController->m_deck->Get_DeckList())
    if (card != copy) EXPECT_EQ(card->m_nCost, CardInfo(card->m_nAntCode, 0, card->m_nPopulation).m_nCost);
}

}  // namespace
