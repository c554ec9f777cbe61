// Conditions that act once a battle second while they last: poison and burn hurt with true damage that
// credits nobody, recycling heals.
#pragma once

#include "units/Condition.h"

class Condition_Repeating : public Condition {
 public:
  /// Adds the frame's battle time to the tick timer; at 1 second the timer restarts at 0 and the
  /// condition acts; then the duration counts down.
  void Tick_Time() override;

 protected:
  virtual void Apply_Tick() = 0;
  float m_fTick = 0;  // battle seconds since the last tick
};

class Condition_Poison : public Condition_Repeating {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Apply_Tick() override;
  void Undo() override { Release_Effect(); }
};

class Condition_Burn : public Condition_Repeating {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 protected:
  void Apply_Tick() override;
  void Undo() override { Release_Effect(); }
};

class Condition_Recycling : public Condition_Repeating {
 protected:
  void Apply_Tick() override;
};
