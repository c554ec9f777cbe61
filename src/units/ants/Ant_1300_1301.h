// The fourth defender family, codes 1300 and 1301: a holy light that either strikes the target or heals
// its own side, and a meteor caster that heals itself and drops a blinding meteor on the enemy farthest
// toward the spawn point.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "units/ants/Ant_Skill.h"

class Ant_1301_Skill_Projectile;

/// By chance, half the time a damaging light of A3 % on the target, else a healing light at the ant
/// (Heal A1, Recycling for 3 seconds at A2).
class Ant_1300 : public Ant_ChanceSkill {
 public:
  static constexpr float kRecyclingTime = 3;

  void Skill() override;
};

/// The meteors of one Ant_1301, made from the template "Ant_1301_Meteor" on demand and reused once free.
class Ant_1301_Skill {
 public:
  static constexpr const char* kTemplate = "Ant_1301_Meteor";

  void Init(AI_Base* caster, AI_Base* target, AttackInfo& record, ConditionManager::eBuffDebuff condition,
            float duration, float ability);
  const std::vector<Ant_1301_Skill_Projectile*>& Get_Projectiles() const { return m_listProjectile; }

 private:
  Ant_1301_Skill_Projectile* Free_Meteor();

  std::vector<Ant_1301_Skill_Projectile*> m_listProjectile;
};

/// One meteor: falls from above onto where its target stood, hits it and leaves its condition.
class Ant_1301_Skill_Projectile : public engine::Behaviour {
 public:
  static constexpr float kFallHeight = 3;
  static constexpr float kFallTime = 0.5f;

  void Init(AI_Base* caster, AI_Base* target, AttackInfo& record, ConditionManager::eBuffDebuff condition,
            float duration, float ability);
  /// The end of the fall: the explosion, the hit, the condition whatever the hit did, then free again.
  void Complete_Move();
  void Release();
  bool Get_IsPool() const { return m_isPool; }

 private:
  AI_Base* m_myAI = nullptr;
  AI_Base* m_targetAI = nullptr;
  AttackInfo m_attackInfo;  // a copy: the caster refills its own record with its next attacks
  ConditionManager::eBuffDebuff m_eCondtion = ConditionManager::eBuffDebuff::None;
  float m_fDuration = 0;
  float m_fAbility = 0;
  bool m_isPool = true;
  engine::Vec3 m_landing;
};

/// By chance, picks the live enemy or boss farthest toward its side's spawn point, heals itself by A1 %
/// and drops a meteor of (physical + magical defence) × A2 % on it that blinds for 5 seconds.
class Ant_1301 : public Ant_ChanceSkill {
 public:
  static constexpr float kBlindnessTime = 5;
  static constexpr float kBlindnessAbility = 50;

  void Skill() override;
  /// Clears the target and takes the farthest eligible unit; whether one was found.
  bool Search_SkillTarget();
  const Ant_1301_Skill* Get_SpecificSkill() const { return m_specificSkill.get(); }

 protected:
  bool Choose_Skill() override;

 private:
  std::unique_ptr<Ant_1301_Skill> m_specificSkill;
};
