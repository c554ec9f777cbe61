/*
 * Each edit works on the running battle through GameManager and does nothing when there is none,
 * while Copy_Of needs no battle.
 */
#include "battle_systems/CardEdits.h"

#include <memory>

#include "battle/GameManager.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "engine/Random.h"
#include "units/StatsManager.h"

namespace card_edits {

CardInfoPtr Copy_Of(const CardInfo& source) {
  auto copy = std::make_shared<CardInfo>(source.m_nAntCode, source.m_nStar, source.m_nPopulation);
  // The source's current cost, including any earlier change, replaces whatever the constructor
  // set.
  copy->Set_Cost(source.m_nCost);
  return copy;
}

void Summon_Copy(const CardInfo& source) {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  const CardInfoPtr copy = Copy_Of(source);
  const auto side = engine::Random::Range(0, 2) == 1 ? GameManager::eDirection::E_RIGHT : GameManager::eDirection::E_LEFT;
  hub->Spawn_Ant(side, *copy);
  if (hub->m_moneyController) hub->m_moneyController->Add_Curr_Population(copy->m_nPopulation);
}

void Cut_Cost(int code, float percent) {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  // The discount must grow before the three resets, because they recompute costs from it; in the
  // reverse order the cards would keep the old price.
  if (hub->m_statsManager) hub->m_statsManager->Set_Ant_CostDiscount(code, percent);
  if (CardController* hand = hub->m_cardController) {
    hand->Reset_HandCardCost(code);
    if (hand->m_deck) hand->m_deck->Reset_DeckCardCost(code);
    if (hand->m_tomb) hand->m_tomb->Reset_TombCardCost(code);
  }
}

}  // namespace card_edits
