/*
 * Carries the shared life of a pooled effect: Init stores the request, places the object and
 * activates it, and Release deactivates it and marks it free for the next Init. Derived effects
 * can wait on Co_AnimationEnd to tie their end to the animation. The attack records are held as
 * pointers, so they must stay alive while the effect uses them.
 */
#include "units/Skill_Base.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "units/AI_Base.h"

const char* Skill_Base::Name(eSkill skill) {
  switch (skill) {
    case eSkill::ICE_DRILL: return "ICE_DRILL";
    case eSkill::ICEBERG: return "ICEBERG";
    case eSkill::EXPLOSION: return "EXPLOSION";
    case eSkill::EXPLOSION_2: return "EXPLOSION_2";
    case eSkill::POLLUTION: return "POLLUTION";
    case eSkill::HOLYLIGHT: return "HOLYLIGHT";
    case eSkill::NONE: break;
  }
  // Create takes the empty name as a kind without a template.
  return "";
}

void Skill_Base::Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo,
                      AttackInfo* addAttackInfo, float fSkillDuration, float fSkillAbility,
                      ConditionManager::eBuffDebuff eBuffDebuff, float fBuffDebuffDuration, float fBuffDebuffAbility) {
  m_userAI = userAI;
  m_nTargetLayer = nTargetLayer;
  m_attackInfo = attackInfo;
  m_addAttackInfo = addAttackInfo;
  m_fDuration = fSkillDuration;
  m_fAbility = fSkillAbility;
  m_eBuffDebuff = eBuffDebuff;
  m_fBuffDuration = fBuffDebuffDuration;
  m_fBuffAbility = fBuffDebuffAbility;
  if (enemyAI) {
    const engine::Vec3 at = enemyAI->Get_Bottom_Pos();
    // Only x and y follow the unit; the object keeps its own z.
    gameObject()->setPosition({at.x, at.y, gameObject()->position().z});
  }
  // Marked busy before activation, so whatever activation triggers finds the new arguments and a
  // busy effect.
  m_isPool = false;
  gameObject()->SetActive(true);
}

void Skill_Base::Release() {
  m_isPool = true;
  gameObject()->SetActive(false);
}

engine::Animator* Skill_Base::Find_Animator() {
  if (!m_animator) m_animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  return m_animator;
}

engine::Routine Skill_Base::Co_AnimationEnd() {
  engine::Animator* animator = Find_Animator();
  // An animator playing nothing (its controller missing) ends the effect at once rather than never.
  while (animator) {
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.name.empty() || state.normalizedTime >= 1) break;
    co_await engine::NextFrame();
  }
}

Skill_Base* SkillAccessor::Get_Skill() const {
  // A skill assigned by hand wins over the search.
  return m_skill ? m_skill : gameObject()->GetComponentInChildren<Skill_Base>(true);
}
