// Conditions that act once at their start and undo nothing: a heal, and a push back. Their presence
// only matters for replacement (a second heal replaces the first); pushes stack.
#pragma once

#include "units/Condition.h"

class Condition_Heal : public Condition {
 public:
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;
};

class Condition_Knock_Back : public Condition {
 public:
  /// World units a push moves the unit against its direction, and the seconds it takes.
  static constexpr float kDistance = 1;
  static constexpr float kPushTime = 0.3f;
  void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) override;

 private:
  static float Pushed_X(const AI_Base& ai);
};
