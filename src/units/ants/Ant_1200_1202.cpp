/*
 * Turns HP changes, hits taken and skills into self-healing, extra defence, a shield and a
 * damaging area. Ant_1200 works from its event hooks and remembers in one flag whether the defence
 * bonus is on. Ant_1201 arms its skill in Damage and spends it in Skill. Ant_1202 starts and stops
 * an area component held by a child object.
 */
#include "units/ants/Ant_1200_1202.h"

#include "engine/LogOnce.h"
#include "engine/Object.h"

// ---------------- Ant_1200 ----------------

void Ant_1200::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  // A flag left true by an earlier life would make the first drop to half HP look already handled.
  m_isArmorUp = false;
}

void Ant_1200::Near_AttackEvent(bool /*isLanded*/) {
  if (m_fCurr_Hp < m_fInit_Hp) Give(this, eBuffDebuff::Heal, 0, A(0));
}

void Ant_1200::Add_Hp_Event_Func() {
  Ant_Skill::Add_Hp_Event_Func();
  const bool low = Get_Curr_Hp_ForPersent() <= 0.5f;
  // Acts only when the half mark is crossed, so repeated hits below it never stack the bonus;
  // exactly 0.5 counts as low.
  if (low == m_isArmorUp) return;
  const float change = low ? A(1) : -A(1);
  for (auto type : {eDefenseType::E_PHYSICAL, eDefenseType::E_MAGICAL})
    Set_Curr_Defense(type, Get_Curr_Defense(type) + change);
  m_isArmorUp = low;
}

// ---------------- Ant_1201 ----------------

bool Ant_1201::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  const bool landed = Ant_Skill::Damage(attacker, attackInfo, addAttackInfo);
  if (!m_isDie && !m_isActive_Skill && Roll_Chance(A(0))) m_isActive_Skill = true;
  return landed;
}

void Ant_1201::Skill() { Give(this, eBuffDebuff::Protect, kProtectTime, A(1), 0, gameObject()->localScale.y); }

// ---------------- Ant_1202 ----------------

Ant_1202_Skill* Ant_1202::Get_Area() const {
  // A failed lookup is not remembered and runs again at the next call.
  if (!m_ant_1202_skill) m_ant_1202_skill = gameObject()->GetComponentInChildren<Ant_1202_Skill>(true);
  return m_ant_1202_skill;
}

void Ant_1202::Skill() {
  Ant_1202_Skill* area = Get_Area();
  if (!area) {
    engine::LogOnce::Warning("ant {0} has no skill area in its template", m_nCode);
    return;
  }
  area->Init(this, Target_Layer(), A(1), A(2));
}

void Ant_1202::Skill_End() {
  if (Ant_1202_Skill* area = Get_Area()) area->Release();
}

void Ant_1202::Release(AI_Base* killer) {
  // The area is stopped before the base release, for a death that comes mid-skill.
  if (Ant_1202_Skill* area = Get_Area()) area->Release();
  Ant_ChanceSkill::Release(killer);
}
