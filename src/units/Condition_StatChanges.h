// Conditions that move one of the unit's current stats and move it back when they end: by a percent of
// the initial value, by the ability itself, or (the guards) by the ignore-ability when one is given.
#pragma once

#include "units/Condition.h"

class Condition_StatShift : public Condition {
 public:
  enum class eStat { E_PHYSICAL_DEFENCE, E_MAGICAL_DEFENCE, E_MOVE_SPEED, E_ATTACK_SPEED, E_ATTACK, E_DAMAGE_INCREASE };
  enum class eAmount { E_PERCENT_OF_INITIAL, E_ABILITY, E_IGNORE_OR_PERCENT };

  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  Condition_StatShift(eStat stat, float sign, eAmount amount) : m_eStat(stat), m_fSign(sign), m_eAmount(amount) {}
  void Undo() override;
  /// The ability's percent of the unit's initial value of the stat.
  float Percent_Of_Initial(eStat stat) const;
  static void Shift(AI_Base& ai, eStat stat, float delta);

 private:
  eStat m_eStat;
  float m_fSign;  // +1 raises the stat, -1 lowers it
  eAmount m_eAmount;
};

class Condition_Corrosion : public Condition_StatShift {
 public:
  Condition_Corrosion() : Condition_StatShift(eStat::E_PHYSICAL_DEFENCE, -1, eAmount::E_PERCENT_OF_INITIAL) {}
};

class Condition_Curse : public Condition_StatShift {
 public:
  Condition_Curse() : Condition_StatShift(eStat::E_MAGICAL_DEFENCE, -1, eAmount::E_PERCENT_OF_INITIAL) {}
};

class Condition_Slow : public Condition_StatShift {
 public:
  Condition_Slow() : Condition_StatShift(eStat::E_MOVE_SPEED, -1, eAmount::E_PERCENT_OF_INITIAL) {}
};

class Condition_AttackSpeedUp : public Condition_StatShift {
 public:
  Condition_AttackSpeedUp() : Condition_StatShift(eStat::E_ATTACK_SPEED, 1, eAmount::E_PERCENT_OF_INITIAL) {}
};

class Condition_ElectricShock : public Condition_StatShift {
 public:
  Condition_ElectricShock() : Condition_StatShift(eStat::E_DAMAGE_INCREASE, 1, eAmount::E_ABILITY) {}
};

class Condition_Exhaustion : public Condition_StatShift {
 public:
  Condition_Exhaustion() : Condition_StatShift(eStat::E_ATTACK_SPEED, -1, eAmount::E_PERCENT_OF_INITIAL) {}
};

class Condition_Rage : public Condition_StatShift {
 public:
  Condition_Rage() : Condition_StatShift(eStat::E_ATTACK, 1, eAmount::E_PERCENT_OF_INITIAL) {}
};

class Condition_IronBody : public Condition_StatShift {
 public:
  Condition_IronBody() : Condition_StatShift(eStat::E_PHYSICAL_DEFENCE, 1, eAmount::E_IGNORE_OR_PERCENT) {}
};

class Condition_MagicGuard : public Condition_StatShift {
 public:
  Condition_MagicGuard() : Condition_StatShift(eStat::E_MAGICAL_DEFENCE, 1, eAmount::E_IGNORE_OR_PERCENT) {}
};

/// Lowers the damage the unit takes, with its effect.
class Condition_Protect : public Condition_StatShift {
 public:
  Condition_Protect() : Condition_StatShift(eStat::E_DAMAGE_INCREASE, -1, eAmount::E_ABILITY) {}
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Undo() override;
};

/// Lowers both defences by the same percent of their initial values.
class Condition_Destroy : public Condition_StatShift {
 public:
  Condition_Destroy() : Condition_StatShift(eStat::E_PHYSICAL_DEFENCE, -1, eAmount::E_PERCENT_OF_INITIAL) {}
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Undo() override;
  float m_fBuffDubuff_2 = 0;  // the magical amount
};

/// Sets both current defences to the ability and restores the values they had.
class Condition_Smash : public Condition {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Undo() override;
  float m_fBuffDubuff_2 = 0;  // the magical defence it had
};
