// The first ant family, codes 0 to 7: plain fighters whose skills are stronger single blows, each armed
// by its own trigger (hit counts, the target's class or HP, chance rolls after a hit), and one whose every
// hit carries a magic extra.
#pragma once

#include <memory>

#include "units/ants/Ant_Skill.h"

/// Every A0-th melee swing arms a sure critical hit.
class Ant_0 : public Ant_Skill {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;

 private:
  int m_nAttackCount = 0;
};

/// Passive: every melee hit carries an extra magic hit of A0 that ignores defence.
class Ant_1 : public Ant_Skill {
 public:
  bool Attack(int attackOption, float fixedDmg, float addDmg, AttackInfo* addAttackInfo, float utilization,
              eAttackType attackType) override;

 private:
  std::unique_ptr<AttackInfo> m_addAttackOption;
};

/// Every defender it meets takes the stronger blow.
class Ant_2 : public Ant_Skill {
 public:
  void Skill() override;

 protected:
  bool Choose_Skill() override;
};

/// After a melee hit, a chance to follow with a strike that leaves a condition for 4 seconds: Ant_3 a
/// physical strike with Corrosion, Ant_7 a magic one with Curse.
class Ant_StrikeCondition : public Ant_Skill {
 public:
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;

 protected:
  Ant_StrikeCondition(eAttackType type, eBuffDebuff condition) : m_eStrikeType(type), m_eCondition(condition) {}

 private:
  eAttackType m_eStrikeType;
  eBuffDebuff m_eCondition;
};

class Ant_3 : public Ant_StrikeCondition {
 public:
  Ant_3() : Ant_StrikeCondition(eAttackType::E_AD, eBuffDebuff::Corrosion) {}
};

class Ant_7 : public Ant_StrikeCondition {
 public:
  Ant_7() : Ant_StrikeCondition(eAttackType::E_AP, eBuffDebuff::Curse) {}
};

/// Finishes weakened targets: at A0 % HP or less the blow gains A1 % of its attack.
class Ant_4 : public Ant_Skill {
 public:
  void Skill() override;

 protected:
  bool Choose_Skill() override;
};

/// By chance, a blow of A1 % that knocks the target back.
class Ant_5 : public Ant_ChanceSkill {
 public:
  void Skill() override;
};

/// Bosses and giants take a blow of A0 % more.
class Ant_6 : public Ant_Skill {
 public:
  void Skill() override;

 protected:
  bool Choose_Skill() override;
};
