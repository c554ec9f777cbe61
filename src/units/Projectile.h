// One pooled shot in flight: it starts at its firer's fire point, hits units of one layer that enter its
// trigger area with the firer's hit record, and goes back to its pool when its hits, its life or its
// flight are over. The record is the firer's own and shared, so each hit starts from the damage, type
// and options saved at launch.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "physics/TriggerListener.h"
#include "units/AI_Base.h"
#include "units/AttackInfo.h"
#include "units/ProjectileManager.h"

namespace engine {
class SpriteRenderer;
}

class Projectile : public engine::Behaviour, public physics::TriggerListener {
 public:
  /// Seconds a shot flies before it is freed.
  static constexpr float kLifeTime = 10;

  virtual void Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
                    AttackInfo* attackInfo, AttackInfo* addAttackInfo);
  /// Back to the pool.
  virtual void Relase();
  /// Puts the shot's condition on a unit whose hit landed.
  virtual void Add_BuffDebuff(bool landed, AI_Base* unit);
  virtual bool Get_IsPool() const { return m_isPool; }
  virtual int Get_FiredManLayer() const { return m_nFiredManLayer; }
  virtual float Get_Damage() const { return m_attackInfo ? m_attackInfo->m_fDmg : 0; }
  /// Restores the main record's options; with ignore-defence set, rolls a critical on impact.
  virtual bool Get_IsCritical();

  int Get_SplashNum() const { return m_nSplashNum; }
  bool Get_IsDirect() const { return m_isDirect; }
  AI_Base* Get_Firer() const { return m_myAI; }

 protected:
  /// Counts the life down, then lets the kind fly one step.
  void FixedUpdate() override;
  /// One fixed step of the kind's flight, of the given length.
  virtual void Fly(float step) = 0;

  /// The unit behind a collider on the target layer that the class filter and projectile immunity let
  /// through, or nullptr.
  AI_Base* Hittable(physics::Collider2D& other) const;
  /// The main record as at launch, raised by an impact critical.
  AttackInfo& Prepare_Main();
  /// One hit on a unit; a skill shot starts its effect there instead when it carries one.
  void Hit(AI_Base* unit, bool skillInstead);
  /// Uses up one hit; frees the shot after the last.
  void Count_Hit();
  /// The firer's facing as -1, 0 or 1.
  float Firer_Way() const;
  /// Turns the horizontal scale to the firer's facing.
  void Face_Firer();
  /// Loads the art by name when the art number changed.
  void Load_Sprite(const char* prefix, int resource);

  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  AI_Base* m_myAI = nullptr;
  AttackInfo* m_attackInfo = nullptr;
  AttackInfo* m_addAttackInfo = nullptr;
  ConditionManager::eBuffDebuff m_eBuffDebuff = ConditionManager::eBuffDebuff::None;
  float m_fBuffDebuff_Duration = 0;
  float m_fBuffDebuff_Ability = 0;
  int m_nTargetLayer = 0;
  int m_nFiredManLayer = 0;
  AI_Base::eClassType m_eSpecificTarget = AI_Base::eClassType::E_NONE;
  bool m_isDirect = false;
  bool m_isPool = true;
  int m_nResourceCode = -1;
  int m_nSplashNum = 1;
  float m_fLifeTime = 0;
  float m_fOriginAtk = 0;
  AttackInfo::eOption m_eOriginOption = AttackInfo::E_NONE;
  AI_Base::eAttackType m_eOriginType = AI_Base::eAttackType::E_AD;
  Skill_Base::eSkill m_eSkill = Skill_Base::eSkill::NONE;
  float m_fSkillDuration = 0;
  float m_fSkillAbility = 0;
  engine::Object* m_tr = nullptr;
};
