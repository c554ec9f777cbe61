// The first supporter families, codes 2000 to 2104: shooters whose skills change their shots (a slowing
// energy ball, a straight shot with a magic extra, a piercing shot, a storm shot, an iceberg), a healer
// of the most wounded ally, bolts with a physical extra, and a boomerang thrower. Code 2104 is inert.
#pragma once

#include <array>
#include <memory>

#include "engine/Behaviour.h"
#include "units/Skill_Base.h"
#include "units/ants/Ant_Skill.h"

/// The shooters' shared steps: their shots and the projectile scale a found target sets.
class Ant_Shooter : public Ant_ChanceSkill {
 protected:
  /// A ranged shot at the target with no extra, condition or skill unless given; -1 is the ant's own.
  void Shoot(int flight, float utilization, int hits, AttackInfo* extra = nullptr, eBuffDebuff buff = eBuffDebuff::None,
             float duration = 0, float ability = 0, int code = -1, int art = -1, float scale = -1,
             Skill_Base::eSkill skill = Skill_Base::eSkill::NONE, float skillDuration = 0, float skillAbility = 0);
  /// A shot of a description filled here, with the main record, at the target's position.
  void Shoot_Described(int art, float scale, eBuffDebuff buff, float duration, float ability, Skill_Base::eSkill skill,
                       float utilization);
  /// The chance of the skill pattern, after the found target has set the projectile scale.
  bool Choose_Skill_Scaled(float scale);
};

/// By chance, a slowing energy ball of A1 % (Slow 4 s at A2); a found target sets its shots' scale to 1.
class Ant_2000 : public Ant_Shooter {
 public:
  void Skill() override;

 protected:
  bool Choose_Skill() override { return Choose_Skill_Scaled(1); }
};

/// By chance, a straight shot carrying a magic extra of A1 % of its attack.
class Ant_2001 : public Ant_Shooter {
 public:
  void Skill() override;

 private:
  std::unique_ptr<AttackInfo> m_addAttackInfo;
};

/// A fixed 25 % chance to heal the most wounded ant of its side (itself included) by A0 %.
class Ant_2002 : public Ant_Skill {
 public:
  static constexpr float kChance = 25;

  void Skill() override;
  /// Takes the most wounded live ant facing its way; whether one was found.
  bool Check_Skill();
  AI_Base* Get_SkillTarget() const { return m_skillTarget; }

 protected:
  bool Choose_Skill() override;

 private:
  AI_Base* m_skillTarget = nullptr;
};

/// Passive: every shot carries a fixed physical extra of A0 % of its attack that ignores defence.
class Ant_2003 : public Ant_Skill {
 public:
  /// Shots in flight at once that each keep their own extra record.
  static constexpr size_t kRecords = 16;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void AttackEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  int Get_ProjectileResourceCode() const override { return m_nWeaponCode + m_nProjectileResourceCode; }

 private:
  std::array<AttackInfo, kRecords> m_addAttackInfo;
  size_t m_nNextRecord = 0;
};

/// Passive: throws its boomerang, whose way back strikes with A0 % of its attack, and waits for it.
class Ant_2100 : public Ant_Skill {
 public:
  void Attack_Long_Distance(int attackOption, int projectileOption, float fixedDmg, float addDmg, float utilization,
                            int splashNum, AttackInfo* addAttackInfo, int buffDebuff, float buffDebuffDuration,
                            float buffDebuffAbility, float buffDebuffIgnoreAbility, int projectileCode,
                            int projectileResourceCode, float projectileScale, int skill, float skillDuration,
                            float skillAbility) override;
  /// Stands idle after the throw; the returning boomerang sets it walking.
  void AttackEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  int Get_ProjectileResourceCode() const override { return m_nWeaponCode + m_nProjectileResourceCode; }

 private:
  std::unique_ptr<AttackInfo> m_addAttackInfo;
};

/// By chance, a straight shot of A1 % that passes through up to 1000 units.
class Ant_2101 : public Ant_Shooter {
 public:
  static constexpr int kPierce = 1000;

  void Skill() override;
};

/// By chance, a straight shot of A1 % with ElectricShock (4 s at A2) and an explosion; a found target sets
/// its shots' scale to 0.7.
class Ant_2102 : public Ant_Shooter {
 public:
  void Skill() override;

 protected:
  bool Choose_Skill() override { return Choose_Skill_Scaled(0.7f); }
};

/// By chance, an iceberg of A1 % magic damage with Exhaustion (4 s at A2).
class Ant_2103 : public Ant_Shooter {
 public:
  void Skill() override;
};

/// Code 2104's marker: no behaviour of its own; the ant fights as a plain ant.
class Ant_2104 : public engine::Behaviour {};
