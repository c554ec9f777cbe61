// The one way a projectile, a splash or a skill effect puts a condition on the unit it hit. The
// conditions layer installs its entry point; until one is installed a condition reaches nobody.
#pragma once

#include "units/ConditionManager.h"

class AI_Base;

namespace HitCondition {

using Applier = void (*)(AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability,
                         float ignoreAbility, float effectScale);

/// Installs the entry point (nullptr removes it).
void Set_Applier(Applier applier);
/// Puts the condition on the unit; nothing for None or a missing unit.
void Apply(AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability, float ignoreAbility,
           float effectScale);

}  // namespace HitCondition
