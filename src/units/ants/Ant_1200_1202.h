// The third defender family, codes 1200 to 1202: a self-repairing ant that hardens below half HP, an
// ant that shields itself when hit, and an area that punishes wounded enemies.
#pragma once

#include "units/ants/Ant_Skill.h"
#include "units/ants/Ant_SkillArea.h"

/// Passive: each melee swing heals it by A0 % while hurt; at half HP or less both its defences gain A1.
class Ant_1200 : public Ant_Skill {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Near_AttackEvent(bool isLanded) override;
  void Add_Hp_Event_Func() override;
  bool Get_IsArmorUp() const { return m_isArmorUp; }

 private:
  bool m_isArmorUp = false;
};

/// A hit taken may arm Protect on itself: 4 seconds at A1.
class Ant_1201 : public Ant_Skill {
 public:
  static constexpr float kProtectTime = 4;

  bool Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) override;
  void Skill() override;
};

/// By chance, starts its area: A1 % of its physical defence plus A2 % of each unit's missing HP.
class Ant_1202 : public Ant_ChanceSkill {
 public:
  void Skill() override;
  void Skill_End() override;
  void Release(AI_Base* killer) override;
  /// The area on a child of the template, found at first need.
  Ant_1202_Skill* Get_Area() const;

 private:
  mutable Ant_1202_Skill* m_ant_1202_skill = nullptr;
};
