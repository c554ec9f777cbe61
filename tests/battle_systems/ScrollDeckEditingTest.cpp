// The deck-editing scrolls: each code's precondition and refusal, the picker's arguments of each picker
// code, and the instant copies, summons and cost cuts, none of which leaves a mission, statistics,
// relic, achievement or analytics trace.
#include "battle_systems/Scroll_DeckEditing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_systems/DeckEditingFixture.h"
#include "core/player/Player.h"
#include "engine/ui/Text.h"

namespace {

using eMode = RemoveAndCopyPanel::eMode;
using Kind = GetItemController::eItemType;

class ScrollDeckEditingTest : public hgtest::DeckEditingTest {
 protected:
  /// What a use left behind outside the cards: mission events, statistics and relic triggers.
  bool NoTrace() const {
    // The recorders also keep what came before the use, so a test whose set-up deals cards clears
    // them first. Analytics and achievements are not covered here and need checks of their own.
    return mission->events.empty() && hub->Get_Accumulate_UseScroll_Dictionary().empty() && relic->triggers.empty();
  }
  std::vector<CardInfoPtr> DeckOf(int code) const {
    std::vector<CardInfoPtr> out;
    for (const CardInfoPtr& c : hand->m_deck->Get_DeckList())
      if (c->m_nAntCode == code) out.push_back(c);
    return out;
  }
};

// ---------------- Refusals ----------------

struct RefusalCase {
  // Becomes the suffix of the test's name: googletest wants it unique and made of letters, digits
  // and underscores.
  const char* name;
  int code;
  int text;
  std::vector<int> tomb = {};  // ant codes laid in the tomb first
  // One summon case gives 3 with codes 1001 and 100 in the tomb: the first takes 2 and fits, the
  // second takes 6 and does not, and 215 needs two that fit. With 0 free, the text is 3019
  // although the tomb holds a card.
  int freePopulation = -1;     // -1 leaves the start's free population
};

class DeckEditingRefusalTest : public ScrollDeckEditingTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(DeckEditingRefusalTest, ARefusedUseShowsItsTextAndChangesNothing) {
  const RefusalCase& c = GetParam();
  for (int code : c.tomb) ToTomb(code);
  if (c.freePopulation >= 0) FreePopulation(c.freePopulation);
  Hold(c.code)->Use();
  const std::vector<std::string> toasts = Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), "text " + std::to_string(c.text));
  // A refusal does not spend the scroll, and no pending scroll is left behind that a later
  // confirmation could use up.
  EXPECT_EQ(Held(c.code), 1);
  EXPECT_FALSE(PickerShown());
  EXPECT_EQ(scrolls->Get_PendingUseScroll(), nullptr);
  EXPECT_TRUE(ants.empty());
  EXPECT_TRUE(hand->m_deck->IsEmpty());
  EXPECT_EQ(hand->m_tomb->Get_TombList().size(), c.tomb.size());
  EXPECT_TRUE(NoTrace());
}

// The deck starts empty and the hand is not dealt; codes 1001 and 100 take 2 and 6 population.
INSTANTIATE_TEST_SUITE_P(
    Codes, DeckEditingRefusalTest,
    testing::Values(RefusalCase{"Remove_EmptyDeck", 16, 3033}, RefusalCase{"CopyDeck_EmptyDeck", 213, 3033},
                    RefusalCase{"CopyHand_EmptyHand", 214, 3032},
                    RefusalCase{"Summon_NoFreePopulation", 215, 3019, {1001}, 0},
                    RefusalCase{"Summon_EmptyTomb", 215, 3034},
                    RefusalCase{"Summon_FewerFitThanItSummons", 215, 3034, {1001, 100}, 3},
                    RefusalCase{"CopyTomb_EmptyTomb", 216, 3034}, RefusalCase{"CutDeck_EmptyDeck", 217, 3033},
                    RefusalCase{"CutHand_EmptyHand", 218, 3032}, RefusalCase{"PickDeck_EmptyDeck", 313, 3033},
                    RefusalCase{"PickHand_EmptyHand", 314, 3032},
                    RefusalCase{"PickSummon_NoFreePopulation", 315, 3019, {1001}, 0},
                    RefusalCase{"PickSummon_NoneFits", 315, 3034, {100}, 5},
                    RefusalCase{"PickTomb_EmptyTomb", 316, 3034}, RefusalCase{"DiscountDeck_EmptyDeck", 317, 3033},
                    RefusalCase{"DiscountHand_EmptyHand", 318, 3032},
                    RefusalCase{"CopyTombAtCost_EmptyTomb", 321, 3034},
                    RefusalCase{"RemoveAny_EmptyDeck", 322, 3033}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// ---------------- Picker scrolls ----------------

TEST_F(ScrollDeckEditingTest, EachPickerCodeOpensThePickerOnItsPileAndStaysHeldUntilConfirmed) {
  // The first list is the hand of seven, the second the deck of three; the candidate counts below,
  // 7 for hand codes and 3 for deck codes, come from here.
  StartHand({100, 100, 1001, 1001, 2002, 2002, 100}, {1001, 2002, 2002});
  ToTomb(1001);
  ToTomb(100);
  FreePopulation(3);  // of the tomb only code 1001 fits
  // Wiped after the set-up, so that NoTrace at the end speaks of the picker scrolls alone.
  mission->events.clear();
  relic->triggers.clear();
  struct Case {
    int code;
    eMode mode;
    int maxCount;
    size_t candidates;
    int caption;
  };
  const std::vector<Case> cases = {
      {16, eMode::E_REMOVE, 2, 3, 3027},   {313, eMode::E_COPY, 2, 3, 3027},
      {314, eMode::E_COPY, 2, 7, 3036},    {315, eMode::E_COPY_AND_SUMMON, 2, 1, 3037},
      {316, eMode::E_COPY, 3, 2, 3037},    {317, eMode::E_DISCOUNT, 3, 3, 3027},
      {318, eMode::E_DISCOUNT, 3, 7, 3036}, {322, eMode::E_REMOVE, 3, 3, 3027},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto scroll = Hold(c.code);
    scroll->Use();
    ASSERT_TRUE(PickerShown());
    EXPECT_EQ(scrolls->Get_PendingUseScroll(), scroll);
    EXPECT_EQ(picker->Get_Mode(), c.mode);
    EXPECT_EQ(picker->Get_MaxCount(), c.maxCount);
    EXPECT_EQ(picker->Get_Targets().size(), c.candidates);
    EXPECT_EQ(picker->m_targetCaptionText->text, "text " + std::to_string(c.caption));
    // Cancelling keeps the scroll held and frees the picker for the next case; eight scrolls of
    // different codes are held at the end.
    picker->OnClick_Cancel();
    EXPECT_EQ(Held(c.code), 1);
  }
  EXPECT_TRUE(NoTrace());
}

// ---------------- Instant scrolls ----------------

TEST_F(ScrollDeckEditingTest, CopiesOfTheDeckComeAtTheSourceCostInAnyBattleStatusWithoutATrace) {
  hgtest::RecordedAnalytics analytics;
  // An ordinary scroll use moves achievement 100 forward; it is set up here so that its staying at
  // 0 means something.
  ChartManager::Instance().SetChart("Achievement_Info", hgtest::MakeChart({{{"Code", "100"}, {"Max", "5"}}}));
  Achievement_Info used;
  used.Set_Code(100);
  Player::Instance().Add_Achievement(used);
  hub->Set_StageStatus(GameManager::eStatus::E_READY);  // the chart allows 213 only during a wave
  const CardInfoPtr source = ToDeck(1001, 1);
  source->Set_Cost(77);
  auto scroll = Hold(213);
  // Holding the scroll posts a notice of its own, which would spoil the count of three below.
  feed->notices.clear();
  scroll->Use();  // three copies
  const std::vector<CardInfoPtr> deck = DeckOf(1001);
  // The source and its three copies. All have cost 77, so the copies took the changed cost and not
  // the ant's usual one.
  ASSERT_EQ(deck.size(), 4u);
  for (const CardInfoPtr& copy : deck) EXPECT_EQ(std::make_pair(copy->m_nStar, copy->m_nCost), std::make_pair(1, 77));
  EXPECT_EQ(feed->notices, (std::vector<std::pair<Kind, std::string>>(3, {Kind::E_CARD, "1/1/1001"})));
  EXPECT_EQ(Held(213), 0);
  EXPECT_TRUE(NoTrace());
  EXPECT_EQ(Player::Instance().Find_Achievement(100)->Get_Progress(), 0);
  EXPECT_TRUE(analytics.Recorded().empty());
}

TEST_F(ScrollDeckEditingTest, TombCopiesOf216KeepTheSourceCostAndThoseOf321TakeTheCardRule) {
  ToTomb(1001, 1)->Set_Cost(99);
  Hold(216)->Use();  // two copies at 99
  Hold(321)->Use();  // three copies at 100 × 1.75
  std::vector<int> costs;
  for (const CardInfoPtr& c : DeckOf(1001)) costs.push_back(c->m_nCost);
  // DeckOf keeps deck order, so the copies of 216 come first at the 99 set on the source; those of
  // 321 ignore that cost and take 175.
  EXPECT_EQ(costs, (std::vector<int>{99, 99, 175, 175, 175}));
  EXPECT_EQ(hand->m_tomb->Get_TombList().size(), 1u);
}

TEST_F(ScrollDeckEditingTest, RebirthSummonsDistinctFittingTombCardsAndKeepsTheTomb) {
  ToTomb(1001);  // population 2
  ToTomb(2002);  // population 1
  ToTomb(100);   // population 6: does not fit
  // Exactly the 2 + 1 that the two smaller ants take, so both have to be chosen and neither twice.
  FreePopulation(3);
  Hold(215)->Use();
  std::vector<std::string> summoned;
  for (const hgtest::HandAnt* ant : ants) summoned.push_back(ant->gameObject()->name());
  // The order of the summons and the side each ant appears on may vary; sorting the names and
  // adding up both sides keeps the checks independent of that.
  std::sort(summoned.begin(), summoned.end());
  EXPECT_EQ(summoned, (std::vector<std::string>{"Ant_1001", "Ant_2002"}));
  EXPECT_EQ(Spawned(GameManager::eDirection::E_LEFT) + Spawned(GameManager::eDirection::E_RIGHT), 2);
  EXPECT_EQ(money->population, 3);
  EXPECT_EQ(hand->m_tomb->Get_TombList().size(), 3u);
  EXPECT_EQ(Held(215), 0);
  // Only the summons' own missions: the scroll's use counts none.
  EXPECT_EQ(mission->events, (std::vector<int>{2, 3, 11, 29, 30, 2, 3, 11, 29, 30}));
}

TEST_F(ScrollDeckEditingTest, ACostCutDrawingOneAntTwiceCutsItTwiceUpToTheCap) {
  ToDeck(1001);
  ToTomb(1001);
  Hold(217)->Use();  // two cuts of 30 percent, both on the only deck card
  // From 100, two cuts of 30 would leave 40, or 49 if the second worked on the reduced cost; the
  // cap stops them at half, 50.
  EXPECT_EQ(DeckOf(1001)[0]->m_nCost, 50);
  // The cut belongs to the ant, not to the card drawn: the one in the tomb gets cheaper too.
  EXPECT_EQ(hand->m_tomb->Get_TombList()[0]->m_nCost, 50);
  const std::vector<std::string> toasts = Toasts();
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "cheaper Guard"), 2);
  EXPECT_EQ(Held(217), 0);
}

TEST_F(ScrollDeckEditingTest, AHandCostCutRewritesTheCostOfTheHandCardsOfThatAnt) {
  // Seven cards of one ant make the draw certain: whichever hand card is picked, the ant is 1001.
  StartHand(std::vector<int>(7, 1001), {1001, 2002});
  Hold(218)->Use();  // one cut of 25 percent on a hand card's ant
  for (Card* card : hand->Get_Hand()) EXPECT_EQ(card->m_costText->text, "75");
  std::vector<int> deck;
  for (const CardInfoPtr& c : hand->m_deck->Get_DeckList()) deck.push_back(c->m_nCost);
  // 100 less 25 percent is 75 for the deck card of ant 1001; code 2002 was not in the hand and
  // keeps its 50.
  EXPECT_EQ(deck, (std::vector<int>{75, 50}));
  EXPECT_EQ(Held(218), 0);
}

}  // namespace
