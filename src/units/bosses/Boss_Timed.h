// The boss pairs that act on a clock or on the battle's deaths besides their counted skill: the ranged
// summoner, the shield bearer with its castle shot, the summoner on deaths and the poison carrier.
#pragma once

#include "physics/TriggerListener.h"
#include "units/bosses/Boss_Frame.h"

class Boss_16_17_Skill;
namespace engine {
class Object;
}

/// Every 3rd ranged attack arms a 250 % splash with Faint; every 7 battle seconds it summons an enemy.
class Boss_Summoner : public Boss_Frame {
 public:
  static constexpr float kSummonTime = 7;
  /// The summoned codes: [first, first + 10).
  static constexpr int kFirstSummon = 10;

  Boss_Summoner();
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  /// The common shot, always at scale 2; counted toward the skill when fired.
  void Attack_Long_Distance(int attackOption, int projectileOption, float fixedDmg, float addDmg, float utilization,
                            int splashNum, AttackInfo* addAttackInfo, int buffDebuff, float buffDebuffDuration,
                            float buffDebuffAbility, float buffDebuffIgnoreAbility, int projectileCode,
                            int projectileResourceCode, float projectileScale, int skill, float skillDuration,
                            float skillAbility) override;
  float Get_LaunchAngle() const override { return 1; }
  void Skill() override;
  void SkillEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  float Get_Curr_MobSpawnTime() const { return m_fCurr_MobSpawnTime; }

 protected:
  void Step() override;
  void Skill_1_Event(const engine::SkeletonEventData& e) override;
  void Skill_1_EndEvent(const engine::SkeletonEventData& e) override;

 private:
  float m_fMax_MobSpawnTime = kSummonTime;
  float m_fCurr_MobSpawnTime = 0;
  engine::Object* m_spawnTr = nullptr;
};
class Boss_10 : public Boss_Summoner {};
class Boss_11 : public Boss_Summoner {};

/// Walks in the move phases of its walk animation; every 3rd near attack raises a 5 s shield that turns
/// enemy projectiles into healing; every 7 battle seconds a shot at the castle.
class Boss_ShieldBearer : public Boss_Frame, public physics::TriggerListener {
 public:
  static constexpr float kShotTime = 7;
  static constexpr float kShieldTime = 5;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Move() override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
  void Release_Event() override;
  Boss_16_17_Skill* Get_Shield() const { return m_skill; }

 protected:
  /// The projectile art of the castle shot.
  explicit Boss_ShieldBearer(int shotResource) : m_nShotResource(shotResource) {}
  void Step() override;
  void Skill_1_Event(const engine::SkeletonEventData& e) override;
  void Skill_1_EndEvent(const engine::SkeletonEventData& e) override;
  void Move_Event(const engine::SkeletonEventData& e) override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;

 private:
  int m_nShotResource;
  bool m_isMove = false;
  float m_fMaxSkill_1_Time = kShotTime;
  float m_fCurr_Skill_1_Time = 0;
  Boss_16_17_Skill* m_skill = nullptr;
};
class Boss_16 : public Boss_ShieldBearer {
 public:
  Boss_16() : Boss_ShieldBearer(1000) {}
};
class Boss_17 : public Boss_ShieldBearer {
 public:
  Boss_17() : Boss_ShieldBearer(1001) {}
};

/// No counted skill: at each change it sees in the battle's death counts, a 10 % chance to summon.
class Boss_DeathSummoner : public Boss_Frame {
 public:
  static constexpr float kChance = 10;
  static constexpr int kFirstSummon = 30;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Skill() override;

 protected:
  void Step() override;

 private:
  void Draw_Summon();

  int m_nEnemyDieCount = 0;
  int m_nAntDieCount = 0;
  engine::Object* m_dustSpawnPos = nullptr;
};
class Boss_18 : public Boss_DeathSummoner {};
class Boss_19 : public Boss_DeathSummoner {};

/// Every near attack arms a 150 % poison splash, so attacks and skills alternate; every 7 battle seconds
/// a 4-second phase in which whoever hits it is poisoned.
class Boss_PoisonCarrier : public Boss_Frame {
 public:
  static constexpr float kPhaseEvery = 7;
  static constexpr float kPhaseTime = 4;

  Boss_PoisonCarrier();
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
  void Skill_End() override { Release_Splash(); }
  bool Get_IsPoisoning() const { return m_isPoisoning; }

 protected:
  void Step() override;
  void Skill_1_EndEvent(const engine::SkeletonEventData& e) override;

 private:
  bool m_isPoison = false;
  bool m_isPoisoning = false;
  float m_fPoisionTime = 0;  // survives the pool: a reused boss may begin a phase at once
  float m_fRemain_PoisonTime = 0;
};
class Boss_28 : public Boss_PoisonCarrier {};
class Boss_29 : public Boss_PoisonCarrier {};
