/*
 * Gives timed conditions their shared life cycle. Use stores the unit and the values, Tick_Time
 * counts down, and Remove undoes the change and leaves the unit's list. Kinds that override Use
 * must call this one first, since the rest relies on m_ai.
 */
#include "units/Condition.h"

#include "core/player/TimeManager.h"
#include "core/services/Effect.h"
#include "core/services/SoundManager.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "units/AI_Base.h"

void Condition::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float /*effectScale*/) {
  m_ai = ai;
  m_fDuration = duration;
  m_fAbility = ability;
  m_fIngnoreAbility = ignoreAbility;
}

void Condition::Remove() {
  if (m_isRemoved || !m_ai) return;
  // Set before Undo, so a Remove that comes back in during the undo returns at once.
  m_isRemoved = true;
  Undo();
  // Stays last: the list may hold the last reference, so no member may be touched afterwards.
  m_ai->Remove_BuffDebuff(this);
}

void Condition::Tick_Time() {
  if (m_isRemoved) return;
  m_fDuration -= BattleDelta();
  if (m_fDuration <= 0) Remove();
}

void Condition::Play_Sound() {
  SoundManager::Instance().Play_EffectSound(ConditionManager::TypeName(m_eBuffDebuff), true);
}

float Condition::BattleDelta() { return engine::Time::deltaTime() * TimeManager::Get_TimeScale(); }

void Condition::Show_Effect(EffectManager::eEffectType type, engine::Vec3 at, float scale, bool loop,
                            float loopTime) {
  EffectManager* effects = EffectManager::Instance();
  if (!effects || !m_ai) return;
  m_effect = effects->Spawn_Effect(type, at.x, at.y, m_ai->Get_SortOrder(), true, m_ai->gameObject(), scale, false,
                                   loop, loopTime);
}

// A looping effect runs on frame time and may end first; once free, another user may have taken it.
void Condition::Release_Effect() {
  // The member is cleared whether or not the effect is still ours to release.
  Effect* effect = m_effect;
  m_effect = nullptr;
  if (effect && !effect->Get_IsPool() && m_ai && effect->m_followTr.get() == m_ai->gameObject()) effect->Relase();
}

float Condition::Unit_VerticalScale() const { return m_ai ? m_ai->gameObject()->localScale.y : 1.0f; }
