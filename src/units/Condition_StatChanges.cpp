/*
 * Changes a unit's current stats in Use and puts them back in Undo. The shared shift works out an
 * amount once, stores it and adds it with the kind's sign; the undo adds the same amount with the
 * opposite sign. Smash is the exception: it overwrites both defences and keeps the old values.
 */
#include "units/Condition_StatChanges.h"

#include "units/AI_Base.h"

namespace {

using eStat = Condition_StatShift::eStat;
using eDefense = AI_Base::eDefenseType;

// Reads the base that percents are taken from, so other conditions' changes to the current value
// don't alter the amount.
float Initial(const AI_Base& ai, eStat stat) {
  switch (stat) {
    case eStat::E_PHYSICAL_DEFENCE: return ai.Get_Init_Defence(eDefense::E_PHYSICAL);
    case eStat::E_MAGICAL_DEFENCE: return ai.Get_Init_Defence(eDefense::E_MAGICAL);
    case eStat::E_MOVE_SPEED: return ai.Get_Init_MoveSpd();
    case eStat::E_ATTACK_SPEED: return ai.Get_Init_AtkSpd();
    case eStat::E_ATTACK: return ai.Get_Init_Atk();
    case eStat::E_DAMAGE_INCREASE: return 0;  // a current value only
  }
  return 0;
}

}  // namespace

void Condition_StatShift::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  switch (m_eAmount) {
    case eAmount::E_PERCENT_OF_INITIAL: m_fBuffDebuff = Percent_Of_Initial(m_eStat); break;
    case eAmount::E_ABILITY: m_fBuffDebuff = ability; break;
    case eAmount::E_IGNORE_OR_PERCENT:
      // An ignore-ability above 0 is used as a flat amount; 0 or less falls back to the percent.
      m_fBuffDebuff = ignoreAbility > 0 ? ignoreAbility : Percent_Of_Initial(m_eStat);
      break;
  }
  // Corrosion with ability 25 on an initial physical defence of 40 stores 10 and shifts the
  // current defence by -10.
  Shift(*ai, m_eStat, m_fSign * m_fBuffDebuff);
}

// Uses the stored amount instead of working it out again, so the undo still matches if the initial
// value changed meanwhile.
void Condition_StatShift::Undo() { Shift(*m_ai, m_eStat, -m_fSign * m_fBuffDebuff); }

float Condition_StatShift::Percent_Of_Initial(eStat stat) const { return Initial(*m_ai, stat) * m_fAbility * 0.01f; }

// Adds to the current value without a limit of its own, so overlapping shifts can end in any order
// and still cancel out.
void Condition_StatShift::Shift(AI_Base& ai, eStat stat, float delta) {
  switch (stat) {
    case eStat::E_PHYSICAL_DEFENCE:
      ai.Set_Curr_Defense(eDefense::E_PHYSICAL, ai.Get_Curr_Defense(eDefense::E_PHYSICAL) + delta);
      break;
    case eStat::E_MAGICAL_DEFENCE:
      ai.Set_Curr_Defense(eDefense::E_MAGICAL, ai.Get_Curr_Defense(eDefense::E_MAGICAL) + delta);
      break;
    case eStat::E_MOVE_SPEED: ai.Set_Curr_MoveSpd(ai.Get_Curr_MoveSpd() + delta); break;
    case eStat::E_ATTACK_SPEED: ai.Set_Curr_AtkSpd(ai.Get_Curr_AtkSpd() + delta); break;
    case eStat::E_ATTACK: ai.Set_Curr_Atk(ai.Get_Curr_Atk() + delta); break;
    case eStat::E_DAMAGE_INCREASE: ai.Set_Curr_DmgIncrease(ai.Get_Curr_DmgIncrease() + delta); break;
  }
}

// ---------------- Protect ----------------

void Condition_Protect::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition_StatShift::Use(ai, duration, ability, ignoreAbility, effectScale);
  Show_Effect(EffectManager::eEffectType::PROTECT, ai->Get_Center_Pos(),
              Effect_Scale(effectScale, Unit_VerticalScale() * 0.5f), true, duration);
}

void Condition_Protect::Undo() {
  // The override replaces the base undo, so the stat has to be moved back by this explicit call.
  Condition_StatShift::Undo();
  Release_Effect();
}

// ---------------- Destroy ----------------

void Condition_Destroy::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition_StatShift::Use(ai, duration, ability, ignoreAbility, effectScale);
  // The base call has already used m_fBuffDebuff for the physical amount, so the magical one needs
  // its own field. With ability 50 and initial defences of 40 and 20, they drop by 20 and 10.
  m_fBuffDubuff_2 = Percent_Of_Initial(eStat::E_MAGICAL_DEFENCE);
  Shift(*ai, eStat::E_MAGICAL_DEFENCE, -m_fBuffDubuff_2);
}

void Condition_Destroy::Undo() {
  Condition_StatShift::Undo();
  Shift(*m_ai, eStat::E_MAGICAL_DEFENCE, m_fBuffDubuff_2);
}

// ---------------- Smash ----------------

void Condition_Smash::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  // Both values must be saved before the setters below overwrite them, as Undo has no other source
  // for them.
  m_fBuffDebuff = ai->Get_Curr_Defense(eDefense::E_PHYSICAL);
  m_fBuffDubuff_2 = ai->Get_Curr_Defense(eDefense::E_MAGICAL);
  ai->Set_Curr_Defense(eDefense::E_PHYSICAL, ability);
  ai->Set_Curr_Defense(eDefense::E_MAGICAL, ability);
}

void Condition_Smash::Undo() {
  m_ai->Set_Curr_Defense(eDefense::E_PHYSICAL, m_fBuffDebuff);
  m_ai->Set_Curr_Defense(eDefense::E_MAGICAL, m_fBuffDubuff_2);
}
