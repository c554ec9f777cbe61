/*
 * Supplies what relic effects have in common: current relic values, chance draws, failure texts,
 * grants and card copies. An effect normally tests its chance, shows the relic notice and then
 * grants something, which may add a notice of its own. The relic is looked up in Player by its id
 * on every read, and no pointer to it is stored. Battle controllers come from GameManager at the
 * moment of use, and a missing one skips its grant.
 */
#include "battle_systems/InGameRelic.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/ScrollController.h"
#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "units/AI_Info.h"
#include "units/ConditionManager.h"

namespace {

using eItemType = GetItemController::eItemType;

GameManager* Hub() { return GameManager::Instance(); }
MoneyController* Money() { return Hub() ? Hub()->m_moneyController : nullptr; }
ScrollController* Scrolls() { return Hub() ? Hub()->m_scrollController : nullptr; }
CardController* Cards() { return Hub() ? Hub()->m_cardController : nullptr; }

void Gain_Notice(eItemType kind, const std::string& text) {
  if (GetItemController* feed = GetItemController::Instance()) feed->Add_GetItemNotice(kind, text);
}

}  // namespace

Relic* InGameRelic::Get_Relic() const {
  return Player::HasInstance() ? Player::Instance().Get_RelicOfUUID(m_nUUID) : nullptr;
}

// Effects override this and reach the base version through Notice, whose qualified call keeps it
// from dispatching back into the override.
bool InGameRelic::Use(const std::string& /*_sEtc*/) {
  Gain_Notice(eItemType::E_RELIC, engine::Format("{0}/{1}", Get_Grade(), Get_Code()));
  return true;
}

// -1 marks a relic the player no longer holds, so a lookup by a real code does not match it.
int InGameRelic::Get_Code() const {
  const Relic* relic = Get_Relic();
  return relic ? relic->Get_Code() : -1;
}

int InGameRelic::Get_Grade() const {
  const Relic* relic = Get_Relic();
  return relic ? relic->Get_Grade() : 0;
}

float InGameRelic::Ability(int index) const {
  Relic* relic = Get_Relic();
  if (!relic) return 0;
  const std::vector<float> values = relic->Get_Ability_Array();
  // A relic with fewer values than the effect asks for reads as 0 instead of running past the end.
  return index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : 0;
}

// With A1 at 25 the draw must fall in 1 to 25, about 24 percent of the range. A missing relic
// gives A1 = 0, which is below the lowest draw, so the effect does not fire.
bool InGameRelic::Chance() const { return engine::Random::Range(1.0f, 100.0f) <= A1(); }
// The lower start lets values between 0.1 and 1 hit, which Chance cannot do: 0.5 covers 0.4 of the
// 99.9 wide range.
bool InGameRelic::Chance_Fine() const { return engine::Random::Range(0.1f, 100.0f) <= A1(); }
// Independent of the relic's values, for effects that use A1 as an amount or a discount instead of
// a chance.
bool InGameRelic::Chance_Half() { return engine::Random::Range(1.0f, 100.0f) <= 50.0f; }

// The text stays until Clear_Failure, so the caller clears it before a use and reads it after.
bool InGameRelic::Fail(const std::string& why) {
  m_sFailure = why;
  return false;
}

bool InGameRelic::Read_Int(const std::string& text, int& out) {
  if (ChartCell::ParseInt(text, out)) return true;
  return Fail(engine::Format("\"{0}\" is not a whole number", text));
}

// The engine's whole-number Range leaves out its upper end, hence b + 1.
int InGameRelic::Rand(int a, int b) { return engine::Random::Range(a, b + 1); }

int InGameRelic::Percent_Of(float percent, int amount) {
  // 15 percent of 130 is 19.5 and gives 19.
  return static_cast<int>(std::floor(percent * 0.01f * static_cast<float>(amount)));
}

void InGameRelic::Add_RedJelly(int amount) {
  if (MoneyController* money = Money()) money->Add_RedJelly(amount);
  Gain_Notice(eItemType::E_RED_JELLY, std::to_string(amount));
}

void InGameRelic::Add_JellyPiece(int amount) {
  if (MoneyController* money = Money()) money->Add_JellyPiece(amount);
  Gain_Notice(eItemType::E_JELLY_PIECE, std::to_string(amount));
}

void InGameRelic::Add_Population() {
  if (MoneyController* money = Money()) money->Add_Max_Population(1);
}

void InGameRelic::Add_FreeRefresh() {
  if (InGameStoreController* store = Hub() ? Hub()->m_storeController : nullptr)
    store->Add_FreeItemUpdateCount(1, false);
}

void InGameRelic::Add_Scroll(int code) {
  if (ScrollController* scrolls = Scrolls()) scrolls->Add_Scroll(code);
}

// Grades 0 and 1 are equally likely, and one scroll of the drawn grade is asked for.
void InGameRelic::Add_RandomScroll() {
  const int grade = Rand(0, 1);
  if (ScrollController* scrolls = Scrolls()) scrolls->Get_FixedGrade_Scroll(grade, 1);
}

void InGameRelic::Add_RandomCard(int star) {
  if (ScrollController* scrolls = Scrolls()) scrolls->Add_RandomGrade_Ant_To_Deck(star, 1);
}

void InGameRelic::Add_CopyOf(const CardInfo& card) {
  // A separate card object, so the deck's new entry does not share state with the source card. The
  // cost is set afterwards because the constructor takes only code, star and population.
  auto copy = std::make_shared<CardInfo>(card.m_nAntCode, card.m_nStar, card.m_nPopulation);
  copy->m_nCost = card.m_nCost;
  if (CardController* cards = Cards()) cards->Add_Deck_Ant(copy, true);
  Gain_Notice(eItemType::E_CARD,
              engine::Format("{0}/{1}/{2}", ItemCodeManager::Get_AntGrade(card.m_nAntCode), card.m_nStar, card.m_nAntCode));
}

void InGameRelic::Heal_Ants(float percent) {
  GameManager* hub = Hub();
  if (!hub) return;
  for (auto& [code, units] : hub->Get_Dictionary_AntAI())
    for (AI_Info* unit : units)
      if (!unit->Get_IsPool() && !unit->Get_IsDie())
        ConditionManager::Add_Buff_Debuff(unit->Get_AI(), ConditionManager::eBuffDebuff::Heal, 0, percent, 0, 0);
}

// The source is tested before the notice, so an empty tomb, hand or deck shows nothing. The relic
// notice then comes ahead of the card's own.
bool InGameRelic::Copy(const CardInfoPtr& card) {
  if (!card) return false;
  Notice();
  Add_CopyOf(*card);
  return true;
}

bool InGameRelic::Tomb_Copy() {
  CardController* cards = Cards();
  const CardInfoPtr card = cards && cards->m_tomb ? cards->m_tomb->Get_Random_Tomb_Ant() : nullptr;
  if (!Copy(card)) return false;
  // Reached only after a successful copy, which needs a card and therefore a controller and a
  // tomb, so neither pointer is tested again. Unlike the hand and deck copies, this one takes the
  // source card away.
  cards->m_tomb->Remove_Tomb(card);
  return true;
}

bool InGameRelic::Hand_Copy() {
  CardController* cards = Cards();
  return Copy(cards ? cards->Get_Random_HandCardInfo() : nullptr);
}

bool InGameRelic::Deck_Copy() {
  CardController* cards = Cards();
  return Copy(cards && cards->m_deck ? cards->m_deck->Get_Random_Deck_Ant() : nullptr);
}
