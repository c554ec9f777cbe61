// The battle store: slots and rolls, prices and their cuts, the purchase and its order of checks, the
// refresh, slot opening, grade upgrades, the relic-305 copy, the cheapest free grant, the tutorial's
// forced offers and the wave hooks.
#include "battle_systems/InGameStoreController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle_systems/InGameStorePanel.h"
#include "battle_systems/InGameStoreScreen.h"
#include "battle_systems/ScrollController.h"
#include "battle_systems/ScrollInfoContent.h"
#include "battle_systems/ScrollScreen.h"
#include "core/player/Player.h"
#include "engine/ui/Button.h"
#include "support/CardHandFixture.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingServerLink.h"

namespace {

using Type = InGameStoreController::eItemType;

/// Answers true for the triggers it is told to; records every trigger asked.
struct StoreRelic : InGameRelicController {
  std::set<int> takes;
  std::vector<int> asked;
  // The trigger is recorded before the answer, so refused ones appear in the list too and their
  // order can be compared.
  bool Check_UseRelic(int trigger, const std::string&) override {
    asked.push_back(trigger);
    return takes.count(trigger) > 0;
  }
};
// Asking for step -1 means any step, so once this component is added a tutorial counts as running
// even at step 0. Ending a step only records it; the test moves step forward itself.
struct StepTutorial : InGameTutorialController {
  int step = 0;
  std::vector<int> ended;
  bool Get_IsTutorial(int s) const override { return s == -1 || s == step; }
  int Get_Tutorial_Index() const override { return step; }
  void End_Tutorial(const std::string&) override { ended.push_back(step); }
};

// The tests work on small charts with known prices and on a store wired into the hub beside a
// recording relic controller and a real scroll controller. Tests that need exact prices place
// offers by hand with Offer; the others let the store roll.
class StoreTest : public hgtest::CardHandTest {
 protected:
  void SetUp() override {
    CardHandTest::SetUp();
    LanguageManager::m_dicLanguage["Eng"][3021] = "text 3021";
    for (int grade = 0; grade < 4; ++grade) LanguageManager::m_dicLanguage["Eng"][100 + grade] = "G" + std::to_string(grade);
    // The RJ and JP lists are indexed by star, so code 2002 at star 1 costs 400 red jelly and 6
    // jelly pieces. Scrolls have a single price for each.
    ChartManager::Instance().SetChart(
        "Ant_Info", hgtest::MakeChart({{{"Code", "100"}, {"Cost", "100"}, {"Population", "6"}, {"Class", "ATTACKER"},
                                        {"Grade", "0"}, {"RJ", "100/200/300/400"}, {"JP", "0/1/2/3"}},
                                       {{"Code", "1001"}, {"Cost", "100"}, {"Population", "2"}, {"Class", "DEFENDER"},
                                        {"Grade", "1"}, {"RJ", "150/250/350/450"}, {"JP", "0/1/2/3"}},
                                       {{"Code", "2002"}, {"Cost", "50"}, {"Population", "1"}, {"Class", "SUPPORTER"},
                                        {"Grade", "2"}, {"RJ", "300/400/500/600"}, {"JP", "5/6/7/8"}}}));
    ChartManager::Instance().SetChart(
        "Scroll_Info", hgtest::MakeChart({{{"Code", "2"}, {"Grade", "0"}, {"RJ", "50"}, {"JP", "0"}},
                                          {{"Code", "100"}, {"Grade", "1"}, {"RJ", "80"}, {"JP", "1"}},
                                          {{"Code", "200"}, {"Grade", "2"}, {"RJ", "120"}, {"JP", "2"}},
                                          {{"Code", "300"}, {"Grade", "3"}, {"RJ", "200"}, {"JP", "3"}}}));
    for (auto [code, grade] : {std::pair{100, 0}, {1001, 1}, {2002, 2}}) {
      Ant_Info ant;
      ant.Init(code, grade, 1, 0, -1, true);
      Player::Instance().Add_AntInfo(ant);
    }
    // The chained assignment keeps the same object under its own type, so that tests can set takes
    // and read asked.
    hub->m_relicController = storeRelic = hub->gameObject()->AddComponent<StoreRelic>();
    hub->m_scrollController = scrolls = Build_ScrollScreen();
    scrolls->Init();
    hub->m_storeController = store = Build_StoreScreen();
    store->Init();
    Frames(1, kStep);
  }
  InGameStorePanel* Slot(int i) const { return store->Get_Panels()[static_cast<size_t>(i)]; }
  // This sets the panel directly without a roll. Slots from index 4 up are locked, the same split
  // the store starts with, and the grade passed here need not match the chart's.
  void Offer(int i, Type type, int code, int grade, int star) { Slot(i)->Init(type, i, code, grade, star, i >= 4, 0); }
  int Asked(int trigger) const {
    return static_cast<int>(std::count(storeRelic->asked.begin(), storeRelic->asked.end(), trigger));
  }

  RecordingServerLink link;
  StoreRelic* storeRelic = nullptr;
  ScrollController* scrolls = nullptr;
  InGameStoreController* store = nullptr;
};

TEST_F(StoreTest, EightSlotsFourOpenAndOffersFollowTheKindAndStarOdds) {
  ASSERT_EQ(store->Get_Panels().size(), 8u);
  int units = 0, offers = 0, starZero = 0;
  // 100 rolls of 8 slots give 800 offers, of which about 720 should be ant cards. That many keep
  // the measured shares within the 0.04 tolerance in all but rare runs.
  for (int roll = 0; roll < 100; ++roll) {
    store->StoreItemUpdate();
    for (int i = 0; i < 8; ++i) {
      ++offers;
      // Scrolls are left out of the star count, so the star share below is divided by ant cards
      // and not by all offers.
      if (Slot(i)->Get_ItemType() != Type::E_UNIT) continue;
      ++units;
      starZero += Slot(i)->Get_Star() == 0;
    }
  }
  // The locks are checked after the rolls, which shows that rolling fills locked slots without
  // opening them.
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(Slot(i)->Get_IsLock(), i >= 4);
    EXPECT_EQ(Slot(i)->m_purchaseBtn->interactable, i < 4);
    EXPECT_EQ(Slot(i)->m_lockPanel->activeSelf(), i >= 4);
  }
  EXPECT_NEAR(static_cast<float>(units) / offers, 0.90f, 0.04f);
  EXPECT_NEAR(static_cast<float>(starZero) / units, 0.86f, 0.04f);
}

TEST_F(StoreTest, WithEveryScrollAHeldOneShotCodeEveryOfferIsAnAntCard) {
  scrolls->Add_OneShotScroll(100);
  for (int roll = 0; roll < 30; ++roll) {
    store->StoreItemUpdate();
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(Slot(i)->Get_ItemType() == Type::E_SCROLL && Slot(i)->Get_Code() == 100);
  }
  // With code 100 these are all the codes in the scroll chart. No scroll is left to offer, so a
  // slot that would have had one must fall back to an ant card.
  for (int code : {2, 200, 300}) scrolls->Add_OneShotScroll(code);
  for (int roll = 0; roll < 30; ++roll) {
    store->StoreItemUpdate();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Slot(i)->Get_ItemType(), Type::E_UNIT);
  }
}

TEST_F(StoreTest, PriceCutsAreFlooredInFloatsAndCappedAtHalf) {
  Offer(0, Type::E_UNIT, 100, 0, 0);
  EXPECT_EQ(Slot(0)->Get_Price_RJ(), 100);
  EXPECT_EQ(Slot(0)->m_price_RJText->text, "100");
  // The percentages add up and apply to the base price of 100: 20 cuts 19, 40 cuts 39, and 60 and
  // 80 are both held at 50. Cutting the already reduced price again would give 65 at the second
  // step instead of 61.
  const int expected[] = {81, 61, 50, 50};
  for (int price : expected) {
    Slot(0)->DiscountPrice_RJ(20);
    EXPECT_EQ(Slot(0)->Get_Price_RJ(), price);
  }
  Offer(1, Type::E_UNIT, 100, 0, 0);
  Slot(1)->DiscountPrice_RJ(20);
  // The label shows the cut really made, 19 of 100, and not the 20 percent asked for.
  EXPECT_EQ(Slot(1)->m_price_RJText->text, "81 <size=8><color=#969696>(↓19%)</color></size>");
  // A sold-out offer ignores further cuts, so its price stays at 81.
  Slot(1)->Set_SoldOut(true);
  Slot(1)->DiscountPrice_RJ(20);
  EXPECT_EQ(Slot(1)->Get_Price_RJ(), 81);

  Offer(5, Type::E_SCROLL, 200, 2, 0);  // locked slots are cut too
  store->DiscountRedJelly_AllProduct(10, 0);
  EXPECT_EQ(Slot(5)->Get_Price_RJ(), 109);  // 10 x 0.01 x 120 comes out just under 12
  // Slot 0 had already reached the half-price cap, so the cut for all products leaves it alone.
  EXPECT_EQ(Slot(0)->Get_Price_RJ(), 50);

  // Only slot 2 stays unsold among the open slots. Naming it as the slot to skip leaves no
  // candidate and gives false, while -1 skips none. Slot 5 is unsold too, but locked slots do not
  // count here, unlike in the cut for all products.
  for (int i = 0; i < 4; ++i) Slot(i)->Set_SoldOut(i != 2);
  EXPECT_FALSE(store->DiscountRedJelly_RandomProduct(50, 2));
  EXPECT_TRUE(store->DiscountRedJelly_RandomProduct(50, -1));
}

TEST_F(StoreTest, APurchaseChecksInOrderPaysFiresItsTriggersAndGrants) {
  Offer(0, Type::E_UNIT, 2002, 2, 1);  // 400 red jelly, 6 jelly pieces
  struct Case {
    int redJelly, jellyPieces;
    const char* toast;
  };
  // The first case is one red jelly short and the third one jelly piece short. The second is short
  // of both and must report red jelly, which proves that it is checked first.
  for (const Case& c : {Case{399, 100, "text 3020"}, Case{399, 0, "text 3020"}, Case{400, 5, "text 3021"}}) {
    money->redJelly = c.redJelly;
    // Add_JellyPiece takes a change and not a total, so the difference to the wanted amount is
    // passed.
    money->Add_JellyPiece(c.jellyPieces - money->Get_JellyPiece());
    Slot(0)->OnClick_Purchase();
    EXPECT_EQ(Toasts().back(), c.toast);
    EXPECT_FALSE(Slot(0)->Get_IsSoldOut());
  }
  // None of the refused attempts may ask a relic, because the triggers belong to a purchase that
  // has been paid.
  EXPECT_TRUE(storeRelic->asked.empty());
  money->redJelly = 400;  // exactly the price, with no credit
  money->Add_JellyPiece(6 - money->Get_JellyPiece());
  mission->events.clear();
  Slot(0)->OnClick_Purchase();
  EXPECT_EQ(money->redJelly, 0);
  EXPECT_EQ(money->Get_JellyPiece(), 0);
  // Comparing the whole list fixes the order of the triggers as well as their number. The relic
  // accepts none of them here, so the card is granted once.
  EXPECT_EQ(storeRelic->asked, (std::vector<int>{211, 102, 107, 212, 301, 4}));
  EXPECT_EQ(mission->events, (std::vector<int>{17, 35, 36, 4, 21, 22}));  // the jelly-piece spend, then the purchase
  EXPECT_EQ(store->Get_PurchaseCount(), 1);
  EXPECT_TRUE(Slot(0)->Get_IsSoldOut());
  ASSERT_EQ(hand->m_deck->Get_Count(), 1);
  EXPECT_EQ(hand->m_deck->Get_DeckList()[0]->m_nAntCode, 2002);
  EXPECT_EQ(hand->m_deck->Get_DeckList()[0]->m_nStar, 1);
  Slot(0)->OnClick_Purchase();  // sold out
  EXPECT_EQ(hand->m_deck->Get_Count(), 1);

  // With credit the red jelly may go below 0; relic 301 doubles the grant of one payment.
  store->Add_Credit(100);
  storeRelic->takes = {301};
  storeRelic->asked.clear();
  mission->events.clear();
  hgtest::RecordedAnalytics analytics;
  Offer(1, Type::E_SCROLL, 100, 1, 0);
  // The offer carries its own credit value, so the store's credit has to be handed to it before
  // the purchase.
  Slot(1)->Set_Credit(store->Get_Credit());
  // The scroll costs 80, so the balance goes from -20 to -100, exactly the limit that a credit of
  // 100 allows.
  money->redJelly = -20;
  money->Add_JellyPiece(1);
  Slot(1)->OnClick_Purchase();
  EXPECT_EQ(money->redJelly, -100);
  ASSERT_EQ(scrolls->Get_ScrollInfoContents().size(), 1u);
  // Both grants land in one row with a count of 2 instead of making a second row.
  EXPECT_EQ(scrolls->Get_ScrollInfoContents()[0]->Get_ScrollNum(), 2);
  // One purchase came before, so the doubled grant adds just one to the count. Trigger 4 and
  // mission event 4 likewise come once for the payment, while the analytics are recorded for each
  // grant.
  EXPECT_EQ(store->Get_PurchaseCount(), 2);
  EXPECT_EQ(Asked(4), 1);
  EXPECT_EQ(std::count(mission->events.begin(), mission->events.end(), 4), 1);
  EXPECT_EQ(analytics.Recorded().size(), 6u);  // RJ, JP and the scroll, for each grant
}

TEST_F(StoreTest, RefreshesUseFreeOnesFirstThenCostMoreUntilTheWaveEnd) {
  store->Clear_Wave();
  store->Clear_Wave();  // a second wave end does not stack
  EXPECT_EQ(store->Get_FreeItemUpdateCount(), 1);
  EXPECT_EQ(store->m_itemUpdatePriceText->text, "text 509 x1");
  EXPECT_TRUE(store->m_freeItemUpdateAlarmObj->activeSelf());
  // The false lets this refresh add to the one from the wave end, which does not stack by itself.
  store->Add_FreeItemUpdateCount(1, false);  // a relic's refresh on top of it
  EXPECT_EQ(store->Get_FreeItemUpdateCount(), 2);
  mission->events.clear();
  // Two of the five clicks use up the free refreshes. The other three pay 10, 20 and 30, which
  // leaves 40 as the next price.
  for (int i = 0; i < 5; ++i) store->OnClick_ItemUpdate();
  EXPECT_EQ(money->redJellyChanges, (std::vector<int>{-10, -20, -30}));
  EXPECT_EQ(store->m_itemUpdatePriceText->text, "40");
  EXPECT_FALSE(store->m_freeItemUpdateAlarmObj->activeSelf());
  // Free refreshes report their missions as well: 5 clicks with 3 events each make 15.
  EXPECT_EQ(mission->events.size(), 15u);
  EXPECT_EQ(std::vector<int>(mission->events.begin(), mission->events.begin() + 3), (std::vector<int>{7, 27, 28}));
  store->Clear_Wave();
  EXPECT_EQ(store->Get_ItemUpdatePrice(), 10);
  // The wave end brought back a free refresh along with the price of 10. It has to be used up
  // here, or the click with 5 red jelly would succeed for free.
  store->OnClick_ItemUpdate();
  money->redJelly = 5;
  money->redJellyChanges.clear();
  store->OnClick_ItemUpdate();
  EXPECT_TRUE(money->redJellyChanges.empty());
  EXPECT_EQ(Toasts().back(), "text 3020");
}

TEST_F(StoreTest, SlotsOpenForRisingJellyPiecesAndKeepTheirOffer) {
  store->StoreItemUpdate();
  const int code = Slot(4)->Get_Code();
  // 49 is one short of the first price, so the refusal has to leave the slot count at 4.
  money->Add_JellyPiece(49);
  store->OnClick_OpenNextSlot();
  EXPECT_EQ(Toasts().back(), "text 3021");
  EXPECT_EQ(store->Get_CurrItemNum(), 4);
  // The four slots cost 500 together, so the funds last to the end and only the rising price is
  // measured.
  money->Add_JellyPiece(1000);
  std::vector<int> spent;
  for (int i = 0; i < 4; ++i) {
    const int before = money->Get_JellyPiece();
    store->OnClick_OpenNextSlot();
    spent.push_back(before - money->Get_JellyPiece());
  }
  EXPECT_EQ(spent, (std::vector<int>{50, 100, 150, 200}));
  EXPECT_EQ(store->Get_CurrItemNum(), 8);
  EXPECT_FALSE(store->m_OpenNextSlotBtnObj->activeSelf());
  EXPECT_FALSE(Slot(4)->Get_IsLock());
  // The offer rolled while the slot was locked is still there once it opens, so opening must not
  // roll again.
  EXPECT_EQ(Slot(4)->Get_Code(), code);
}

TEST_F(StoreTest, GradeUpgradesCostMoreEachLevelAndShiftTheOdds) {
  store->OnClick_GradeUpgradeInformation();
  // The shown odds add up to 100, as do the ones expected at level 5 below.
  EXPECT_EQ(store->m_gradeUpgradeInfoText->text, "G0  -  71%\nG1  -  27.5%\nG2  -  1%\nG3  -  0.5%");
  // The same button closes the window again.
  store->OnClick_GradeUpgradeInformation();
  EXPECT_FALSE(store->m_gradeUpgradeInfoPanel->activeSelf());
  EXPECT_EQ(store->m_gradeUpgradePriceText->text, "500");
  money->redJelly = 499;
  store->OnClick_GradeUpgrade();
  EXPECT_EQ(Toasts().back(), "text 3020");
  EXPECT_EQ(store->Get_GradeUpgradeLevel(), 0);
  // The five upgrades cost 10500 in total, which leaves 9500. The sixth click is therefore stopped
  // by the top level and not by the price.
  money->redJelly = 20000;
  money->redJellyChanges.clear();
  for (int i = 0; i < 5; ++i) store->OnClick_GradeUpgrade();
  EXPECT_EQ(money->redJellyChanges, (std::vector<int>{-500, -1000, -1500, -2500, -5000}));
  EXPECT_EQ(store->Get_GradeUpgradeLevel(), 5);
  EXPECT_EQ(store->m_gradeUpgradePriceText->text, "MAX");
  EXPECT_EQ(store->m_gradeUpgradeLevelText->text, "Lv.5");
  EXPECT_EQ(store->Get_GradeProb(), (std::vector<float>{37, 43, 15, 5}));
  store->OnClick_GradeUpgrade();  // at the top level nothing happens
  EXPECT_EQ(money->redJellyChanges.size(), 5u);
}

TEST_F(StoreTest, Relic305CopiesAHeldCardIntoAtMostOneOfferOfARoll) {
  storeRelic->takes = {305};
  hand->Add_Deck_Ant(std::make_shared<CardInfo>(1001, 3, 2), false);
  Player::Instance().Get_AntInfo(1001)->Set_IsPossession(false);  // no rolled offer is a 1001
  store->StoreItemUpdate();
  int copies = 0;
  // Both code and star are compared, so only a copy of the held star 3 card is counted.
  for (int i = 0; i < 8; ++i) copies += Slot(i)->Get_Code() == 1001 && Slot(i)->Get_Star() == 3;
  EXPECT_EQ(copies, 1);
  // The relic is asked once for the whole roll and not once for each of the eight slots.
  EXPECT_EQ(Asked(305), 1);

  // The relic still accepts trigger 305 after this, but the deck has no card left to copy.
  hand->m_deck->Remove_Deck(hand->m_deck->Get_DeckList()[0]);
  storeRelic->asked.clear();
  store->StoreItemUpdate();  // nothing held: the slot gets a rolled offer, and the relic is not asked again
  EXPECT_EQ(Asked(305), 1);
}

TEST_F(StoreTest, TheFreeGrantTakesOneOfTheCheapestOpenOffers) {
  // Grade 1 is above the lowest grade on offer, so this card must not be granted while grade 0
  // offers are open.
  Offer(0, Type::E_UNIT, 1001, 1, 0);
  Offer(1, Type::E_UNIT, 100, 0, 2);
  Offer(2, Type::E_UNIT, 2002, 0, 1);
  Offer(3, Type::E_SCROLL, 2, 0, 0);
  Offer(4, Type::E_UNIT, 100, 0, 0);  // locked: never a candidate
  // Three offers qualify. If they are drawn evenly, the chance that a given one never comes up in
  // 40 draws is about one in ten million.
  for (int i = 0; i < 40; ++i) store->Get_Free_RandomProduct_Of_Cheap_DontSoldOut();
  std::set<std::pair<int, int>> granted;
  for (const CardInfoPtr& card : hand->m_deck->Get_DeckList()) granted.insert({card->m_nAntCode, card->m_nStar});
  EXPECT_EQ(granted, (std::set<std::pair<int, int>>{{100, 2}, {2002, 1}}));
  EXPECT_FALSE(scrolls->Get_ScrollInfoContents().empty());

  // Without a scroll the lowest star of the lowest grade alone; a sold-out offer may be granted again.
  Offer(3, Type::E_UNIT, 1001, 1, 0);
  // Slots 1 and 2 now share the lowest grade, and star 1 beats star 2. All five grants must
  // therefore come from slot 2 although it is sold out.
  Slot(2)->Set_SoldOut(true);
  const int before = hand->m_deck->Get_Count();
  for (int i = 0; i < 5; ++i) store->Get_Free_RandomProduct_Of_Cheap_DontSoldOut();
  // The check starts behind the cards granted earlier, which include code 100.
  for (int i = before; i < hand->m_deck->Get_Count(); ++i) EXPECT_EQ(hand->m_deck->Get_DeckList()[i]->m_nAntCode, 2002);
  EXPECT_EQ(hand->m_deck->Get_Count(), before + 5);
  EXPECT_TRUE(Slot(2)->Get_IsSoldOut());
  // Free grants do not count as purchases, so they must not affect the wave hooks that depend on
  // that count.
  EXPECT_EQ(store->Get_PurchaseCount(), 0);
}

TEST_F(StoreTest, TheTutorialGatesTheWindowAndForcesItsOffersAtTheRefreshStep) {
  auto* steps = hub->gameObject()->AddComponent<StepTutorial>();
  // At step 9 the store must stay shut; step 10 is the one that lets it open.
  steps->step = 9;
  store->OnClick_Open_Store();
  EXPECT_FALSE(store->m_storePanelCGC->ActiveSelf());
  steps->step = 10;
  store->OnClick_Open_Store();
  EXPECT_TRUE(store->m_storePanelCGC->ActiveSelf());
  // The camera is held still while the store is open and is released again on closing.
  EXPECT_FALSE(hub->m_moveCamera->m_isCanMove);
  steps->step = 11;
  store->OnClick_ItemUpdate();
  EXPECT_EQ(Slot(0)->Get_ItemType(), Type::E_UNIT);
  EXPECT_EQ(Slot(0)->Get_Code(), 100);
  EXPECT_EQ(Slot(1)->Get_ItemType(), Type::E_SCROLL);
  EXPECT_EQ(Slot(1)->Get_Code(), 2);
  // The forced refresh makes all eight offers free, the locked ones included.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Slot(i)->Get_Price_RJ(), 0);
  EXPECT_EQ(steps->m_arrStorePanelTr[1], Slot(1)->gameObject());
  Slot(0)->OnClick_OpenDetail();  // no details while the tutorial runs
  EXPECT_FALSE(store->m_detailPanel->activeSelf());
  steps->step = 13;
  store->OnClick_Close_Store();
  EXPECT_FALSE(store->m_storePanelCGC->ActiveSelf());
  EXPECT_TRUE(hub->m_moveCamera->m_isCanMove);
  // Opening, refreshing and closing each end the step they belong to. The refused opening at step
  // 9 and the refused detail window end none.
  EXPECT_EQ(steps->ended, (std::vector<int>{10, 11, 13}));
}

TEST_F(StoreTest, WaveHooksFireTheirTriggersOnlyWithoutAPurchase) {
  store->Start_Wave();
  store->Clear_Wave();
  EXPECT_EQ(storeRelic->asked, (std::vector<int>{205, 14, 115, 302, 303}));
  storeRelic->asked.clear();
  // A purchase is added before each of the two hooks, so both meet a count above 0 and must stay
  // silent.
  store->Add_PurchaseItem_AfterCurrWave_BeforeNextWave(1);
  store->Clear_Wave();
  store->Add_PurchaseItem_AfterCurrWave_BeforeNextWave(1);
  store->Start_Wave();
  EXPECT_TRUE(storeRelic->asked.empty());
  // The count is back at 0 once the wave has started, so these purchases cannot silence the hooks
  // of the next wave.
  EXPECT_EQ(store->Get_PurchaseCount(), 0);
}

TEST_F(StoreTest, TheDetailWindowDescribesTheOffer) {
  Offer(0, Type::E_SCROLL, 200, 2, 0);
  Slot(0)->OnClick_OpenDetail();
  EXPECT_TRUE(store->m_detailPanel->activeSelf());
  EXPECT_TRUE(store->m_scroll_DetailPanel->activeSelf());
  EXPECT_FALSE(store->m_unit_DetailPanel->activeSelf());
  EXPECT_EQ(store->m_arr_ScrollDetailText[1]->text, "G2");
  Offer(1, Type::E_UNIT, 100, 0, 2);
  Slot(1)->OnClick_OpenDetail();
  // The one window has a part for each kind of offer, so opening an ant card has to hide the
  // scroll part left from before.
  EXPECT_TRUE(store->m_unit_DetailPanel->activeSelf());
  EXPECT_FALSE(store->m_scroll_DetailPanel->activeSelf());
  // Each star multiplies by 1.75 and drops the fraction: 175 x 1.75 = 306.25 becomes 306.
  EXPECT_EQ(store->m_arr_UnitDtailText[9]->text, "306");  // 100 -> 175 -> 306 at star 2
  // The star objects are indexed by star, and only the one for the offer's own star is lit.
  EXPECT_TRUE(store->m_arrUnitDetailStarObj[2]->activeSelf());
  EXPECT_FALSE(store->m_arrUnitDetailStarObj[0]->activeSelf());
  UtilManager::Instance().OnCurrEscape();
  EXPECT_FALSE(store->m_detailPanel->activeSelf());
}

}  // namespace
