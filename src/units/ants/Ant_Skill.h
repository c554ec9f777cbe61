// The skill pattern every numbered ant shares: its abilities A0 to A3 for its star, the chance and
// critical rolls, hits with the ant's own record, conditions on the unit hit, the ant's area hit and
// heals around it. Ant_ChanceSkill adds the most common trigger: a chance roll each time a target is found.
#pragma once

#include "units/Ant_AI.h"
#include "units/AttackInfo.h"
#include "units/ConditionManager.h"

class Ant_Skill : public Ant_AI {
 protected:
  using eBuffDebuff = ConditionManager::eBuffDebuff;

  /// Ability k for the ant's star (A0 is 0).
  float A(int k) const { return Get_SkillAbility(k); }
  /// A real roll of [1, 100] at most the chance (a percentage).
  static bool Roll_Chance(float chance);
  /// The critical roll of a skill that fills a record itself: an integer of [1, 99] at most the current
  /// critical chance raises the damage by the critical damage; the options that result.
  AttackInfo::eOption Roll_Critical(float& damage) const;
  /// The ant's current attack of its own type.
  float Own_Atk() const { return Get_Curr_Atk(); }
  bool Is_Alive(const AI_Base* unit) const { return unit && !unit->Get_IsDie(); }
  bool Target_Alive() const { return Is_Alive(m_TargetAI); }
  /// Fills the ant's own record and hits the unit with it, no extra; whether it landed.
  bool Hit_With_Record(AI_Base* unit, eAttackType type, float damage, AttackInfo::eOption option);
  /// As Hit_With_Record, after the critical roll on the damage.
  bool Hit_With_Critical(AI_Base* unit, eAttackType type, float damage);
  /// A condition on a unit through the one entry point of hit conditions.
  static void Give(AI_Base* unit, eBuffDebuff type, float duration, float ability, float ignoreAbility = 0,
                   float effectScale = 0);
  /// The layer the skill aims at: the target's, else "ENEMY".
  int Target_Layer() const;
  /// Arms the ant's area hit with the record on the target's layer; no extra, no duplicate unit.
  void Arm_Splash(AttackInfo& record, eBuffDebuff type = eBuffDebuff::None, float duration = 0, float ability = 0);
  void Release_Splash();
  /// Heal (duration 0) on every live unit of the layer "ANT" within the radius, the castle and barriers
  /// excepted; the ant itself only when asked.
  void Heal_Around(float radius, float ability, bool includeSelf);
};

class Ant_ChanceSkill : public Ant_Skill {
 protected:
  /// A chance roll at A0 turns the skill on; a failed roll leaves it as it was.
  bool Choose_Skill() override;
};
