/*
 * Reads six stats for one ant from StatsManager and writes them as short numbers into whichever
 * text fields are set.
 */
#include "battle_systems/CardEtcInfo.h"

#include <cstdio>
#include <string>

#include "battle/GameManager.h"
#include "engine/ui/Text.h"
#include "units/StatsManager.h"

namespace {

/// At most three decimals, trailing zeros dropped ("12.5", "3").
std::string ThreeDecimals(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  // The point ends the zero stripping, so "10.000" becomes "10." and then "10", not "1".
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.0001 prints as "-0.000" and strips to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace

void CardEtcInfo::Init(AI_Base::eClassType _eClassType, int _nAntCode, int /*_nWeaponCode*/) {
  GameManager* hub = GameManager::Instance();
  StatsManager* stats = hub ? hub->m_statsManager : nullptr;
  if (!stats) return;
  using Getter = float (StatsManager::*)(AI_Base::eClassType, int) const;
  // The order must match m_abilityText, and the three percentages must stay first, because the
  // index below decides the percent sign.
  const Getter getters[6] = {&StatsManager::Get_Ant_CriProb,     &StatsManager::Get_Ant_CriDmg,
                             &StatsManager::Get_Ant_Evasion,     &StatsManager::Get_Ant_AttackSpeed,
                             &StatsManager::Get_Ant_MoveSpeed,   &StatsManager::Get_Ant_AttackRange};
  for (int i = 0; i < 6; ++i) {
    if (!m_abilityText[i]) continue;
    std::string text = ThreeDecimals((stats->*getters[i])(_eClassType, _nAntCode));
    m_abilityText[i]->text = i < 3 ? text + "%" : text;
  }
}
