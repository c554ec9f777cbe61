// The second ant family, codes 100 to 105: blows that scale with the target (its magic defence, its HP),
// a counted area blow, a stunning blow that ignores defence, an area push, and an assassin that jumps
// to the support enemies behind the line once a wave.
#pragma once

#include <memory>

#include "units/ants/Ant_Skill.h"

/// By chance, a blow whose magic extra is A1 % of the target's magical defence.
class Ant_100 : public Ant_ChanceSkill {
 public:
  void Skill() override;

 private:
  std::unique_ptr<AttackInfo> m_addAttackOption;
};

/// By chance, a blow of A1 % of its attack plus A2 % of the target's initial HP.
class Ant_101 : public Ant_ChanceSkill {
 public:
  void Skill() override;
};

/// After A0 melee swings, an area blow of A1 % until "Skill_Finish".
class Ant_102 : public Ant_Skill {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Near_AttackEvent(bool isLanded) override;
  void Skill() override;
  void SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void Release_Event() override;

 protected:
  bool Choose_Skill() override;

 private:
  int m_nAttackCount = 0;
};

/// By chance, a fixed blow of A1 % that ignores defence and stuns for A2 seconds.
class Ant_103 : public Ant_ChanceSkill {
 public:
  void Skill() override;
};

/// By chance, a physical area blow of A1 % that knocks back, until "Skill_Finish".
class Ant_104 : public Ant_ChanceSkill {
 public:
  void Skill() override;
  void SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void Release_Event() override;
};

/// Once a wave, jumps behind a support enemy that stands well inside the field, fights it alone in
/// stealth, and returns to the ant spawn point after it falls.
class Ant_105 : public Ant_Skill {
 public:
  /// How far inside the field from its own spawn point a support enemy must stand.
  static constexpr float kInsideField = 2.5f;
  static constexpr float kStealthTime = 5;

  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Wave_Wrap_Up() override;
  bool Search_Enemy_SensingRange() override;
  void Move() override;
  void Skill() override;
  void Attack_End() override;

  bool Get_IsUsePossibleSkill() const { return m_isUsePossibleSkill; }
  bool Get_IsFixingEnemy() const { return m_isFixingEnemy; }
  AI_Base* Get_SkillTarget() const { return m_skillTaget; }

 private:
  /// The nearest support enemy between the ant and its side's enemy spawn point that may be jumped to.
  AI_Base* Find_SkillTarget() const;
  bool Is_Inside_Field(const AI_Base& unit) const;
  void Dust(bool flipX) const;

  bool m_isUsePossibleSkill = true;
  bool m_isFixingEnemy = false;
  AI_Base* m_skillTaget = nullptr;
};
