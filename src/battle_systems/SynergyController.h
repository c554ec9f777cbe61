// The battle's synergy controller, as far as the game-data lookups, the hub and the stat calculator need
// it today: whom a synergy ability applies to, set-up, the spawn and death reports, and the summed ability
// values of the active synergies. The synergy layer fills this class in.
#pragma once

#include "engine/Behaviour.h"

class SynergyController : public engine::Behaviour {
 public:
  enum class eTarget { E_OTHER = 0, E_ALL_CLASS = 1, E_DEFENDER = 2, E_ATTACKER = 3, E_SUPPORTER = 4 };
  enum class eActivateType { E_SPAWN = 0, E_DEATH = 1 };
  /// Percent-type values are percent points.
  enum class eAbilityType {
    E_HP_PERCENT = 0,
    E_ATK_PERCENT = 1,
    E_ALL_DEF_PERCENT = 2,
    E_ALL_DEF_CONST = 3,
    E_PHYSICAL_DEF_PERCENT = 4,
    E_PHYSCIAL_DEF_CONST = 5,
    E_MAGICAL_DEF_PERCENT = 6,
    E_MAGICAL_DEF_CONST = 7,
    E_ATK_SPEED = 8,
    E_CRI_DMG = 9,
    E_CRI_PROB = 10,
    E_MOVE_SPEED = 11,
    E_EVASION = 12,
    E_RECOVERY = 13,
    E_ATK_RANGE_CONST = 14,
    E_SUMMON_COST_DISCOUNT = 15,
    E_PURCHASE_COST_DISCOUNT = 16,
    E_INCREASE_POPULATION = 17,
    E_INCREASE_INCOME = 18,
    E_TOTAL = 19,
  };

  virtual void Init() {}
  virtual void Check_Synergy(int /*antCode*/, eActivateType /*type*/) {}
  /// The ability summed over the synergies active for the target; 0 while no synergy is active.
  virtual float Get_Synergy_Ability(eTarget /*target*/, eAbilityType /*ability*/, bool /*isTimes*/) const {
    return 0.0f;
  }
};
