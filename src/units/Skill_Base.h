// A pooled skill effect dropped on the battlefield by a unit's skill or a skill shot: it keeps the
// user's records, the layer it affects and its condition, and goes back to its pool when it ends.
#pragma once

#include "engine/Behaviour.h"
#include "units/ConditionManager.h"

class AI_Base;
class AttackInfo;
namespace engine {
class Animator;
}

class Skill_Base : public engine::Behaviour {
 public:
  enum class eSkill {
    NONE = 0,
    ICE_DRILL = 1,
    ICEBERG = 2,
    EXPLOSION = 3,
    EXPLOSION_2 = 4,
    POLLUTION = 5,
    HOLYLIGHT = 6
  };
  /// The enumerator's name ("ICE_DRILL"), "" for NONE and numbers outside the kinds.
  static const char* Name(eSkill skill);

  /// Stores the arguments, stands on the unit's bottom position when one is given and becomes busy.
  virtual void Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo,
                    AttackInfo* addAttackInfo, float fSkillDuration, float fSkillAbility,
                    ConditionManager::eBuffDebuff eBuffDebuff, float fBuffDebuffDuration, float fBuffDebuffAbility);
  /// One frame of the effect.
  virtual void Tick_Time() {}
  /// Back to the pool.
  virtual void Release();
  virtual bool Get_IsPool() const { return m_isPool; }

 protected:
  void Update() override { Tick_Time(); }
  /// The animator of the effect, found on the object or its children at first need.
  engine::Animator* Find_Animator();
  /// Waits until the animator's current state has played through once; the first check is at once.
  engine::Routine Co_AnimationEnd();

  AI_Base* m_userAI = nullptr;
  AttackInfo* m_attackInfo = nullptr;
  AttackInfo* m_addAttackInfo = nullptr;
  int m_nTargetLayer = 0;
  float m_fDuration = 0;
  float m_fAbility = 0;
  ConditionManager::eBuffDebuff m_eBuffDebuff = ConditionManager::eBuffDebuff::None;
  float m_fBuffDuration = 0;
  float m_fBuffAbility = 0;
  bool m_isPool = true;
  engine::Animator* m_animator = nullptr;
};

/// At the root of every effect template: names the template's effect.
class SkillAccessor : public engine::Behaviour {
 public:
  Skill_Base* Get_Skill() const;
  Skill_Base* m_skill = nullptr;
};
