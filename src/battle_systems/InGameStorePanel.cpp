/*
 * Holds one store offer at a time and carries it from display to payment and grant. Init takes the
 * offer, fixes its list price and draws the slot; until the next Init, later discounts are worked
 * out again from that list price. A purchase checks both currencies, pays, sets off relics, grants
 * the offer, reports it and marks the slot sold. A free grant shares only the granting step. Type,
 * code, grade and star are shared by all these steps, so Init has to run before any of them.
 */
#include "battle_systems/InGameStorePanel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/ScrollController.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/data/TextColor.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/card/CardFigure.h"
#include "platform/Analytics.h"
#include "units/AI_Base.h"
#include "units/StatsManager.h"

namespace {

// At step 11 the first two slots get fixed offers and red jelly prices drop to zero; a purchase at
// step 12 ends that step.
constexpr int kTutorialOfferStep = 11;
constexpr int kTutorialPurchaseStep = 12;
constexpr int kTutorialScroll = 2;
constexpr int kTutorialAnt = 100;
constexpr int kGradeNameText = 100;
constexpr int kRedJellyShortText = 3020;
constexpr int kJellyPieceShortText = 3021;
constexpr int kDoubleGrantRelic = 301;
constexpr int kBoughtSlotRelic = 4;
constexpr int kPurchaseMissions[] = {4, 21, 22};
// Upper limit, as a fraction of the list price, for the total that DiscountPrice_RJ applies.
constexpr float kMaxDiscount = 0.5f;

GameManager* Hub() { return GameManager::Instance(); }

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void Notice(int text) {
  if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(text));
}

// Answers false when there is no relic controller, so a purchase then falls back to a single
// grant.
bool Use_Relic(int trigger, const std::string& context = "") {
  GameManager* hub = Hub();
  return hub && hub->m_relicController && hub->m_relicController->Check_UseRelic(trigger, context);
}

std::string Coloured(const std::string& colour, const std::string& text) {
  return engine::Format("<color=#{0}>{1}</color>", colour, text);
}

// Null unless the tutorial stands at the given step, so callers can test the step and fetch the
// controller in one go.
InGameTutorialController* Tutorial_At(int step) {
  auto* tutorial = InGameTutorialController::Instance();
  return tutorial && tutorial->Get_IsTutorial(step) ? tutorial : nullptr;
}

}  // namespace

// ---------------- Taking an offer ----------------

void InGameStorePanel::Init(eItemType type, int index, int code, int grade, int star, bool isLock, int credit) {
  // The index is stored first because Set_Tutorial_Offer reads it. That call may replace the offer
  // through its reference parameters, so the other members are copied only afterwards.
  m_nIndex = index;
  Set_Tutorial_Offer(type, code, grade, star);
  m_eItemType = type;
  m_nCode = code;
  m_nGrade = grade;
  m_nStar = star;
  m_nCredit = credit;
  // Discounts added to the previous offer do not carry over to the new one.
  m_fAddDiscount = 0;
  if (type == eItemType::E_SCROLL) Show_Scroll();
  else Show_Unit();
  if (m_gradePanelImage) m_gradePanelImage->sprite = "GradePanel_" + std::to_string(grade);
  m_nOrigin_Price_RJ = InGameStoreController::Get_Price_RJ(type, code, star);
  m_nPrice_JP = InGameStoreController::Get_Price_JP(type, code, star);
  const float origin = static_cast<float>(m_nOrigin_Price_RJ);
  // The standing discount is a fraction and is read from the type and code stored above. The cut
  // is floored, so the price leans upward: a list price of 95 at 0.1 gives a cut of 9 and a price
  // of 86.
  m_nPrice_RJ = m_nOrigin_Price_RJ - static_cast<int>(std::floor(Standing_Discount() * origin));
  // This applies to each slot filled during the step, not just the two with fixed offers. The
  // jelly piece price stays as it is.
  if (Tutorial_At(kTutorialOfferStep)) m_nPrice_RJ = 0;
  Set_Price_RJText();
  SetText(m_price_JPText, UtilManager::CalcMoneyToString(m_nPrice_JP));
  m_isLock = isLock;
  if (m_purchaseBtn) m_purchaseBtn->interactable = !isLock;
  if (m_detailBtn) m_detailBtn->interactable = !isLock;
  if (m_lockPanel) m_lockPanel->SetActive(isLock);
  Set_SoldOut(false);
}

// Slot 0 becomes ant 100 and slot 1 scroll 2, both of grade 0 and star 0; the slots after them
// keep their roll. The index test also keeps the write to the tutorial's panel array at entries 0
// and 1.
void InGameStorePanel::Set_Tutorial_Offer(eItemType& type, int& code, int& grade, int& star) {
  InGameTutorialController* tutorial = Tutorial_At(kTutorialOfferStep);
  if (!tutorial || m_nIndex > 1) return;
  type = m_nIndex == 1 ? eItemType::E_SCROLL : eItemType::E_UNIT;
  code = m_nIndex == 1 ? kTutorialScroll : kTutorialAnt;
  grade = 0;
  star = 0;
  tutorial->m_arrStorePanelTr[static_cast<size_t>(m_nIndex)] = gameObject();
}

// Scrolls have no standing discount. For ants it depends on both the class and the code.
float InGameStorePanel::Standing_Discount() const {
  GameManager* hub = Hub();
  if (!hub || !hub->m_statsManager || m_eItemType != eItemType::E_UNIT) return 0;
  return hub->m_statsManager->Get_Store_PurchasePriceDiscount(ItemCodeManager::Get_Ant_Class(m_nCode), m_nCode);
}

// A slot is reused for offers of both types, so this hides what Show_Unit turns on and the other
// way round. An element added to one view must be switched off in the other.
void InGameStorePanel::Show_Scroll() {
  if (m_skeletonUIObj) m_skeletonUIObj->SetActive(false);
  if (m_scrollImage) {
    m_scrollImage->sprite = "Scroll_" + std::to_string(ItemCodeManager::Get_Scroll_Grade(m_nCode));
    m_scrollImage->gameObject()->SetActive(true);
  }
  SetText(m_nameText, Coloured(TextColor::Get_GradeColorToSting(m_nGrade), ItemCodeManager::Get_Scroll_Name(m_nCode)));
  if (m_levelOrGradeText) {
    m_levelOrGradeText->text = LanguageManager::Get_Text(kGradeNameText + m_nGrade);
    m_levelOrGradeText->gameObject()->SetActive(true);
  }
  if (m_classImage) m_classImage->gameObject()->SetActive(false);
  for (engine::Object* star : m_arrStarObj)
    if (star) star->SetActive(false);
}

void InGameStorePanel::Show_Unit() {
  // Clamped for the figure and the star mark only. Prices and the granted card use the star as it
  // was given.
  const int star = std::clamp(m_nStar, 0, 3);
  if (m_skeletonUIObj) m_skeletonUIObj->SetActive(true);
  if (m_scrollImage) m_scrollImage->gameObject()->SetActive(false);
  card_view::Show_Figure(m_skeletonGraphic, m_skeletonUIObj, "UI_Ant", m_nCode, star,
                         Player::Instance().Get_Ant_EquipWeaponGrade(m_nCode));
  SetText(m_nameText, Coloured(TextColor::Get_GradeColorToSting(m_nGrade), ItemCodeManager::Get_AntName(m_nCode)));
  for (size_t i = 0; i < m_arrStarObj.size(); ++i)
    if (m_arrStarObj[i]) m_arrStarObj[i]->SetActive(static_cast<int>(i) == star);
  if (m_classImage) {
    m_classImage->sprite = "Icon_Class_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Ant_Class(m_nCode)));
    m_classImage->gameObject()->SetActive(true);
  }
  if (m_levelOrGradeText) m_levelOrGradeText->gameObject()->SetActive(false);
}

void InGameStorePanel::Set_Price_RJText() {
  if (!m_price_RJText) return;
  std::string text = UtilManager::CalcMoneyToString(m_nPrice_RJ);
  // The cut is shown only below the list price, which also keeps a list price of 0 out of the
  // division. A price of 86 against 95 is a cut of 9.47 percent, shown as 9.
  if (m_nPrice_RJ < m_nOrigin_Price_RJ) {
    const float cut = (1.0f - static_cast<float>(m_nPrice_RJ) / static_cast<float>(m_nOrigin_Price_RJ)) * 100.0f;
    const long rounded = std::lround(cut);
    text += engine::Format(" <size=8><color=#969696>(↓{0}%)</color></size>", rounded > 0 ? std::to_string(rounded) : "");
  }
  m_price_RJText->text = text;
}

// The offer behind the lock was already rolled and priced by Init, so it goes on sale unchanged.
void InGameStorePanel::Unlock() {
  m_isLock = false;
  if (m_purchaseBtn) m_purchaseBtn->interactable = true;
  if (m_detailBtn) m_detailBtn->interactable = true;
  if (m_lockPanel) m_lockPanel->SetActive(false);
}

// The buy button stays active under the cover, so OnClick_Purchase tests this flag itself.
void InGameStorePanel::Set_SoldOut(bool sold) {
  m_isSoldOut = sold;
  if (m_soldOutPanel) m_soldOutPanel->SetActive(sold);
}

// ---------------- Prices ----------------

void InGameStorePanel::DiscountPrice_RJ(float percent) {
  // Percentages add up and always apply to the list price, not to the price already cut. With a
  // list price of 99 and no standing discount, two cuts of 20 give 40 percent and a price of 60; a
  // third makes 60 percent, which is held at half, for a price of 50.
  if (m_isSoldOut) return;
  m_fAddDiscount += percent;
  float discount = m_fAddDiscount * 0.01f;
  // The price is worked out from the list price again, so the standing discount from Init has to
  // be counted in once more.
  if (m_eItemType == eItemType::E_UNIT) discount += Standing_Discount();
  discount = std::min(discount, kMaxDiscount);
  const float origin = static_cast<float>(m_nOrigin_Price_RJ);
  m_nPrice_RJ = std::max(0, m_nOrigin_Price_RJ - static_cast<int>(std::floor(discount * origin)));
  engine::Log::Debug("store slot {0}: list price {1}, discount {2}, price {3}", m_nIndex, m_nOrigin_Price_RJ, discount,
                     m_nPrice_RJ);
  Set_Price_RJText();
}

// ---------------- Purchase and grants ----------------

void InGameStorePanel::OnClick_Purchase() {
  if (m_isSoldOut) return;
  GameManager* hub = Hub();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  if (!money) return;
  // Both checks come before either payment, so a lack of jelly pieces cannot leave the red jelly
  // already spent. The slot's credit goes into the red jelly check only; the amount taken is the
  // full price.
  if (!money->Check_Minus_RedJelly(m_nPrice_RJ, m_nCredit)) return Notice(kRedJellyShortText);
  if (!money->Check_Minus_JellyPiece(m_nPrice_JP)) return Notice(kJellyPieceShortText);
  money->Add_RedJelly(-m_nPrice_RJ);
  money->Add_JellyPiece(-m_nPrice_JP);
  // These triggers receive the amount paid as text. The one for jelly pieces is skipped when the
  // offer costs none.
  Use_Relic(211, std::to_string(m_nPrice_RJ));
  Use_Relic(102);
  Use_Relic(107);
  if (m_nPrice_JP >= 1) Use_Relic(212, std::to_string(m_nPrice_JP));
  // The relic is asked once per purchase, after the single payment, and a yes grants the same
  // offer twice. The purchase count below still rises by one.
  const int grants = Use_Relic(kDoubleGrantRelic) ? 2 : 1;
  for (int i = 0; i < grants; ++i) {
    Grant();
    Send_PurchaseEvents();
  }
  if (InGameStoreController* store = InGameStoreController::Instance())
    store->Add_PurchaseItem_AfterCurrWave_BeforeNextWave(1);
  Use_Relic(kBoughtSlotRelic, std::to_string(m_nIndex));
  if (hub->m_missionController)
    for (int mission : kPurchaseMissions) hub->m_missionController->Check_Mission(mission, 0);
  Set_SoldOut(true);
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound("CoinCount", true);
  if (InGameTutorialController* tutorial = Tutorial_At(kTutorialPurchaseStep)) tutorial->End_Tutorial();
}

// Skips payment, relic triggers, missions, events and the purchase count, and leaves the sold-out
// mark alone.
void InGameStorePanel::Free_Purchase_DontSoldOut() { Grant(); }

void InGameStorePanel::Grant() {
  GameManager* hub = Hub();
  if (m_eItemType == eItemType::E_SCROLL) {
    if (hub && hub->m_scrollController) hub->m_scrollController->Add_Scroll(m_nCode);
    return;
  }
  // A new card object is built on each call, so a doubled grant puts two separate cards in the
  // deck.
  auto card = std::make_shared<CardInfo>(m_nCode, m_nStar, ItemCodeManager::Get_Ant_Population(m_nCode));
  if (hub && hub->m_cardController) hub->m_cardController->Add_Deck_Ant(card, true);
  // The notice carries grade, star and code in that order, such as "1/0/100". Scrolls have
  // returned before this point.
  if (GetItemController* feed = GetItemController::Instance())
    feed->Add_GetItemNotice(GetItemController::eItemType::E_CARD,
                            engine::Format("{0}/{1}/{2}", m_nGrade, m_nStar, m_nCode));
}

void InGameStorePanel::Send_PurchaseEvents() const {
  const bool isScroll = m_eItemType == eItemType::E_SCROLL;
  const std::string category = isScroll ? "Purchase Scroll" : "Purchase Card";
  const std::string item = isScroll ? engine::Format("Scroll_{0}", m_nCode) : engine::Format("Ant_{0}_{1}", m_nCode, m_nStar);
  ServerLink& link = ServerLink::Get();
  platform::AnalyticsEvent& events = link.Get_AnalyticsEvent();
  const std::string player = link.Get_UserIndate();
  const auto trades = platform::ReferenceKind::Trades;
  // Both currencies are reported even when a price is 0. Item names look like "Ant_100_0" or
  // "Scroll_2", and only scrolls add an event for the item received.
  events.ItemUse(player, platform::ItemCategory::Token, "RJ", static_cast<float>(m_nPrice_RJ), trades, category, item);
  events.ItemUse(player, platform::ItemCategory::Token, "JP", static_cast<float>(m_nPrice_JP), trades, category, item);
  if (isScroll) events.ItemGet(player, platform::ItemCategory::Consumable, item, 1, trades, category, item);
}

void InGameStorePanel::OnClick_OpenDetail() {
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(-1)) return;
  if (InGameStoreController* store = InGameStoreController::Instance()) store->OpenDetail(m_eItemType, m_nCode, m_nGrade, m_nStar);
}
