/*
 * Lets defenders react to the hits they take, each at a different point of the damage path.
 * Ant_1000 and Ant_1001 let the base class settle the hit and then reflect or count it, Ant_1002
 * reacts before defence is applied, and Ant_1003 reacts once it has survived. The counters do not
 * strike at once: they set the active-skill flag, and Choose_Skill and Skill carry out the blow
 * later.
 */
#include "units/ants/Ant_1000_1003.h"

#include "core/services/EffectManager.h"
#include "engine/Object.h"
#include "engine/Random.h"

// ---------------- Ant_1000 ----------------

bool Ant_1000::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  const bool landed = Ant_Skill::Damage(attacker, attackInfo, addAttackInfo);
  // Only E_AD hits are reflected; E_TOTAL is not. The result returned is that of the hit taken,
  // whatever the reflection does.
  if (!landed || m_isDie || attackInfo.m_eAttackType != eAttackType::E_AD) return landed;
  if (!Reflect_Damage(attacker, attackInfo, A(1))) return landed;
  if (EffectManager* effects = EffectManager::Instance()) {
    const engine::Vec3 at = Get_Center_Pos();
    effects->Spawn_Effect(EffectManager::eEffectType::REFLECT, at.x, at.y, Get_SortOrder(), true, gameObject(),
                          gameObject()->localScale.y - 0.6f, false, false, 0);
  }
  return landed;
}

// ---------------- Ant_1001 ----------------

bool Ant_1001::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  const bool landed = Ant_Skill::Damage(attacker, attackInfo, addAttackInfo);
  if (m_isDie || m_isActive_Skill || !attacker || attacker->Get_Class() == eClassType::E_SUPPORT) return landed;
  // With A0 = 5 the fifth counted hit arms the blow and the count restarts. Hits taken while it is
  // armed do not count.
  if (A(0) <= static_cast<float>(++m_nSkillCount)) {
    m_nSkillCount = 0;
    m_isActive_Skill = true;
  }
  return landed;
}

// Without a living target the flag stays set, so the blow waits for the next one.
bool Ant_1001::Choose_Skill() { return m_isActive_Skill && Target_Alive(); }

void Ant_1001::Skill() {
  if (!Target_Alive()) return;
  AttackInfo& hit = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, A(1), eAttackType::E_AD);
  if (m_TargetAI->Damage(this, hit, nullptr)) Give(m_TargetAI, eBuffDebuff::Faint, A(2), 0);
}

// ---------------- Ant_1002 ----------------

void Ant_1002::Damage_BeforeDefence(AI_Base* attacker, const AttackInfo& /*hit*/) {
  // An attacker facing the same way as the ant is striking from behind and draws no counter.
  if (!attacker || attacker->Get_Direction() == m_eDirection) return;
  if (attacker->Get_AttackDistance() != eAttackDistance::E_NEAR) return;
  // With A0 = 30, rolls of 30 and below pass.
  if (A(0) < static_cast<float>(engine::Random::Range(1, 100))) return;
  m_skillTarget = attacker;
  m_isActive_Skill = true;
}

bool Ant_1002::Choose_Skill() {
  if (!m_isActive_Skill) return false;
  if (Is_Alive(m_skillTarget)) return true;
  // The attacker is gone, so the counter is disarmed rather than turned on another enemy.
  m_isActive_Skill = false;
  m_skillTarget = nullptr;
  return false;
}

void Ant_1002::Skill() {
  AI_Base* target = m_skillTarget;
  // Cleared before the blow, so no pointer to an old attacker is left behind.
  m_skillTarget = nullptr;
  if (!Is_Alive(target)) return;
  if (Hit_With_Critical(target, eAttackType::E_AP, Get_Curr_Defense(eDefenseType::E_MAGICAL) * A(1) * 0.01f))
    Give(target, eBuffDebuff::Knock_Back, 0, 0);
}

// ---------------- Ant_1003 ----------------

void Ant_1003::Damage_Survived(AI_Base* /*attacker*/, const AttackInfo& hit) {
  if (hit.m_eAttackType != eAttackType::E_AP || !Roll_Chance(A(0))) return;
  // A hit of 200 with A1 = 10 heals 20.
  Give(this, eBuffDebuff::Heal, 0, 0, A(1) * 0.01f * hit.m_fDmg);
}
