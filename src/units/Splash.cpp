/*
 * Turns a trigger collider into a timed area hit. Init stores the terms of the hit, enables the
 * collider and starts the lifetime wait; a unit entering then goes through OnTriggerEnter2D to
 * Hit, which rolls the critical, deals the damage and passes on the condition. The collider's
 * enabled flag is the armed state, and both the end of the wait and Release clear it through
 * Disarm.
 */
#include "units/Splash.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "physics/Collider2D.h"
#include "units/AI_Info.h"
#include "units/HitCondition.h"

void Splash::Awake() {
  if (!m_collider2D) m_collider2D = gameObject()->GetComponent<physics::Collider2D>();
  // Disarmed until its owner arms it.
  if (m_collider2D && !m_isLifeRunning) m_collider2D->setEnabled(false);
}

void Splash::Init(AI_Base* myAI, int nTargetLayer, AttackInfo* attackInfo, AttackInfo* addAttackInfo,
                  AI_Base* duplicateAI, float fDuplicateAIDmg, ConditionManager::eBuffDebuff eBuffDebuff,
                  float fBuffDebuffDuration, float fBuffDebuffAbility, float fBuffDebuffIgnoreAbility) {
  if (!m_collider2D) m_collider2D = gameObject()->GetComponent<physics::Collider2D>();
  m_myAI = myAI;
  m_nTargetLayer = nTargetLayer;
  m_attackInfo = attackInfo;
  m_addAttackInfo = addAttackInfo;
  m_duplicateAI = duplicateAI;
  m_fDuplicateAIDmg = fDuplicateAIDmg;
  m_eBuffDebuff = eBuffDebuff;
  m_fBuffDebuffDuration = fBuffDebuffDuration;
  m_fBuffDebuffAbility = fBuffDebuffAbility;
  m_fBuffDebuffIgnoreAbility = fBuffDebuffIgnoreAbility;
  if (attackInfo) {
    m_fOriginAtk = attackInfo->m_fDmg;
    m_eOriginOption = attackInfo->m_eOption;
    m_eOriginType = attackInfo->m_eAttackType;
  }
  if (m_collider2D) m_collider2D->setEnabled(true);
  if (!m_isLifeRunning) StartCoroutine(Co_LifeTime());
}

engine::Routine Splash::Co_LifeTime() {
  m_isLifeRunning = true;
  co_await engine::WaitSeconds(kLifeTime);
  Disarm();
}

void Splash::Release() {
  // A wait left running would disarm the next arming too early.
  StopAllCoroutines();
  Disarm();
}

void Splash::Disarm() {
  m_isLifeRunning = false;
  if (m_collider2D) m_collider2D->setEnabled(false);
}

bool Splash::Get_IsArmed() const { return m_collider2D && m_collider2D->enabled(); }

void Splash::OnTriggerEnter2D(physics::Collider2D& other) {
  if (!m_attackInfo || !Get_IsArmed() || other.layer() != m_nTargetLayer || other.isTrigger()) return;
  auto* info = other.gameObject()->GetComponent<AI_Info>();
  if (AI_Base* unit = info ? info->Get_AI() : nullptr) Hit(unit);
}

void Splash::Hit(AI_Base* unit) {
  AttackInfo* hit = m_attackInfo;
  // The record is shared by all hits and a critical changes it, so each unit starts from the
  // values saved in Init. With 100 damage and a critical bonus of 50, one unit takes 150 and the
  // next starts at 100 again.
  hit->m_fDmg = m_fOriginAtk;
  hit->m_eOption = m_eOriginOption;
  hit->m_eAttackType = m_eOriginType;
  if (m_myAI && m_myAI->Get_Curr_CriProb() >= static_cast<float>(engine::Random::Range(1, 100))) {
    hit->m_eOption = hit->m_eOption | AttackInfo::E_CRITICAL;
    hit->m_fDmg += hit->m_fDmg * m_myAI->Get_Curr_CriDmg() * 0.01f;
  }
  // The direct target gets exactly m_fDuplicateAIDmg, without the critical bonus but with the same
  // option flags. At 0 or less it gets neither damage nor condition.
  if (unit == m_duplicateAI) {
    if (m_fDuplicateAIDmg <= 0) return;
    m_duplicateHit.Init(hit->m_eAttackType, m_fDuplicateAIDmg, hit->m_eOption);
    hit = &m_duplicateHit;
  }
  if (unit->Damage(m_myAI, *hit, m_addAttackInfo)) BuffDeubuff(unit);
}

void Splash::BuffDeubuff(AI_Base* ai) {
  // The hit just dealt may have killed the unit, hence the check here.
  if (m_eBuffDebuff == ConditionManager::eBuffDebuff::None || !ai || ai->Get_IsDie()) return;
  HitCondition::Apply(ai, m_eBuffDebuff, m_fBuffDebuffDuration, m_fBuffDebuffAbility, m_fBuffDebuffIgnoreAbility, 0);
}
