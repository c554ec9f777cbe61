/*
 * Each condition here changes the unit's state in Use and takes the change back in Undo. Use runs
 * the base Condition::Use first and then works on the unit it was given, while Undo reaches the
 * unit through m_ai. What has to be restored is kept on the condition between the two calls: the
 * earlier status for a faint, the earlier evasion for stealth.
 */
#include "units/Condition_States.h"

// ---------------- Faint ----------------

void Condition_Faint::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  if (ai->Get_IsDie()) {
    Remove();
    return;
  }
  // Read before Init_Faint, so that Undo hands Release_Faint the status from before the faint.
  m_ePrevStatus = ai->Get_Status();
  ai->Init_Faint();
  // The effect is asked for twice the condition's duration, 6 for a faint of 3, and Undo releases
  // it.
  Show_Effect(EffectManager::eEffectType::FAINT, ai->Get_Top_Pos(), Effect_Scale(effectScale, Unit_VerticalScale() - 1),
              true, 2 * duration);
}

void Condition_Faint::Undo() {
  m_ai->Release_Faint(m_ePrevStatus);
  Release_Effect();
}

// ---------------- Invincibility ----------------

void Condition_Invincibility::Use(AI_Base* ai, float duration, float ability, float ignoreAbility,
                                  float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  ai->Set_IsInvincibility(true);
}

void Condition_Invincibility::Undo() { m_ai->Set_IsInvincibility(false); }

// ---------------- Blindness ----------------

void Condition_Blindness::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  ai->Set_IsBlindness(true);
  Show_Effect(EffectManager::eEffectType::BLINDNESS, ai->Get_Top_Pos(), Effect_Scale(effectScale, Unit_VerticalScale()),
              true, duration);
}

void Condition_Blindness::Undo() {
  Release_Effect();
  m_ai->Set_IsBlindness(false);
}

// ---------------- Stealth ----------------

void Condition_Stealth::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale) {
  Condition::Use(ai, duration, ability, ignoreAbility, effectScale);
  // Undo writes this saved value back as it is; it does not work out a difference.
  m_fBuffDebuff = ai->Get_Curr_Evasion();
  ai->Set_Curr_Evasion(ignoreAbility);
  ai->Set_Skeleton_Alpha(0.5f);
}

void Condition_Stealth::Undo() {
  m_ai->Set_Curr_Evasion(m_fBuffDebuff);
  // A dead unit keeps its alpha, since full opacity would break into its fade-out.
  if (!m_ai->Get_IsDie()) m_ai->Set_Skeleton_Alpha(1);
}
