// The six skill effects. Four play one animation and hit what enters their splash meanwhile; the holy
// light heals the user's side or hits the enemy's; the pollution cloud grows, pulses and ticks damage on
// every enemy that entered it, once a second for its duration.
#pragma once

#include <vector>

#include "physics/TriggerListener.h"
#include "units/AttackInfo.h"
#include "units/Skill_Base.h"

class Splash;
namespace engine {
class SpriteRenderer;
}
namespace physics {
class BoxCollider2D;
}

/// An effect that plays its animation once, hitting through its splash, then frees itself.
class Skill_OncePlay : public Skill_Base {
 public:
  void Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo, AttackInfo* addAttackInfo,
            float fSkillDuration, float fSkillAbility, ConditionManager::eBuffDebuff eBuffDebuff,
            float fBuffDebuffDuration, float fBuffDebuffAbility) override;

 protected:
  /// The animator state the kind plays.
  virtual const char* StateName() const = 0;
  /// Whether the kind stands at the unit's centre rather than at its feet.
  virtual bool AtCentre() const { return false; }
  engine::Routine Co_Play(Splash* splash);
  Splash* Get_Splash();

  Splash* m_splash = nullptr;
};

class Skill_IceDrill : public Skill_OncePlay {
  const char* StateName() const override { return "IceDrill"; }
};
class Skill_IceBerg : public Skill_OncePlay {
  const char* StateName() const override { return "IceBerg"; }
};
class Skill_Explosion : public Skill_OncePlay {
  const char* StateName() const override { return "Explosion"; }
  bool AtCentre() const override { return true; }
};
class Skill_Explosion_2 : public Skill_OncePlay {
  const char* StateName() const override { return "Explosion_2"; }
  bool AtCentre() const override { return true; }
};

class Skill_HolyLight : public Skill_OncePlay, public physics::TriggerListener {
 public:
  void Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo, AttackInfo* addAttackInfo,
            float fSkillDuration, float fSkillAbility, ConditionManager::eBuffDebuff eBuffDebuff,
            float fBuffDebuffDuration, float fBuffDebuffAbility) override;
  bool Get_IsHeal() const { return m_isHeal; }

 protected:
  const char* StateName() const override { return "HolyLight"; }
  void OnTriggerEnter2D(physics::Collider2D& other) override;
  bool m_isHeal = false;
};

class Skill_Pollution : public Skill_Base, public physics::TriggerListener {
 public:
  static constexpr unsigned char kAlphaHigh = 150;
  static constexpr unsigned char kAlphaLow = 70;

  void Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo, AttackInfo* addAttackInfo,
            float fSkillDuration, float fSkillAbility, ConditionManager::eBuffDebuff eBuffDebuff,
            float fBuffDebuffDuration, float fBuffDebuffAbility) override;
  /// Counts frame time; each full second deals a tick, and the cloud frees itself once its ticks cover
  /// its duration.
  void Tick_Time() override;
  void Release() override;
  float Get_TickDamageCount() const { return m_fTickDamageCount; }
  const std::vector<AI_Base*>& Get_ListAI() const { return m_listAI; }
  engine::Object* Get_Cloud() const { return m_cloud; }

 protected:
  void OnTriggerEnter2D(physics::Collider2D& other) override;

 private:
  void Find_Parts();
  void Tick();
  engine::Routine Co_Body();
  engine::Routine Co_Pulse();
  engine::Routine Co_Grow();

  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  engine::SpriteRenderer* m_pollutionCloudSpriteRenderer = nullptr;
  engine::Object* m_cloud = nullptr;
  physics::BoxCollider2D* m_pollutionCloud_Coll = nullptr;
  float m_fElapsedTime = 0;
  float m_fTickDamageCount = 0;
  std::vector<AI_Base*> m_listAI;
  AttackInfo m_totalAtkInfo;
};
