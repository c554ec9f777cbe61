/*
 * Sends a hit's condition to the installed applier or, with none installed, to ConditionManager.
 */
#include "units/HitCondition.h"

namespace HitCondition {
namespace {
// Shared by all callers, so an installed entry point stays in use until Set_Applier is called
// again.
Applier g_applier = nullptr;
}

void Set_Applier(Applier applier) { g_applier = applier; }

void Apply(AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability, float ignoreAbility,
           float effectScale) {
  if (!unit || type == ConditionManager::eBuffDebuff::None) return;
  if (g_applier) g_applier(unit, type, duration, ability, ignoreAbility, effectScale);
  else ConditionManager::Add_Buff_Debuff(unit, type, duration, ability, ignoreAbility, effectScale);
}

}  // namespace HitCondition
