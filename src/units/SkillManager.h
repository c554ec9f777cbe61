// The battle's pools of skill effects, one per kind: a request starts the first free effect of its kind
// or makes a new one from the kind's template "Skill_{0}".
#pragma once

#include <map>
#include <vector>

#include "engine/Behaviour.h"
#include "units/ConditionManager.h"
#include "units/Skill_Base.h"

class AI_Base;
class AttackInfo;

class SkillManager : public engine::Behaviour {
 public:
  /// The pool of the scene being played, or nullptr.
  static SkillManager* Instance() { return s_instance; }
  ~SkillManager() override;

  /// Starts one effect of the kind at the enemy unit (or where it stands when none is given).
  virtual void Add_Skill(Skill_Base::eSkill eSkill, float fSkillDuration, float fSkillAbility, int nTargetLayer,
                         AI_Base* userAI, AI_Base* enemyAI, AttackInfo* attackInfo, AttackInfo* addAttackInfo,
                         ConditionManager::eBuffDebuff eBuffDebuff, float fBuffDuration, float fBuffAbility);
  /// The effects made for a kind, in creation order.
  const std::vector<Skill_Base*>& Get_Skills(Skill_Base::eSkill eSkill) const;

  engine::Object* m_skillFolderTr = nullptr;

 protected:
  void Awake() override;

 private:
  Skill_Base* Create(Skill_Base::eSkill eSkill);

  static inline SkillManager* s_instance = nullptr;
  std::map<Skill_Base::eSkill, std::vector<Skill_Base*>> m_dicSkill;
};
