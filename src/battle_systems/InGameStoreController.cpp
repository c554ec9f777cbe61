/*
 * Runs the in-battle store: it rolls an offer for each slot, takes payment for refreshes, new
 * slots and better grade odds, and applies relic effects to the slots. Init has to come first, as
 * it loads the odds and creates the panels that the other methods index. Open slots sit at the
 * front of the panel list and m_nCurrItemNum marks where the locked ones begin. A refresh flows
 * from OnClick_ItemUpdate through StoreItemUpdate to Roll_Offer. The wave hooks reset the refresh
 * price and the purchase counter, which decides whether the no-purchase relics are triggered.
 */
#include "battle_systems/InGameStoreController.h"

#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameStorePanel.h"
#include "battle_systems/ScrollController.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/SoundManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "shop/BucketPick.h"

namespace {

constexpr int kRedJellyShortText = 3020;
constexpr int kJellyPieceShortText = 3021;
constexpr int kCopyCardRelic = 305;
constexpr int kNoPurchaseAtStartRelic = 205;
constexpr int kNoPurchaseAtEndRelics[] = {14, 115, 302, 303};
constexpr int kRefreshMissions[] = {7, 27, 28};
constexpr int kTutorialRefreshStep = 11;

GameManager* Hub() { return GameManager::Instance(); }

// Gives false when the game manager or relic controller is missing, so callers treat that like a
// relic that did not fire.
bool Use_Relic(int trigger) {
  GameManager* hub = Hub();
  return hub && hub->m_relicController && hub->m_relicController->Check_UseRelic(trigger, "");
}

void Notice(int text) {
  if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(text));
}

void Play(const char* sound) {
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound(sound, true);
}

// A scroll has one price per row and ignores the star, while an ant's cell holds a list indexed by
// star. With prices 10, 30 and 90, star 1 costs 30 and star 3, past the end, gives 0. Other item
// types also give 0.
int Price_Of(InGameStoreController::eItemType type, int code, int star, const char* column) {
  if (type == InGameStoreController::eItemType::E_SCROLL)
    return ChartCell::Int(ChartManager::Instance().GetChart("Scroll_Info"), ItemCodeManager::Get_Scroll_CodeToIndex(code),
                          column);
  if (type != InGameStoreController::eItemType::E_UNIT) return 0;
  const nlohmann::json* ants = ChartManager::Instance().GetChart("Ant_Info");
  const std::vector<int> prices = ChartCell::IntList(ants, ChartCell::RowOfCode(ants, code), column);
  return star >= 0 && star < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(star)] : 0;
}

}  // namespace

// ---------------- Set-up and rolls ----------------

void InGameStoreController::Init_Probability() {
  // The place in the list is the result of the roll: 0 stands for an ant card at 90 percent and 1
  // for a scroll at 10.
  m_fArrItemProb = {90, 10};
  // One row per upgrade level, each with the percentages for grades 0 to 3. A row should keep
  // adding up to 100, as 37 + 43 + 15 + 5 does at level 5.
  m_dicGradeProb = {{0, {71, 27.5f, 1, 0.5f}},   {1, {67, 29, 3, 1}},   {2, {63, 30.5f, 5, 1.5f}},
                    {3, {58.5f, 32, 7.5f, 2}}, {4, {52, 35, 10, 3}}, {5, {37, 43, 15, 5}}};
  // Indexing a map with a missing key would insert an empty row, so each reachable level needs an
  // entry.
  m_fArrGradeProb = m_dicGradeProb[m_nGradeUpgradeLevel];
  // Percentages for stars 0 to 3, read by Roll_UnitOffer.
  m_fArrLevelProb = {86, 11, 2.8f, 0.2f};
  // Indexed by the level being bought, so the step from level 0 to 1 costs 500 and the leading 0
  // is not charged.
  m_listGradeUpgradeCost = {0, 500, 1000, 1500, 2500, 5000};
}

void InGameStoreController::Init() {
  Init_Probability();
  m_nCurr_ItemUpdatePrice = m_nInit_ItemUpdatePrice;
  // Creates the locked slots too, so unlocking needs no new panel. Panels are appended, so a
  // second call would double the list.
  for (int i = 0; i < m_nMaxItemNum; ++i) {
    // An installed slot maker is tried first; without one, or when it returns null, a plain panel
    // is created.
    InGameStorePanel* slot = m_slotMaker ? m_slotMaker(m_inGameStorePanelContentTr) : nullptr;
    if (!slot)
      slot = engine::Object::Create("InGameStorePanel", m_inGameStorePanelContentTr)->AddComponent<InGameStorePanel>();
    m_listIngameStorePanel.push_back(slot);
  }
  Set_ItemUpdatePriceText();
  Set_OpenNextSlotPriceText();
  Set_GradeUpgradePriceText();
}

int InGameStoreController::Roll(const std::vector<float>& percents) {
  // A negative result from the pick becomes 0, so callers can use the answer directly as a grade,
  // star or type.
  return std::max(0, bucket::Pick(percents, engine::Random::Range(1.0f, 100.0f)));
}

void InGameStoreController::StoreItemUpdate() {
  // Reset once per refresh, which limits relic 305 to one success across the slots.
  m_nOnly_Relic_305 = 0;
  for (int i = 0; i < static_cast<int>(m_listIngameStorePanel.size()); ++i) {
    const stOffer offer = Roll_Offer(i);
    InGameStorePanel* slot = m_listIngameStorePanel[static_cast<size_t>(i)];
    // Locked slots receive a real offer as well. With three open slots, indexes 0 to 2 are passed
    // as open and those from 3 on as locked.
    slot->Init(offer.type, i, offer.code, offer.grade, offer.star, i >= m_nCurrItemNum, m_nCredit);
    // Without an owned ant and without a drawable scroll the slot has nothing to sell.
    if (offer.code < 0) slot->Set_SoldOut(true);
  }
}

InGameStoreController::stOffer InGameStoreController::Roll_Offer(int index) {
  stOffer offer;
  offer.type = Roll(m_fArrItemProb) == 1 ? eItemType::E_SCROLL : eItemType::E_UNIT;
  // When every scroll of the drawn grade is a held one-shot scroll, the slot offers an ant card instead.
  if (offer.type == eItemType::E_SCROLL && Roll_ScrollOffer(offer)) return offer;
  offer.type = eItemType::E_UNIT;
  // Use_Relic stands last so that the relic is not triggered for a locked slot or after it has
  // already fired in this refresh.
  if (index < m_nCurrItemNum && m_nOnly_Relic_305 <= 0 && Use_Relic(kCopyCardRelic)) {
    // Counted before the copy is tried, so a success with no card to copy still uses up this
    // refresh's one chance.
    ++m_nOnly_Relic_305;
    if (Copy_HeldCard(offer)) return offer;
  }
  // Without an ant to offer, a scroll is rolled as the last resort, even if an earlier scroll roll
  // failed. The grade is drawn anew, so this second try can succeed. If it fails too, a negative
  // code makes StoreItemUpdate mark the slot sold out.
  if (Roll_UnitOffer(offer)) return offer;
  offer.type = eItemType::E_SCROLL;
  Roll_ScrollOffer(offer);
  return offer;
}

bool InGameStoreController::Roll_ScrollOffer(stOffer& offer) const {
  GameManager* hub = Hub();
  if (!hub || !hub->m_scrollController) return false;
  offer.grade = Roll(m_fArrGradeProb);
  offer.star = 0;
  // A negative code means that nothing could be drawn. Grade and star are already written by then,
  // so on false the caller must roll the offer again or treat it as empty.
  offer.code = hub->m_scrollController->Draw_FixedGrade_ScrollCode(offer.grade);
  return offer.code >= 0;
}

bool InGameStoreController::Roll_UnitOffer(stOffer& offer) const {
  GameManager* hub = Hub();
  if (!hub || !hub->m_scrollController) return false;
  offer.star = Roll(m_fArrLevelProb);
  // The grade has to be settled before the code, because the code is drawn from within that grade.
  offer.grade = hub->m_scrollController->Get_RandomAntGrade(m_fArrGradeProb);
  offer.code = hub->m_scrollController->Get_RandomAntCode(offer.grade);
  if (offer.code < 0) engine::Log::Error("the store has no ant card to offer: the player owns none");
  return offer.code >= 0;
}

bool InGameStoreController::Copy_HeldCard(stOffer& offer) const {
  GameManager* hub = Hub();
  CardController* hand = hub ? hub->m_cardController : nullptr;
  if (!hand) return false;
  const bool hasHand = !hand->IsEmpty_Hand();
  const bool hasDeck = hand->m_deck && !hand->m_deck->IsEmpty();
  if (!hasHand && !hasDeck) return false;
  // With only one source filled, that source is used. With both filled, Range(0, 2) gives 0 or 1,
  // an even choice between hand and deck.
  const bool fromDeck = hasDeck && (!hasHand || engine::Random::Range(0, 2) == 1);
  const CardInfoPtr card = fromDeck ? hand->m_deck->Get_Random_Deck_Ant() : hand->Get_Random_HandCardInfo();
  if (!card) return false;
  // Only the card's values are copied, so the held card stays where it is. The offer is untouched
  // until a card is certain, which lets Roll_Offer go on with an ordinary roll after false.
  offer.code = card->m_nAntCode;
  offer.grade = ItemCodeManager::Get_AntGrade(card->m_nAntCode);
  offer.star = card->m_nStar;
  return true;
}

int InGameStoreController::Get_Price_RJ(eItemType type, int code, int star) { return Price_Of(type, code, star, "RJ"); }

int InGameStoreController::Get_Price_JP(eItemType type, int code, int level) { return Price_Of(type, code, level, "JP"); }

// ---------------- Refresh, slots and upgrades ----------------

void InGameStoreController::OnClick_ItemUpdate() {
  GameManager* hub = Hub();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  // Free refreshes are spent first and leave the price alone. The -1 goes in with the cap switched
  // off, because the cap would block the change while the count is 1 or more.
  if (m_nFreeItemUpdateCount > 0) {
    Add_FreeItemUpdateCount(-1, false);
  } else {
    if (!money || !money->Check_Minus_RedJelly(m_nCurr_ItemUpdatePrice, 0)) return Notice(kRedJellyShortText);
    money->Add_RedJelly(-m_nCurr_ItemUpdatePrice);
    // The price climbs with each paid refresh: from a start of p with a step of s, the third one
    // costs p + 2s. Clear_Wave sets it back.
    m_nCurr_ItemUpdatePrice += m_nAdd_ItemUpdatePrice;
  }
  Set_ItemUpdatePriceText();
  StoreItemUpdate();
  if (hub && hub->m_missionController)
    for (int mission : kRefreshMissions) hub->m_missionController->Check_Mission(mission, 0);
  Play("CoinCount");
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(kTutorialRefreshStep))
    tutorial->End_Tutorial();
}

void InGameStoreController::Add_FreeItemUpdateCount(int num, bool isFixed_Count_1) {
  // With the flag set, the call adds only when no free refresh is left: a count of 0 becomes 1,
  // while a count of 3 stays 3.
  if (!(isFixed_Count_1 && m_nFreeItemUpdateCount >= 1)) m_nFreeItemUpdateCount += num;
  if (m_freeItemUpdateAlarmObj) m_freeItemUpdateAlarmObj->SetActive(m_nFreeItemUpdateCount > 0);
  Set_ItemUpdatePriceText();
}

void InGameStoreController::OnClick_OpenNextSlot() {
  // Also keeps the index used below inside the panel list.
  if (m_nCurrItemNum >= m_nMaxItemNum) return;
  GameManager* hub = Hub();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  if (!money || !money->Check_Minus_JellyPiece(m_nCurr_OpenNextSlotPrice)) return Notice(kJellyPieceShortText);
  money->Add_JellyPiece(-m_nCurr_OpenNextSlotPrice);
  // The open count before the increment is the index of the first locked slot: with three open,
  // panel 3 is unlocked and the count becomes 4.
  m_listIngameStorePanel[static_cast<size_t>(m_nCurrItemNum)]->Unlock();
  ++m_nCurrItemNum;
  // The price rises only while another slot remains to be bought; after the last one the button is
  // hidden.
  if (m_nCurrItemNum < m_nMaxItemNum) {
    m_nCurr_OpenNextSlotPrice += m_nAdd_OpenNextSlotPrice;
    Set_OpenNextSlotPriceText();
  } else if (m_OpenNextSlotBtnObj) {
    m_OpenNextSlotBtnObj->SetActive(false);
  }
  Play("Upgrade_Gold");
}

void InGameStoreController::OnClick_GradeUpgrade() {
  if (m_nGradeUpgradeLevel >= m_nGradeUpgradeMaxLevel) return;
  // The cost is read at the next level, so going from level 1 to 2 takes entry 2, which is 1000.
  // The test above keeps this within the list as long as the maximum level has an entry.
  const int cost = m_listGradeUpgradeCost[static_cast<size_t>(m_nGradeUpgradeLevel + 1)];
  GameManager* hub = Hub();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  if (!money || !money->Check_Minus_RedJelly(cost, 0)) return Notice(kRedJellyShortText);
  money->Add_RedJelly(-cost);
  ++m_nGradeUpgradeLevel;
  // Rolls read this active row, not the table, so it has to follow the level. Offers already on
  // display keep their grade until the next refresh.
  m_fArrGradeProb = m_dicGradeProb[m_nGradeUpgradeLevel];
  Set_GradeUpgradeLevelText();
  Set_GradeUpgradePriceText();
  Set_GradeUpgradeInfoText();
  Play("Upgrade_Gold");
}

// ---------------- Effects ----------------

void InGameStoreController::DiscountRedJelly_AllProduct(float percent, int exceptIndex) {
  for (InGameStorePanel* slot : m_listIngameStorePanel)
    if (slot->Get_Index() != exceptIndex) slot->DiscountPrice_RJ(percent);
}

bool InGameStoreController::DiscountRedJelly_RandomProduct(float percent, int exceptIndex) {
  // Gathers the open, unsold slots other than exceptIndex. False tells the caller that no price
  // was changed, which relic 204 uses to stay silent.
  std::vector<InGameStorePanel*> candidates;
  for (int i = 0; i < m_nCurrItemNum; ++i) {
    InGameStorePanel* slot = m_listIngameStorePanel[static_cast<size_t>(i)];
    if (i != exceptIndex && !slot->Get_IsSoldOut()) candidates.push_back(slot);
  }
  if (candidates.empty()) return false;
  candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]->DiscountPrice_RJ(percent);
  return true;
}

void InGameStoreController::Get_Free_RandomProduct_Of_Cheap_DontSoldOut() {
  // The smaller of the two numbers keeps the range below inside the list, even when no panels have
  // been created yet.
  const int open = std::min(m_nCurrItemNum, static_cast<int>(m_listIngameStorePanel.size()));
  if (open <= 0) return;
  const auto first = m_listIngameStorePanel.begin();
  const std::vector<InGameStorePanel*> slots(first, first + open);
  // One scroll among the open slots turns off the star test for all of them. Take ants of grade
  // and star (0, 2), (0, 1) and (1, 0): alone, only the second qualifies, but with a scroll also
  // open both grade-0 ants do.
  const bool hasScroll = std::any_of(slots.begin(), slots.end(),
                                     [](const InGameStorePanel* s) { return s->Get_ItemType() == eItemType::E_SCROLL; });
  int lowestGrade = slots.front()->Get_Grade();
  for (const InGameStorePanel* s : slots) lowestGrade = std::min(lowestGrade, s->Get_Grade());
  // The -1 means that no star has been seen yet, so the first slot of the lowest grade sets the
  // value.
  int lowestStar = -1;
  for (const InGameStorePanel* s : slots)
    if (s->Get_Grade() == lowestGrade && (lowestStar < 0 || s->Get_Star() < lowestStar)) lowestStar = s->Get_Star();
  std::vector<InGameStorePanel*> candidates;
  for (InGameStorePanel* s : slots)
    if (s->Get_Grade() == lowestGrade && (hasScroll || s->Get_Star() == lowestStar)) candidates.push_back(s);
  // The list cannot be empty here, since the slot that set the lowest grade and star always
  // matches.
  candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))]->Free_Purchase_DontSoldOut();
}

void InGameStoreController::Add_Credit(int credit) {
  // The slots are given the running total, not the added amount, and StoreItemUpdate passes the
  // same total when it fills them again.
  m_nCredit += credit;
  for (InGameStorePanel* slot : m_listIngameStorePanel) slot->Set_Credit(m_nCredit);
}

// ---------------- Wave hooks ----------------

void InGameStoreController::Start_Wave() {
  // Zero or less means that no purchase was counted since the last reset. The relic must be
  // triggered before the counter is cleared, and clearing it here starts a separate count for the
  // wave itself.
  if (m_nPurchaseItem_AfterCurrWave_BeforeNextWave <= 0) Use_Relic(kNoPurchaseAtStartRelic);
  m_nPurchaseItem_AfterCurrWave_BeforeNextWave = 0;
}

void InGameStoreController::Clear_Wave() {
  // Grants a free refresh only if none is left, so unused ones do not pile up from wave to wave.
  Add_FreeItemUpdateCount(1, true);
  if (m_freeItemUpdateAlarmObj) m_freeItemUpdateAlarmObj->SetActive(true);
  m_nCurr_ItemUpdatePrice = m_nInit_ItemUpdatePrice;
  Set_ItemUpdatePriceText();
  // Each of the four relics is triggered on its own, and their results are not used. The reset
  // afterwards opens the count that Start_Wave will test.
  if (m_nPurchaseItem_AfterCurrWave_BeforeNextWave <= 0)
    for (int trigger : kNoPurchaseAtEndRelics) Use_Relic(trigger);
  m_nPurchaseItem_AfterCurrWave_BeforeNextWave = 0;
}
