// The first defender family, codes 1000 to 1003: ants that answer the hits they take, by reflecting
// physical hits, by a stunning counter after enough hits, by striking back at melee attackers from the
// front, and by healing from the magic that hits them.
#pragma once

#include "units/ants/Ant_Skill.h"

/// Passive: reflects A1 % of each physical hit it survives back at the attacker.
class Ant_1000 : public Ant_Skill {
 public:
  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;
};

/// Every A0-th hit taken from a non-support attacker (evaded ones too) arms a physical blow of A1 %
/// that stuns for A2 seconds. The count carries over into the object's next life.
class Ant_1001 : public Ant_Skill {
 public:
  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;
  void Skill() override;

 protected:
  bool Choose_Skill() override;

 private:
  int m_nSkillCount = 0;
};

/// A melee attacker hitting it from the front may draw a counter: a magic blow of A1 % of its magical
/// defence that knocks the attacker back.
class Ant_1002 : public Ant_Skill {
 public:
  void Skill() override;
  AI_Base* Get_SkillTarget() const { return m_skillTarget; }

 protected:
  bool Choose_Skill() override;
  void Damage_BeforeDefence(AI_Base* attacker, const AttackInfo& hit) override;

 private:
  AI_Base* m_skillTarget = nullptr;
};

/// Passive: a magic hit it survives may heal it by A1 % of the damage taken.
class Ant_1003 : public Ant_Skill {
 protected:
  void Damage_Survived(AI_Base* attacker, const AttackInfo& hit) override;
};
