/*
 * Turns HP, shot counts and animation events into the effects of three fighters. Ant_200 strikes
 * in Skill and heals at a separate event. Ant_201 counts its shots from one Skill_End to the next.
 * Ant_202 shifts its attack and attack speed whenever its whole HP percentage changes.
 */
#include "units/ants/Ant_200_202.h"

#include <cmath>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/SkeletonData.h"
#include "units/ProjectileManager.h"

// ---------------- Ant_200 ----------------

void Ant_200::Skill() {
  if (!m_TargetAI) return;
  // A dead target adds no share, leaving the ant's attack alone; with 1000 initial HP, A1 at 5 and
  // attack 60 the blow is 110.
  const float share = Target_Alive() ? m_TargetAI->Get_Init_Hp() * A(1) * 0.01f : 0.0f;
  Hit_With_Critical(m_TargetAI, eAttackType::E_TOTAL, share + Own_Atk());
}

void Ant_200::SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Ant_ChanceSkill::SkillEvent(entry, e);
  if (e.name == "Skill_1") Heal_Around(kHealRadius, A(2), true);
}

// ---------------- Ant_201 ----------------

void Ant_201::Skill() {
  // Only the third shot matches; a fourth before Skill_End would be ordinary.
  const bool strong = ++m_nSkillCount == kStrongShot;
  const eBuffDebuff condition = strong ? eBuffDebuff::Stealth : eBuffDebuff::None;
  Attack_Long_Distance(E_NONE, static_cast<int>(ProjectileManager::eProjectileOption::E_NONE), 0, 0,
                       strong ? A(1) : 100, 1, nullptr, static_cast<int>(condition), strong ? kStealthTime : 0, 0, 0,
                       -1, Get_ProjectileResourceCode(), -1, static_cast<int>(Skill_Base::eSkill::NONE), 0, 0);
}

void Ant_201::Skill_End() { m_nSkillCount = 0; }

// ---------------- Ant_202 ----------------

void Ant_202::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                   engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nloseHpPercent = 100;
}

void Ant_202::Add_Hp_Event_Func() {
  Ant_Skill::Add_Hp_Event_Func();
  if (m_isDie) return;
  Log_Stats("이전");
  // Rounded down: 149 of 200 HP is 74.
  const int percent = static_cast<int>(std::floor(m_fCurr_Hp / m_fInit_Hp * 100));
  if (percent != m_nloseHpPercent) {
    const float points = static_cast<float>(std::abs(percent - m_nloseHpPercent));
    const float sign = percent < m_nloseHpPercent ? 1.0f : -1.0f;
    // From 100 to 74, with A0 at 2 and initial attack 50, adds 26; healing to 80 takes 6 back.
    // Working from the initial value keeps the steps from compounding.
    Set_Curr_Atk(Get_Curr_Atk() + Get_Init_Atk() * A(0) * 0.01f * sign * points);
    Set_Curr_AtkSpd(Get_Curr_AtkSpd() + Get_Init_AtkSpd() * A(1) * 0.01f * sign * points);
    m_nloseHpPercent = percent;
  }
  Log_Stats("이후");
}

void Ant_202::Log_Stats(const char* when) const {
  engine::Log::Debug("미노타우르스 스킬\n{0} 공격력 : {1}\n{0} 공격속도 : {2}", when, Get_Curr_Atk(), Get_Curr_AtkSpd());
}
