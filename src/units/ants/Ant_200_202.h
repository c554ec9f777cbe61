// The third ant family, codes 200 to 202: a blow that takes a share of the target's HP and heals the
// ants around it, a triple shot whose last shot hides the target, and a fighter that grows stronger and
// faster as it loses HP.
#pragma once

#include "units/ants/Ant_Skill.h"

/// By chance, a blow of its attack plus A1 % of the target's initial HP; "Skill_1" heals the ants
/// within 0.5 (itself too) by A2 %.
class Ant_200 : public Ant_ChanceSkill {
 public:
  static constexpr float kHealRadius = 0.5f;

  void Skill() override;
  void SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
};

/// By chance, a shot at each "Skill" event; the third of a skill has A1 % utilization and Stealth.
class Ant_201 : public Ant_ChanceSkill {
 public:
  static constexpr int kStrongShot = 3;
  static constexpr float kStealthTime = 4;

  void Skill() override;
  /// Ends the skill's count; a new life keeps the count its last one left.
  void Skill_End() override;
  /// Its weapon code plus its projectile art number.
  int Get_ProjectileResourceCode() const override { return m_nWeaponCode + m_nProjectileResourceCode; }

 private:
  int m_nSkillCount = 0;
};

/// Passive: each point of HP percentage lost adds A0 % of its initial attack and A1 % of its initial
/// attack speed; healing takes them away again point for point.
class Ant_202 : public Ant_Skill {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Add_Hp_Event_Func() override;

 private:
  void Log_Stats(const char* when) const;

  int m_nloseHpPercent = 100;
};
