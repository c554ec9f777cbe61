// A timed buff or debuff on one unit. The base keeps the values, counts the duration down in battle
// time and leaves its unit's list when it ends; each kind undoes its own change before that.
#pragma once

#include "units/ConditionManager.h"

class AI_Base;

class Condition {
 public:
  virtual ~Condition() = default;
  virtual void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale);
  /// Leaves the unit's list; kinds that changed the unit undo it first. The condition may be freed here.
  virtual void Remove();
  /// Counts the duration down by the frame's battle time and removes the condition when it runs out.
  virtual void Tick_Time();
  virtual ConditionManager::eBuffDebuff Get_E_BuffDebuff() const { return m_eBuffDebuff; }
  virtual void Init_BuffDebuffType(ConditionManager::eBuffDebuff type) { m_eBuffDebuff = type; }
  virtual void Play_Sound() {}

 protected:
  AI_Base* m_ai = nullptr;
  ConditionManager::eBuffDebuff m_eBuffDebuff = ConditionManager::eBuffDebuff::None;
  float m_fDuration = 0;  // seconds of battle time left
  float m_fAbility = 0;
  float m_fIngnoreAbility = 0;
  float m_fBuffDebuff = 0;
};
