/*
 * Drives conditions that act again and again while they last. Tick_Time gathers battle time and
 * calls the kind's Apply_Tick, then lets the base count the duration down.
 */
#include "units/Condition_Repeating.h"

#include "units/AI_Base.h"

void Condition_Repeating::Tick_Time() {
  if (Get_IsRemoved()) return;
  m_fTick += BattleDelta();
  if (m_fTick >= 1) {
    // Time beyond the second is dropped: 0.99 plus 0.03 acts once and restarts at 0, so a long
    // frame never acts twice.
    m_fTick = 0;
    Apply_Tick();  // may kill the unit, which removes every condition, this one too
  }
  Condition::Tick_Time();
}

// ---------------- Poison ----------------

void Condition_Poison::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  Show_Effect(EffectManager::eEffectType::POISON, ai->Get_Top_Pos(),
              Effect_Scale(effectScale, Unit_VerticalScale() * 0.5f), true, duration);
}

// The ability is a percent of initial HP: 2 on a unit with 500 takes 10 a tick.
void Condition_Poison::Apply_Tick() { m_ai->Add_Hp_TrueDamage(nullptr, -(m_ai->Get_Init_Hp() * m_fAbility * 0.01f)); }

// ---------------- Burn ----------------

void Condition_Burn::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  Show_Effect(EffectManager::eEffectType::BURN, ai->Get_Top_Pos(),
              Effect_Scale(effectScale, Unit_VerticalScale() * 0.35f), true, duration);
}

// Here the ability is the damage itself, whatever the unit's HP.
void Condition_Burn::Apply_Tick() { m_ai->Add_Hp_TrueDamage(nullptr, -m_fAbility); }

// ---------------- Recycling ----------------

void Condition_Recycling::Apply_Tick() {
  m_ai->Add_Hp(m_ai->Get_Heal_Hp(m_fAbility), false, AI_Base::eAttackType::E_AD);
}
