/*
 * Arms, lands and disarms the skills of three defenders through the shared Ant_Skill helpers.
 */
#include "units/ants/Ant_1100_1102.h"

// ---------------- Ant_1100 ----------------

void Ant_1100::Skill() { Heal_Around(kHealRadius, A(1), false); }

// ---------------- Ant_1101 ----------------

bool Ant_1101::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  const bool landed = Ant_Skill::Damage(attacker, attackInfo, addAttackInfo);
  // Rolled after the base has taken the hit, so a killing hit arms nothing; whether the hit landed
  // does not matter.
  if (!m_isDie && !m_isActive_Skill && Roll_Chance(A(0))) m_isActive_Skill = true;
  return landed;
}

void Ant_1101::Skill() { Arm_Splash(Calc_AttackPoint(E_NONE, 0, 0, A(1), eAttackType::E_AD)); }

void Ant_1101::Skill_End() { Release_Splash(); }

void Ant_1101::Release_Event() { Release_Splash(); }

// ---------------- Ant_1102 ----------------

void Ant_1102::Skill() {
  if (!Target_Alive()) return;
  // Blindness is given only when Attack returns true.
  if (Attack(E_ENABLE_CRITICAL, 0, 0, nullptr, A(1), eAttackType::E_AP))
    Give(m_TargetAI, eBuffDebuff::Blindness, kBlindnessTime, 0);
}
