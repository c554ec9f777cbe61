/*
 * Runs two chance-triggered area attacks, one through a timed trigger on a child object and one
 * through the ant's own splash. Skill takes a damage record from Calc_AttackPoint and arms the
 * area with it. Skill_End and Release both close the area again, so it does not outlast the skill
 * or the ant.
 */
#include "units/ants/Ant_300_301.h"

#include "engine/LogOnce.h"
#include "engine/Object.h"
#include "engine/SkeletonData.h"

// ---------------- Ant_300 ----------------

Ant_300_Skill* Ant_300::Get_Area() const {
  if (!m_ant_300_Skill) m_ant_300_Skill = gameObject()->GetComponentInChildren<Ant_300_Skill>(true);
  return m_ant_300_Skill;
}

void Ant_300::Skill() {
  Ant_300_Skill* area = Get_Area();
  if (!area) {
    engine::LogOnce::Warning("ant {0} has no skill area in its template", m_nCode);
    return;
  }
  AttackInfo& record = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, A(1), eAttackType::E_TOTAL);
  area->Init(this, Target_Layer(), record, A(2), A(3));
}

void Ant_300::Skill_End() {
  Ant_ChanceSkill::Skill_End();
  if (Ant_300_Skill* area = Get_Area()) area->Release();
}

void Ant_300::Release(AI_Base* killer) {
  // The area is closed before the base release runs, while the ant it calls its owner is still set
  // up.
  if (Ant_300_Skill* area = Get_Area()) area->Release();
  Ant_ChanceSkill::Release(killer);
}

// ---------------- Ant_301 ----------------

void Ant_301::Arm(float utilization) {
  Arm_Splash(Calc_AttackPoint(E_NONE, 0, 0, utilization, eAttackType::E_TOTAL));
}

void Ant_301::Skill() { Arm(A(1)); }

void Ant_301::SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Ant_ChanceSkill::SkillEvent(entry, e);
  if (e.name != "Skill_1") return;
  // The A1 blow is closed before the A2 blow is armed, as both use the same splash.
  Release_Splash();
  Arm(A(2));
}

void Ant_301::Skill_End() { Release_Splash(); }

void Ant_301::Release(AI_Base* killer) {
  Release_Splash();
  Ant_ChanceSkill::Release(killer);
}
