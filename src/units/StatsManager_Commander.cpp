// The commander characteristic table: the player's chosen stat characteristics of one commander, summed
// per unit class and stat.
#include <nlohmann/json.hpp>

#include "core/data/ChartCell.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "units/StatsManager.h"

namespace {

using eStats = StatsManager::eCommanderCharacteristic_Stats;

/// A characteristic chosen at a multiple of 5 is a unique one, applied by the commander layer instead.
bool IsUniqueLevel(int level) { return level % 5 == 0; }

// Any other word, an empty one included, counts as attacker, so the attacker's own word needs no
// line here.
AI_Base::eClassType TargetWordToClass(const std::string& word) {
  if (word == "SUPPORTER") return AI_Base::eClassType::E_SUPPORT;
  if (word == "DEFENDER") return AI_Base::eClassType::E_DEFENDER;
  return AI_Base::eClassType::E_ATTACKER;
}

}  // namespace

// Matching is exact and case-sensitive, and a word outside the table falls back to HP, so a new
// stat needs its row in kWords or its amount is added to HP.
StatsManager::eCommanderCharacteristic_Stats StatsManager::Get_StringToCommanderCharacteristicStats(
    const std::string& word) {
  static const std::pair<const char*, eStats> kWords[] = {
      {"HP", eStats::E_HP},           {"HP_DEF", eStats::E_HP_DEF},     {"ATK", eStats::E_ATK},
      {"DEF", eStats::E_DEF},         {"ATKSPD", eStats::E_ATKSPD},     {"CRIDMG", eStats::E_CRI_DMG},
      {"CRIPROB", eStats::E_CRI_PROB}, {"EVA", eStats::E_EVASION},
  };
  for (const auto& [text, stat] : kWords)
    if (word == text) return stat;
  return eStats::E_HP;
}

void StatsManager::Init_Commander_Characteristic(int commanderCode, const nlohmann::json* commanderChart) {
  // Starting a fresh table first drops the previous commander's sums; without this the += below
  // would pile up on a second call. It also leaves an empty table when the commander or its
  // choices are absent.
  m_dicCommander_Characteristic.emplace();
  const Commander* commander = Player::Instance().Get_CommanderOfCode(commanderCode);
  const Commander::CharacteristicMap* chosen = commander ? commander->Get_Dic_Characteristic() : nullptr;
  if (!chosen) return;
  // The level is the chart row and the chosen index picks the column group: level 7 with index 2
  // reads "Char_2_Target", "Char_2_Stat" and "Char_2_Ab" in row 7.
  for (const auto& [level, index] : *chosen) {
    if (IsUniqueLevel(level)) continue;
    const std::string target = ChartCell::Text(commanderChart, level, engine::Format("Char_{0}_Target", index));
    const std::string stat = ChartCell::Text(commanderChart, level, engine::Format("Char_{0}_Stat", index));
    // Amounts are percent points and add up for the same class and stat: 5 and 3 for an attacker's
    // ATK give 8.
    const float amount = ChartCell::Float(commanderChart, level, engine::Format("Char_{0}_Ab", index));
    (*m_dicCommander_Characteristic)[TargetWordToClass(target)][Get_StringToCommanderCharacteristicStats(stat)] +=
        amount;
  }
}

float StatsManager::Get_Commander_Characteristic_Persent(eClassType classType, eCommanderCharacteristic_Stats stat,
                                                         bool isTimes) const {
  if (!m_dicCommander_Characteristic) return 0.0f;
  const auto byClass = m_dicCommander_Characteristic->find(classType);
  if (byClass == m_dicCommander_Characteristic->end()) return 0.0f;
  const auto value = byClass->second.find(stat);
  if (value == byClass->second.end()) return 0.0f;
  return isTimes ? value->second * 0.01f : value->second;
}
