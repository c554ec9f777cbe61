// Relic levelling: per-level increases from chart "Relic_Reinforce", floored to hundredths each level.
#include "core/player/records/Relic.h"

#include <cmath>

#include "core/data/ItemCodeManager.h"

// Computes levelled ability values from the stored base values, which levelling never overwrites.
// Ensure_AddAbility loads the code's increases and its flat-amount flag together on first need,
// and Set_Code drops the increases on a new code so that both are read again.
float Relic::Get_Ability_Origin(int index) const {
  return index >= 0 && index < static_cast<int>(m_fArrAbility.size()) ? m_fArrAbility[index] : 0.0f;
}

void Relic::Set_Code(int code) {
  if (code != m_nCode) m_fArr_AddAbility.reset();  // the increases belong to the code
  m_nCode = code;
}

void Relic::Set_Ability(int index, float value) {
  if (index >= 0 && index < static_cast<int>(m_fArrAbility.size())) m_fArrAbility[index] = value;
}

void Relic::Ensure_AddAbility() {
  if (m_fArr_AddAbility) return;
  m_fArr_AddAbility = ItemCodeManager::Get_Relic_AddAbility(m_nCode);
  m_isAbilityConst = ItemCodeManager::Get_Relic_IsAbilityConst(m_nCode);
}

bool Relic::Get_IsAbilityConst() {
  Ensure_AddAbility();
  return m_isAbilityConst;
}

std::vector<float> Relic::Levelled(int levels) {
  Ensure_AddAbility();
  std::vector<float> values = m_fArrAbility;
  const std::vector<float>& add = *m_fArr_AddAbility;
  for (size_t i = 0; i < values.size(); ++i) {
    const float increase = i < add.size() ? add[i] : 0.0f;  // an ability the chart gives no increase keeps its base
    float v = values[i];
    for (int level = 0; level < levels; ++level) {
      v = v + increase;
      // Rounding at each level matters: base 10 with increase 0.125 goes to 10.12, then 10.24,
      // where one rounding at the end would give 10.25.
      v = std::floor(v * 100.0f) * 0.01f;
    }
    values[i] = v;
  }
  return values;
}

// At level 0 the base values are returned without reading the chart.
std::vector<float> Relic::Get_Ability_Array() { return m_nLevel > 0 ? Levelled(m_nLevel) : m_fArrAbility; }

std::vector<float> Relic::Get_Add_Ability_Array(int addLevels) { return Levelled(m_nLevel + addLevels); }
