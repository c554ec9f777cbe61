// The second defender family, codes 1100 to 1102: a healer of the ants around it, an area blow that
// answers the hits it takes, and a magic blow that blinds.
#pragma once

#include "units/ants/Ant_Skill.h"

/// By chance, heals every other ant within 3 by A1 %.
class Ant_1100 : public Ant_ChanceSkill {
 public:
  static constexpr float kHealRadius = 3;

  void Skill() override;
};

/// A hit taken may arm a physical area blow of A1 % until the skill ends.
class Ant_1101 : public Ant_Skill {
 public:
  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;
  void Skill() override;
  void Skill_End() override;
  void Release_Event() override;
};

/// By chance, a magic blow of A1 % that blinds the target for 4 seconds.
class Ant_1102 : public Ant_ChanceSkill {
 public:
  static constexpr float kBlindnessTime = 4;

  void Skill() override;
};
