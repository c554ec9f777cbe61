// The kinds of buffs and debuffs a unit can carry, and which of them stack. The conditions layer adds
// the entry point that applies them.
#pragma once

class ConditionManager {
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
  /// Only pushes stack; every other kind is held once per unit.
  static bool Get_IsDontDuplicate(eBuffDebuff type) { return type == eBuffDebuff::Knock_Back; }
};
