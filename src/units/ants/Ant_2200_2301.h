// The other supporter families, codes 2200 to 2301: a laser fighter whose fifth attack blinds, a
// shooter whose fifth shot burns, a war drummer that buffs a random ally with each shot, a stunning area
// blow, and an energy ball that leaves a pollution cloud.
#pragma once

#include "units/ants/Ant_2000_2104.h"

/// Every fifth attack (after four melee swings) is a blow of A0 % that blinds the target for 3 seconds
/// whatever it did; "Point_Start" and "Point_End" turn its laser beam on and off.
class Ant_2200 : public Ant_Skill {
 public:
  static constexpr int kSwings = 3;  // the skill comes once the count exceeds it
  static constexpr float kBlindnessTime = 3;
  static constexpr float kBlindnessAbility = 50;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
  void AttackEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  /// At the wave's end the beam is hidden; it stays on until its "Point_End".
  void Stand_Ignore() override;
  bool Get_IsOnLaiser() const { return m_isOnLaiser; }
  engine::Vec3 Get_LaiserEnd() const { return m_vecLaiser; }

 protected:
  void Update() override;

 private:
  void Laser_Event(const std::string& name);
  void Show_Beam(bool shown);

  int m_nAtkCount = 0;
  engine::Object* m_laserPointTr = nullptr;
  engine::Object* m_lineRenderer = nullptr;  // the beam's object, drawn between the point and the end
  bool m_isOnLaiser = false;
  engine::Vec3 m_vecLaiser;
};

/// Every fifth attack (after four normal shots) is a burning shot of 120 % with an explosion.
class Ant_2201 : public Ant_Shooter {
 public:
  static constexpr int kShots = 3;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Long_AttackEvent() override;
  void Skill() override;
  int Get_ProjectileResourceCode() const override { return m_nWeaponCode + m_nProjectileResourceCode; }

 protected:
  bool Choose_Skill() override { return m_isActive_Skill; }

 private:
  int m_nAttackCount = 0;
};

/// Passive: after each normal shot, one random other ant of its side gets AttackSpeedUp and Rage (5 s at A0).
class Ant_2202 : public Ant_Skill {
 public:
  static constexpr float kBuffTime = 5;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Long_AttackEvent() override;
};

/// By chance, an area blow of A1 % that stuns for A2 seconds until the skill ends.
class Ant_2300 : public Ant_ChanceSkill {
 public:
  void Skill() override;
  void Skill_End() override;
  void Release(AI_Base* killer) override;
};

/// By chance, an energy ball of A1 % that leaves a pollution cloud (4 s at A2); a found target sets its
/// shots' scale to 3.
class Ant_2301 : public Ant_Shooter {
 public:
  void Skill() override;

 protected:
  bool Choose_Skill() override { return Choose_Skill_Scaled(3); }
};
