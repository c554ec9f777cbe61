// The one entry point through which buffs and debuffs reach a unit: the kinds of condition, which of
// them stack, and applying one. A condition's class comes from a fixed table by its kind, never from a
// name read from data.
#pragma once

#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class AI_Base;
class Condition;

class ConditionManager : public engine::Behaviour, public engine::SceneSingleton<ConditionManager> {
 public:
  enum class eBuffDebuff {
    None = 0,
    Corrosion,
    Knock_Back,
    Curse,
    Slow,
    Heal,
    AttackSpeedUp,
    Faint,
    Invincibility,
    Blindness,
    Stealth,
    ElectricShock,
    Smash,
    Exhaustion,
    Poison,
    Rage,
    IronBody,
    MagicGuard,
    Protect,
    Burn,
    Recycling,
    Destroy
  };
  static constexpr int kTypeCount = static_cast<int>(eBuffDebuff::Destroy) + 1;

  /// Applies a condition to the unit; nothing for a missing or dead unit, the kind None, a kind outside
  /// the table, or a unit that refuses the kind. An effect scale of 0 or less keeps the kind's default.
  static void Add_Buff_Debuff(AI_Base* unit, eBuffDebuff type, float duration, float ability,
                              float ignoreAbility = 0, float effectScale = 0);
  /// Only pushes stack; every other kind is held once per unit.
  static bool Get_IsDontDuplicate(eBuffDebuff type) { return type == eBuffDebuff::Knock_Back; }
  /// Drops the condition from the unit's list without undoing it.
  static void Remove_Buff_Debuff(AI_Base* unit, Condition* condition);
  /// The kind's name ("Slow"); "" for None and kinds outside the table.
  static std::string TypeName(eBuffDebuff type);
  /// A new condition of the kind's class, its kind set; nullptr for None and kinds outside the table.
  static std::shared_ptr<Condition> Create(eBuffDebuff type);
};
