// The fourth ant family, codes 300 and 301: an area that stuns and weakens everything entering it for
// 5 seconds with a camera shake, and a two-stage area blow.
#pragma once

#include "units/ants/Ant_Skill.h"
#include "units/ants/Ant_SkillArea.h"

/// By chance, starts its skill area: a blow of A1 % with Destroy (A2) and Faint (A3 seconds).
class Ant_300 : public Ant_ChanceSkill {
 public:
  void Skill() override;
  void Skill_End() override;
  void Release(AI_Base* killer) override;

  /// The area on a child of the template, found at first need.
  Ant_300_Skill* Get_Area() const;

 private:
  mutable Ant_300_Skill* m_ant_300_Skill = nullptr;
};

/// By chance, an area blow of A1 % on "Skill" and of A2 % on "Skill_1".
class Ant_301 : public Ant_ChanceSkill {
 public:
  void Skill() override;
  void SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) override;
  void Skill_End() override;
  void Release(AI_Base* killer) override;

 private:
  void Arm(float utilization);
};
