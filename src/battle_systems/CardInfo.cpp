/*
 * Prices a card from its base cost, star and the current class discount, for new cards and for
 * later recalculation.
 */
#include "battle_systems/CardInfo.h"

#include <cmath>

#include "battle/GameManager.h"
#include "core/data/ItemCodeManager.h"
#include "units/StatsManager.h"

namespace {

/// The summon-cost discount of the code in percent; none while the battle has no stat calculator.
float CostDiscount(int code) {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->m_statsManager) return 0;
  return hub->m_statsManager->Get_Ant_CostDiscount(ItemCodeManager::Get_Ant_Class(code), code);
}

}  // namespace

CardInfo::CardInfo(int _nCode, int _nStar, int _nPopulation)
    : m_nAntCode(_nCode), m_nStar(_nStar), m_nPopulation(_nPopulation) {
  // Relies on the code and star already set by the initialiser list.
  Reset_Cost();
  m_nWeaponCode = ItemCodeManager::Get_Curr_AntWeaponCode(_nCode);
}

void CardInfo::Reset_Cost() { Refresh_Cost(ItemCodeManager::Get_Ant_Cost(m_nAntCode)); }

void CardInfo::Refresh_Cost(int _nBaseCost) { m_nCost = Calc_Cost(_nBaseCost, m_nStar, CostDiscount(m_nAntCode)); }

int CardInfo::Calc_Cost(int baseCost, int star, float discountPercent) {
  float cost = static_cast<float>(baseCost);
  // Base 100 at star 2 gives 175, then 306 from 306.25; a 10 percent discount takes off 30 from
  // 30.6, leaving 276. Star 0 keeps the base.
  for (int i = 0; i < star; ++i) cost = std::floor(m_Cost_Multiple * cost);
  const float cut = discountPercent * 0.01f;
  return static_cast<int>(cost - std::floor(cut * cost));
}
