// The one way a projectile, a splash or a skill effect puts a condition on the unit it hit: through the
// condition manager, or through an entry point installed in its place (tests record conditions so).
#pragma once

#include "units/ConditionManager.h"

class AI_Base;

namespace HitCondition {

using Applier = void (*)(AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability,
                         float ignoreAbility, float effectScale);

/// Installs an entry point in place of the condition manager (nullptr goes back to it).
void Set_Applier(Applier applier);
/// Puts the condition on the unit; nothing for None or a missing unit.
void Apply(AI_Base* unit, ConditionManager::eBuffDebuff type, float duration, float ability, float ignoreAbility,
           float effectScale);

}  // namespace HitCondition
