// The timed skill area of an ant: a trigger on a child of the ant's template, off until the skill starts
// it, that hits each unit of the target layer entering it and switches itself off after 5 seconds or
// when its owner releases it. Ant_300_Skill and Ant_1202_Skill say what a hit does.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "physics/TriggerListener.h"
#include "units/AI_Base.h"
#include "units/AttackInfo.h"

namespace physics {
class Collider2D;
}

class Ant_SkillArea : public engine::Behaviour, public physics::TriggerListener {
 public:
  /// Seconds of battle time an area stays on.
  static constexpr float kLiveTime = 5;

  /// Stops the area's timed routine and switches its collider off.
  void Release();
  bool Get_IsOn() const;

 protected:
  void Awake() override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;
  /// Switches the collider on and starts the 5-second routine afresh.
  void Start_Area(AI_Base* owner, int targetLayer);
  /// One unit of the target layer entered the area.
  virtual void Hit(AI_Base& unit) = 0;
  /// The critical roll of the owner's skills on a record: adds E_CRITICAL and the critical damage.
  void Roll_Critical(AttackInfo& record) const;

  physics::Collider2D* m_collider2D = nullptr;
  AI_Base* m_myAI = nullptr;
  int m_nTargetLayer = 0;

 private:
  void Find_Collider();
  engine::Routine Co_LiveTime();
};

/// The area of Ant_300: the owner's record on each unit entering, then Destroy and Faint on it.
class Ant_300_Skill : public Ant_SkillArea {
 public:
  static constexpr float kDestroyTime = 4;

  /// Starts the area with the owner's own record (kept by reference), shaking the camera with vibration.
  void Init(AI_Base* myAI, int nTargetLayer, AttackInfo& attackInfo, float fBuff_1_Ability, float fBuff_2_Duration);
  void BuffDeubuff(AI_Base* unit) const;

 protected:
  void Hit(AI_Base& unit) override;

 private:
  AttackInfo* m_attackInfo = nullptr;
  float m_fBuff_1_Ability = 0;
  float m_fBuff_2_Duration = 0;
  AttackInfo::eOption m_eOriginOption = AttackInfo::E_NONE;
  float m_fOriginAtk = 0;
};

/// The area of Ant_1202: A1 % of the owner's physical defence plus A2 % of the HP each unit is missing,
/// ignoring defence.
class Ant_1202_Skill : public Ant_SkillArea {
 public:
  void Init(AI_Base* myAI, int nTargetLayer, float fSkillAbility_0, float fSkillAbility_1);

 protected:
  void Hit(AI_Base& unit) override;

 private:
  std::unique_ptr<AttackInfo> m_attackInfo;
  AttackInfo::eOption m_eOriginOption = AttackInfo::E_IGNORE_DEFENSE;
  float m_fOriginAtk = 0;
  float m_fSkillAbility_0 = 0;
  float m_fSkillAbility_1 = 0;
};
