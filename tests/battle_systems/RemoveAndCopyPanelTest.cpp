// The card picker: candidates and picks grouped by ant code and star, one card moved per tap up to the
// maximum, reset, cancel that changes nothing, and confirmation that applies each mode to the picked
// records themselves and uses the pending scroll up.
#include "battle_systems/RemoveAndCopyPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_systems/DeckEditingFixture.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/ui/Text.h"

namespace {

using eMode = RemoveAndCopyPanel::eMode;

// The tests open the picker by using a held scroll and then tap rows. Rows are compared as groups
// of code, star and count, while the results are compared as card records, because two cards of
// the same code and star differ only as objects.
class RemoveAndCopyPanelTest : public hgtest::DeckEditingTest {
 protected:
  std::vector<Group> Targets() const { return Sorted(Groups(picker->Get_TargetContents())); }
  std::vector<Group> Picks() const { return Sorted(Groups(picker->Get_PickContents())); }
  std::string CountLabel() const { return picker->m_removeOrCopyNumText->text; }
  /// Drawing order keeps codes ascending; rows of one code have no fixed order, so they are compared sorted.
  static std::vector<Group> Sorted(std::vector<Group> groups) {
    // The order is checked before sorting, since sorting first would hide rows drawn out of order.
    EXPECT_TRUE(std::is_sorted(groups.begin(), groups.end(),
                               [](const Group& a, const Group& b) { return std::get<0>(a) < std::get<0>(b); }));
    std::sort(groups.begin(), groups.end());
    return groups;
  }
  static std::vector<bool> CostBadges(const std::vector<RemoveCardContent*>& rows) {
    std::vector<bool> out;
    for (const RemoveCardContent* row : rows)
      if (!row->Get_IsFree()) out.push_back(row->m_costObj->activeSelf());
    return out;
  }
  bool ScrollListShown() const { return scrolls->m_scrollInfoCGC->ActiveSelf(); }
};

TEST_F(RemoveAndCopyPanelTest, TapsMoveOneCardAtATimeUpToTheMaximumAndResetPutsThemAllBack) {
  // The codes are added out of order on purpose, so that the ascending rows cannot come from the
  // deck's own order.
  for (auto [code, star] : std::vector<std::pair<int, int>>{{1001, 0}, {100, 0}, {1001, 0}, {1001, 1}, {1001, 0}})
    ToDeck(code, star);
  Hold(16)->Use();  // remove at most 2 deck cards
  ASSERT_TRUE(PickerShown());
  EXPECT_EQ(picker->m_targetCaptionText->text, "text 3027");
  EXPECT_EQ(picker->m_removeOrCopyCaptionText->text, "text 3028");
  EXPECT_EQ(Targets(), (std::vector<Group>{{100, 0, 1}, {1001, 0, 3}, {1001, 1, 1}}));
  // Removal does not depend on cost, so none of the three rows shows its cost badge. The discount
  // mode below shows it.
  EXPECT_EQ(CostBadges(picker->Get_TargetContents()), std::vector<bool>(3, false));
  EXPECT_EQ(CountLabel(), "text 3026 (0 / 2)");

  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  EXPECT_EQ(Targets(), (std::vector<Group>{{100, 0, 1}, {1001, 0, 2}, {1001, 1, 1}}));
  EXPECT_EQ(Picks(), (std::vector<Group>{{1001, 0, 1}}));
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 1));
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 100, 0));  // at the maximum: ignored
  EXPECT_EQ(Picks(), (std::vector<Group>{{1001, 0, 1}, {1001, 1, 1}}));
  EXPECT_EQ(CountLabel(), "text 3026 (2 / 2)");
  // Moving cards between the two lists must neither lose nor double one, so together they still
  // hold the 5 deck cards.
  EXPECT_EQ(picker->Get_Targets().size() + picker->Get_Picks().size(), 5u);

  // Tapping a pick sends one card back, which also makes room under the maximum again.
  ASSERT_TRUE(TapRow(picker->Get_PickContents(), 1001, 1));
  EXPECT_EQ(Picks(), (std::vector<Group>{{1001, 0, 1}}));
  EXPECT_EQ(CountLabel(), "text 3026 (1 / 2)");
  picker->OnClik_Reset();
  EXPECT_TRUE(Picks().empty());
  EXPECT_EQ(Targets(), (std::vector<Group>{{100, 0, 1}, {1001, 0, 3}, {1001, 1, 1}}));
  EXPECT_EQ(CountLabel(), "text 3026 (0 / 2)");
}

TEST_F(RemoveAndCopyPanelTest, CancelChangesNoCardKeepsTheScrollAndReopensTheScrollList) {
  // The records are kept so that the deck can be compared object by object and in order after the
  // cancel.
  const std::vector<CardInfoPtr> deck = {ToDeck(1001), ToDeck(2002)};
  auto scroll = Hold(16);
  scroll->Use();
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  UtilManager::Instance().OnCurrEscape();  // the back key cancels
  EXPECT_FALSE(PickerShown());
  EXPECT_TRUE(ScrollListShown());
  EXPECT_EQ(hand->m_deck->Get_DeckList(), deck);
  EXPECT_EQ(Held(16), 1);
  EXPECT_TRUE(mission->events.empty());

  scroll->Use();  // a second use starts with nothing picked
  EXPECT_TRUE(Picks().empty());
  EXPECT_EQ(Targets(), (std::vector<Group>{{1001, 0, 1}, {2002, 0, 1}}));
  // The list is closed first, so that finding it open afterwards proves that the empty
  // confirmation reopened it.
  scrolls->OnClick_Close_ScrollInfo();
  picker->OnClick_Confirm();  // nothing picked: a cancel
  EXPECT_TRUE(ScrollListShown());
  EXPECT_EQ(Held(16), 1);
  EXPECT_TRUE(mission->events.empty());
}

TEST_F(RemoveAndCopyPanelTest, ConfirmedRemovalTakesThePickedRecordsOutAndUsesTheScrollUp) {
  hgtest::RecordedAnalytics analytics;
  // The achievement is given a maximum of 5 so that its progress would have room to rise. The
  // check at the end shows that this use of the scroll leaves it at 0.
  ChartManager::Instance().SetChart("Achievement_Info", hgtest::MakeChart({{{"Code", "100"}, {"Max", "5"}}}));
  Achievement_Info used;
  used.Set_Code(100);
  Player::Instance().Add_Achievement(used);
  const CardInfoPtr first = ToDeck(1001), second = ToDeck(1001), third = ToDeck(1001), other = ToDeck(2002);
  Hold(16)->Use();
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  picker->OnClick_Confirm();
  // Three cards look the same and two were picked. The first two records must go and the third
  // must stay, so removing by code alone would not be enough.
  EXPECT_EQ(hand->m_deck->Get_DeckList(), (std::vector<CardInfoPtr>{third, other}));
  EXPECT_FALSE(PickerShown());
  EXPECT_FALSE(ScrollListShown());
  EXPECT_TRUE(hub->m_moveCamera->m_isCanMove);
  EXPECT_EQ(Held(16), 0);
  EXPECT_EQ(mission->events, (std::vector<int>{1, 12, 18, 31}));
  EXPECT_EQ(hub->Get_Accumulate_UseScroll_Dictionary().at(16), 1);
  // Using up the scroll through the picker raises the missions and the use count, but asks no
  // relic and records no analytics.
  EXPECT_TRUE(relic->triggers.empty());
  EXPECT_TRUE(analytics.Recorded().empty());
  EXPECT_EQ(Player::Instance().Find_Achievement(100)->Get_Progress(), 0);
}

TEST_F(RemoveAndCopyPanelTest, ACopyKeepsTheCostOfThePickedCardAndThePickedCardStays) {
  const CardInfoPtr cheap = ToDeck(1001, 1);
  // A cost of 40 differs from the chart's 100, so a copy built fresh from the chart would be
  // noticed.
  cheap->Set_Cost(40);
  Hold(313)->Use();
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 1));
  picker->OnClick_Confirm();
  const auto& deck = hand->m_deck->Get_DeckList();
  ASSERT_EQ(deck.size(), 2u);
  EXPECT_EQ(deck[0], cheap);
  // The copy must be a record of its own; sharing one would make a later cost change hit both
  // cards.
  EXPECT_NE(deck[1], cheap);
  EXPECT_EQ(std::make_tuple(deck[1]->m_nAntCode, deck[1]->m_nStar, deck[1]->m_nCost), std::make_tuple(1001, 1, 40));
  EXPECT_EQ(Held(313), 0);
}

TEST_F(RemoveAndCopyPanelTest, CopyAndSummonSummonsEachPickWithoutPayingAndKeepsTheTomb) {
  ToTomb(1001);  // population 2
  ToTomb(2002);  // population 1
  ToTomb(100);   // population 6: does not fit
  // The room of 3 is filled exactly by 2 + 1. The card that needs 6 is kept out of the candidates
  // from the start.
  FreePopulation(3);
  const int redJelly = money->redJelly;
  Hold(315)->Use();
  EXPECT_EQ(Targets(), (std::vector<Group>{{1001, 0, 1}, {2002, 0, 1}}));
  // The picks are made against the code order, which shows that the summons follow the order of
  // the taps.
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 2002, 0));
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  picker->OnClick_Confirm();
  ASSERT_EQ(ants.size(), 2u);
  EXPECT_EQ(ants[0]->gameObject()->name(), "Ant_2002");
  EXPECT_EQ(ants[1]->gameObject()->name(), "Ant_1001");
  // The side is left open, so only the sum of both is checked.
  EXPECT_EQ(Spawned(GameManager::eDirection::E_LEFT) + Spawned(GameManager::eDirection::E_RIGHT), 2);
  EXPECT_EQ(money->population, 3);
  EXPECT_EQ(money->redJelly, redJelly);
  // The summoned cards are copies, so all three tomb cards remain.
  EXPECT_EQ(hand->m_tomb->Get_TombList().size(), 3u);
}

TEST_F(RemoveAndCopyPanelTest, ADiscountCutsEveryCardOfThePickedCodesOncePerPickUpToTheCap) {
  // Code 1001 ends up in the deck twice and in the hand and the tomb once each. This lets the test
  // see that a discount reaches all three places, although only deck cards can be picked.
  StartHand({100, 100, 100, 100, 100, 1001, 2002}, {1001, 1001, 2002});
  ToTomb(1001);
  Hold(317)->Use();  // up to 3 deck cards, 20 percent each
  EXPECT_EQ(CostBadges(picker->Get_TargetContents()), std::vector<bool>(2, true));
  // Two picks of the same code add up to 40 percent for that code, and every card of the code gets
  // the full 40.
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  EXPECT_EQ(CostBadges(picker->Get_PickContents()), std::vector<bool>(1, true));
  picker->OnClick_Confirm();
  auto costs = [this](int code) {
    std::vector<int> out;
    for (const CardInfoPtr& c : hand->m_deck->Get_DeckList())
      if (c->m_nAntCode == code) out.push_back(c->m_nCost);
    for (const CardInfoPtr& c : hand->m_tomb->Get_TombList())
      if (c->m_nAntCode == code) out.push_back(c->m_nCost);
    for (const CardInfoPtr& c : hand->Get_HandCardInfoList())
      if (c->m_nAntCode == code) out.push_back(c->m_nCost);
    return out;
  };
  // 40 percent off 100 in single precision: 0.4f is just under 0.4, so the cut floors to 39.
  EXPECT_EQ(costs(1001), (std::vector<int>{61, 61, 61, 61}));
  // Code 2002 was offered but not picked, so its cards keep their cost of 50.
  EXPECT_EQ(costs(2002), (std::vector<int>{50, 50}));
  // The card already drawn in the hand must refresh its label, not just its record.
  EXPECT_EQ(HandCard(1001)->m_costText->text, "61");

  Hold(317)->Use();
  // This pick raises the total from 40 to 60 percent, which is past the cap.
  ASSERT_TRUE(TapRow(picker->Get_TargetContents(), 1001, 0));
  picker->OnClick_Confirm();
  EXPECT_EQ(costs(1001), (std::vector<int>{50, 50, 50, 50}));  // the battle discount stops at 50
}

}  // namespace
