// Conditions that put the unit in a state while they last: fainted, invincible, blind or stealthy.
#pragma once

#include "units/AI_Base.h"
#include "units/Condition.h"

/// Stops the unit; when it ends the unit takes up again what it was doing.
class Condition_Faint : public Condition {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Undo() override;
  AI_Base::eStatus m_ePrevStatus = AI_Base::eStatus::E_NONE;
};

/// Damage through the modifiers becomes a miss; true damage still applies.
class Condition_Invincibility : public Condition {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Undo() override;
};

/// Half of the unit's hits lose their damage.
class Condition_Blindness : public Condition {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Undo() override;
};

/// The evasion becomes the ignore-ability and the unit shows half transparent.
class Condition_Stealth : public Condition {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Undo() override;
};
