// The stat calculator's set-up, its bonus lookups and the summon and store discounts.
#include "units/StatsManager.h"

#include "battle/GameManager.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/SceneMoveDataManager.h"

using eLevelEffect = LobbyCardController::eLevelEffect;
using eAbility = SynergyController::eAbilityType;

// Has to run before the lookups count for anything: until then m_bonusTables is null and the
// level, rune and equipment bonuses all read as 0. The chart pointers are borrowed, so the charts
// must outlive their use here.
void StatsManager::Init() {
  const ChartManager& charts = ChartManager::Instance();
  m_jd_AntInfo = charts.GetChart("Ant_Info");
  m_jd_EnemyInfo = charts.GetChart("Enemy_Info");
  m_jd_BossInfo = charts.GetChart("Boss_Info");
  m_jd_CastleInfo = charts.GetChart("Castle_Info");
  const GameManager* hub = GameManager::Instance();
  // The hub is asked only once here, so a hub that appears later does not supply the stage chart
  // until Init runs again.
  m_jd_Stage_Info = hub ? hub->Get_StageChart() : nullptr;
  m_bonusTables = &SceneMoveDataManager::Instance();
}

float StatsManager::Get_Ant_LevelEffect(int code, eClassType classType, eLevelEffect effect, bool isTimes) const {
  return m_bonusTables ? m_bonusTables->Get_Ant_LevelEffect(code, classType, effect, isTimes) : 0.0f;
}

float StatsManager::Get_RuneAbility(RuneController::eMainOption mainOption, RuneController::eSubOption subOption,
                                    bool isConst, bool isTimes) const {
  return m_bonusTables ? m_bonusTables->Get_RuneAbility(mainOption, subOption, isConst, isTimes) : 0.0f;
}

float StatsManager::Get_EquipmentAbility(int code, EquipmentController::eMainOption mainOption,
                                         EquipmentController::eSubOption subOption, bool isConst,
                                         bool isTimes) const {
  return m_bonusTables ? m_bonusTables->Get_EquipmentAbility(code, mainOption, subOption, isConst, isTimes) : 0.0f;
}

// Adds the bonus for all classes to the one for the unit's own class, so 5 and 10 give 15. The hub
// is fetched at each call; without it or its synergy controller the result is 0.
float StatsManager::Synergy(eClassType classType, eAbility ability) const {
  const GameManager* hub = GameManager::Instance();
  const SynergyController* synergy = hub ? hub->m_synergyController : nullptr;
  if (!synergy) return 0.0f;
  const SynergyController::eTarget own = ItemCodeManager::Get_Synergy_EnumClassToEnumTarget(classType);
  return synergy->Get_Synergy_Ability(SynergyController::eTarget::E_ALL_CLASS, ability, false) +
         synergy->Get_Synergy_Ability(own, ability, false);
}

// ---------------- Costs and discounts ----------------

void StatsManager::Set_Ant_CostDiscount(int code, float discount) {
  // A code's first discount creates its entry at 0, so the addition below works without a separate
  // insert.
  float& entry = m_dicAntCostDiscount[code];
  entry += discount;
  // The cap cuts the stored total after each addition and the excess is lost: 40 then 20 stores
  // 50, and a later -10 leaves 40.
  if (entry > m_fMaxAntCostDiscount) entry = m_fMaxAntCostDiscount;
}

// Only the battle's own part is capped, not the sum: 10 from levels, 5 from equipment, 15 from
// synergy and a stored 50 give 80. Callers must allow for totals above 50.
float StatsManager::Get_Ant_CostDiscount(eClassType classType, int code) const {
  float sum = Get_Ant_LevelEffect(code, classType, eLevelEffect::E_SUMMON_COST_DISCOUNT_PERCENT);
  sum += Get_EquipmentAbility(code, EquipmentController::eMainOption::E_SUMMON_COST_DISCOUNT,
                              EquipmentController::eSubOption::E_SUMMON_COST_DISCOUNT, false);
  sum += Get_RuneAbility(RuneController::eMainOption::E_NONE, RuneController::eSubOption::E_SUMMON_COST_DISCOUNT,
                         false);
  sum += Synergy(classType, eAbility::E_SUMMON_COST_DISCOUNT);
  // Uses find because the method is const and operator[] would insert an entry for every code
  // asked about.
  if (auto it = m_dicAntCostDiscount.find(code); it != m_dicAntCostDiscount.end()) sum += it->second;
  return sum;
}

// Draws on the same level, equipment, rune and synergy sources as the summon discount, but with
// their purchase options and without the battle's stored part.
float StatsManager::Get_Store_PurchasePriceDiscount(eClassType classType, int code) const {
  if (code < 0) return 0.0f;
  float sum = Get_Ant_LevelEffect(code, classType, eLevelEffect::E_PURCHASE_COST_DISCOUNT_PERCENT);
  sum += Get_EquipmentAbility(code, EquipmentController::eMainOption::E_PURCHASE_COST_DISCOUNT,
                              EquipmentController::eSubOption::E_PURCHASE_COST_DISCOUNT, false);
  sum += Get_RuneAbility(RuneController::eMainOption::E_NONE, RuneController::eSubOption::E_PURCHASE_COST_DISCOUNT,
                         false);
  sum += Synergy(classType, eAbility::E_PURCHASE_COST_DISCOUNT);
  // Points become a fraction only here, so a sum of 25 returns 0.25, while Get_Ant_CostDiscount
  // would return 25; the two results must not be mixed.
  return 0.01f * sum;
}
