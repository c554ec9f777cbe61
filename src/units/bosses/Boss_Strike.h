// The boss pairs whose skill is a single strike, a cleave or a buff: the reflecting pair, the cleaver,
// the heavy blow, the smash splash, the knock-back splash, the armoured one, the venom bite and the war
// cry. Twins differ only where their constructors say so.
#pragma once

#include "units/bosses/Boss_Frame.h"

/// Answers 30 % of a hit of one attack type to its attacker; no skill.
class Boss_Reflect : public Boss_Frame {
 public:
  static constexpr float kReflectPercent = 30;

  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;

 protected:
  explicit Boss_Reflect(eAttackType answered) : m_eAnswered(answered) {}

 private:
  eAttackType m_eAnswered;
};
/// Answers magical hits.
class Boss_0 : public Boss_Reflect {
 public:
  Boss_0() : Boss_Reflect(eAttackType::E_AP) {}
};
/// Answers physical hits.
class Boss_1 : public Boss_Reflect {
 public:
  Boss_1() : Boss_Reflect(eAttackType::E_AD) {}
};

/// Every near attack is a cleave through its area: the target takes the full attack, the others half.
class Boss_Cleave : public Boss_Frame {
 public:
  bool Attack(int attackOption, float fixedDmg, float addDmg, AttackInfo* addAttackInfo, float utilization,
              eAttackType attackType) override;
  void Attack_End() override { Release_Splash(); }
};
class Boss_2 : public Boss_Cleave {};
class Boss_3 : public Boss_Cleave {};

/// Every 2nd near attack arms a 150 % blow that ignores defence and knocks the target back.
class Boss_HeavyBlow : public Boss_Frame {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
};
class Boss_6 : public Boss_HeavyBlow {};
class Boss_7 : public Boss_HeavyBlow {};

/// Every 4th near attack arms a 250 % splash that smashes defences for 5 s, over at "Skill_Finish".
class Boss_Smash : public Boss_Frame {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
  void SkillEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
};
class Boss_8 : public Boss_Smash {};
class Boss_9 : public Boss_Smash {};

/// Every 4th near attack arms a 300 % splash with knock-back. Its count is cleared at release, not spawn.
class Boss_KnockSplash : public Boss_Frame {
 public:
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
  void Skill_End() override { Release_Splash(); }
  void Release_Event() override;
};
class Boss_12 : public Boss_KnockSplash {};
class Boss_13 : public Boss_KnockSplash {};

/// Immune to the attack type it does not deal; every 5th near attack hides it for 4 s; it heals a share
/// of its HP once for each change it sees in the battle's dead ants and dead enemies.
class Boss_Armoured : public Boss_Frame {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;

 protected:
  /// The heal per observed death, in percent of the initial HP.
  explicit Boss_Armoured(float healPercent) : m_fHealPercent(healPercent) {}
  void Step() override;

 private:
  float m_fHealPercent;
  int m_nEnemyDieCount = 0;
  int m_nAntDieCount = 0;
};
class Boss_22 : public Boss_Armoured {
 public:
  Boss_22() : Boss_Armoured(0.5f) {}
};
class Boss_23 : public Boss_Armoured {
 public:
  Boss_23() : Boss_Armoured(1) {}
};

/// Poisons whatever its landed near attacks hit, the castle and barriers excepted; no skill.
class Boss_Venom : public Boss_Frame {
 public:
  void Near_AttackEvent(bool isLanded) override;
};
class Boss_24 : public Boss_Venom {};
class Boss_25 : public Boss_Venom {};

/// Every 3rd near attack arms a cry that enrages every enemy around it, itself included, and guards each
/// against the attack type it deals.
class Boss_WarCry : public Boss_Frame {
 public:
  static constexpr float kRadius = 2;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
};
class Boss_26 : public Boss_WarCry {};
class Boss_27 : public Boss_WarCry {};
