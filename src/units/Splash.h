// An area hit: while armed, every unit of one layer that enters the trigger area takes one hit with the
// owner's record, rolled for a critical per unit, and the splash's condition when the hit landed. The
// owner's direct target may take a damage of its own instead, or nothing. Armed for 5 seconds at most.
#pragma once

#include "engine/Behaviour.h"
#include "physics/TriggerListener.h"
#include "units/AI_Base.h"
#include "units/AttackInfo.h"
#include "units/ConditionManager.h"

namespace physics {
class Collider2D;
}

class Splash : public engine::Behaviour, public physics::TriggerListener {
 public:
  /// Seconds of frame time an armed splash stays armed.
  static constexpr float kLifeTime = 5;

  /// Arms the area; the record must be given. A running deadline from an earlier arming still holds.
  virtual void Init(AI_Base* myAI, int nTargetLayer, AttackInfo* attackInfo, AttackInfo* addAttackInfo,
                    AI_Base* duplicateAI, float fDuplicateAIDmg, ConditionManager::eBuffDebuff eBuffDebuff,
                    float fBuffDebuffDuration, float fBuffDebuffAbility, float fBuffDebuffIgnoreAbility);
  /// Ends the area hit: its routines stop and its collider is disabled.
  virtual void Release();
  /// Puts the splash's condition on a live unit.
  void BuffDeubuff(AI_Base* ai);
  bool Get_IsArmed() const;

 protected:
  void Awake() override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;

 private:
  engine::Routine Co_LifeTime();
  void Hit(AI_Base* unit);
  void Disarm();

  physics::Collider2D* m_collider2D = nullptr;
  AI_Base* m_myAI = nullptr;
  AI_Base* m_duplicateAI = nullptr;
  AttackInfo* m_attackInfo = nullptr;
  AttackInfo* m_addAttackInfo = nullptr;
  float m_fDuplicateAIDmg = 0;
  int m_nTargetLayer = 0;
  ConditionManager::eBuffDebuff m_eBuffDebuff = ConditionManager::eBuffDebuff::None;
  float m_fBuffDebuffDuration = 0;
  float m_fBuffDebuffAbility = 0;
  float m_fBuffDebuffIgnoreAbility = 0;
  AttackInfo::eOption m_eOriginOption = AttackInfo::E_NONE;
  AI_Base::eAttackType m_eOriginType = AI_Base::eAttackType::E_AD;
  float m_fOriginAtk = 0;
  bool m_isLifeRunning = false;
  AttackInfo m_duplicateHit;
};
