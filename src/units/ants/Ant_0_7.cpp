/*
 * Implements melee ants whose trigger sets the active-skill flag and whose Skill then deals the
 * special blow; Ant_1 instead changes its normal attack. Triggers sit either in the melee event,
 * which counts or rolls, or in Choose_Skill, which looks at the current target. The A(n) values
 * tune triggers and blows, and those used as percentages are scaled by 0.01 or passed as
 * utilization.
 */
#include "units/ants/Ant_0_7.h"

namespace {

constexpr float kStrikeConditionTime = 4;
constexpr float kSureCritical = 100;

}  // namespace

// ---------------- Ant_0 ----------------

void Ant_0::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                 engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAttackCount = 0;
}

void Ant_0::Near_AttackEvent(bool /*isLanded*/) {
  if (m_isActive_Skill) return;
  // With A0 = 3 the third swing arms the skill, landed or not. Swings made while it is armed are
  // not counted. The comparison is exact, so A0 has to be a whole number from 1 up.
  if (static_cast<float>(++m_nAttackCount) != A(0)) return;
  m_isActive_Skill = true;
  m_nAttackCount = 0;
}

void Ant_0::Skill() {
  const float chance = m_fCurr_CriProb;
  // The critical chance is raised for this one attack and then put back, so later swings roll with
  // the usual value.
  m_fCurr_CriProb = kSureCritical;
  Attack(E_ENABLE_CRITICAL, 0, 0, nullptr, 100, eAttackType::E_TOTAL);
  m_fCurr_CriProb = chance;
}

// ---------------- Ant_1 ----------------

bool Ant_1::Attack(int attackOption, float fixedDmg, float addDmg, AttackInfo* /*addAttackInfo*/, float utilization,
                   eAttackType attackType) {
  if (!m_TargetAI) return false;
  // The extra hit is created once and refilled on each attack; the ant owns it and Damage receives
  // a plain pointer. An extra hit passed in by the caller is not used.
  if (!m_addAttackOption) m_addAttackOption = std::make_unique<AttackInfo>();
  m_addAttackOption->Init(eAttackType::E_AP, A(0), AttackInfo::E_IGNORE_DEFENSE);
  AttackInfo& hit = Calc_AttackPoint(attackOption, fixedDmg, addDmg, utilization, attackType);
  return m_TargetAI->Damage(this, hit, m_addAttackOption.get());
}

// ---------------- Ant_2 ----------------

bool Ant_2::Choose_Skill() {
  if (m_TargetAI && m_TargetAI->Get_Class() == eClassType::E_DEFENDER) m_isActive_Skill = true;
  return m_isActive_Skill;
}

void Ant_2::Skill() {
  if (!m_TargetAI) return;
  // The bonus comes on top of the full attack: with 200 attack and A0 = 50, 100 is added.
  AttackInfo& hit = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, Own_Atk() * A(0) * 0.01f, 100, eAttackType::E_TOTAL);
  m_TargetAI->Damage(this, hit, nullptr);
}

// ---------------- Ant_3 and Ant_7 ----------------

void Ant_StrikeCondition::Near_AttackEvent(bool /*isLanded*/) {
  if (Roll_Chance(A(0))) m_isActive_Skill = true;
}

void Ant_StrikeCondition::Skill() {
  if (!Target_Alive()) return;
  // The condition is given only if the strike reports success.
  if (Hit_With_Critical(m_TargetAI, m_eStrikeType, Own_Atk() * A(1) * 0.01f))
    Give(m_TargetAI, m_eCondition, kStrikeConditionTime, A(2));
}

// ---------------- Ant_4 ----------------

// current / initial <= A0 %, compared without the division so that a target at exactly A0 % qualifies.
bool Ant_4::Choose_Skill() {
  // With A0 = 30 and 200 initial HP, 60 HP qualifies (6000 <= 6000) and 61 does not (6100).
  if (m_TargetAI && m_TargetAI->Get_Curr_Hp() * 100 <= A(0) * m_TargetAI->Get_Init_Hp()) m_isActive_Skill = true;
  return m_isActive_Skill;
}

void Ant_4::Skill() { Attack(E_ENABLE_CRITICAL, 0, Own_Atk() * A(1) * 0.01f, nullptr, 100, eAttackType::E_TOTAL); }

// ---------------- Ant_5 ----------------

void Ant_5::Skill() {
  // A1 goes in as the utilization, so it replaces the usual 100 instead of adding to it.
  if (Attack(E_ENABLE_CRITICAL, 0, 0, nullptr, A(1), eAttackType::E_TOTAL)) Give(m_TargetAI, eBuffDebuff::Knock_Back, 0, 0);
}

// ---------------- Ant_6 ----------------

bool Ant_6::Choose_Skill() {
  if (m_TargetAI && (m_TargetAI->Get_Class() == eClassType::E_BOSS || m_TargetAI->Get_IsGiant()))
    m_isActive_Skill = true;
  return m_isActive_Skill;
}

void Ant_6::Skill() { Attack(E_ENABLE_CRITICAL, 0, Own_Atk() * A(0) * 0.01f, nullptr, 100, eAttackType::E_TOTAL); }
