#include "units/Condition.h"

#include "core/player/TimeManager.h"
#include "engine/Time.h"
#include "units/AI_Base.h"

void Condition::Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float /*effectScale*/) {
  m_ai = ai;
  m_fDuration = duration;
  m_fAbility = ability;
  m_fIngnoreAbility = ignoreAbility;
}

void Condition::Remove() {
  if (m_ai) m_ai->Remove_BuffDebuff(this);
}

void Condition::Tick_Time() {
  m_fDuration -= engine::Time::deltaTime() * TimeManager::Get_TimeScale();
  if (m_fDuration <= 0) Remove();
}
