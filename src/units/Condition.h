// A timed buff or debuff on one unit. The base keeps the values, counts the duration down in battle
// time and leaves its unit's list when it ends; each kind makes its change in Use and undoes it, once,
// when the condition ends by running out, by being replaced or with all of its unit's conditions.
#pragma once

#include "core/services/EffectManager.h"
#include "engine/Vector.h"
#include "units/ConditionManager.h"

class AI_Base;
class Effect;

class Condition {
 public:
  virtual ~Condition() = default;
  virtual void Use(AI_Base* ai, float duration, float ability, float ignoreAbility, float effectScale);
  /// Undoes the kind's change and leaves the unit's list; a second call does nothing. The condition may
  /// be freed here.
  virtual void Remove();
  /// Counts the duration down by the frame's battle time and removes the condition when it runs out.
  virtual void Tick_Time();
  virtual ConditionManager::eBuffDebuff Get_E_BuffDebuff() const { return m_eBuffDebuff; }
  virtual void Init_BuffDebuffType(ConditionManager::eBuffDebuff type) { m_eBuffDebuff = type; }
  /// The effect sound named after the kind ("Sound_Heal").
  virtual void Play_Sound();

 protected:
  /// The kind's own undo, run once by Remove before the condition leaves the list.
  virtual void Undo() {}
  /// Whether Remove has run.
  bool Get_IsRemoved() const { return m_isRemoved; }
  /// The battle seconds of this frame.
  static float BattleDelta();
  /// The given effect scale when above 0, else the kind's default.
  static float Effect_Scale(float given, float fallback) { return given > 0 ? given : fallback; }
  /// Shows an effect that follows the unit, with the unit's sorting order, not flipped.
  void Show_Effect(EffectManager::eEffectType type, engine::Vec3 at, float scale, bool loop, float loopTime);
  /// Ends the effect shown, unless it already ended and went to another user.
  void Release_Effect();
  float Unit_VerticalScale() const;

  AI_Base* m_ai = nullptr;
  ConditionManager::eBuffDebuff m_eBuffDebuff = ConditionManager::eBuffDebuff::None;
  float m_fDuration = 0;  // seconds of battle time left
  float m_fAbility = 0;
  float m_fIngnoreAbility = 0;
  float m_fBuffDebuff = 0;
  Effect* m_effect = nullptr;

 private:
  bool m_isRemoved = false;
};
