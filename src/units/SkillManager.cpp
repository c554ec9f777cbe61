/*
 * Starts skill effects out of lists kept per kind. Add_Skill takes the first effect that reports
 * itself free, or has Create build one, and passes its arguments on to the effect's Init. An
 * effect becomes free through its own Release, so the manager tracks no busy state and takes
 * nothing out of the lists.
 */
#include "units/SkillManager.h"

#include <string>

#include "core/services/AssetBundleManager.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"

SkillManager::~SkillManager() {
  // A manager that is no longer the registered one must not clear its successor's pointer.
  if (s_instance == this) s_instance = nullptr;
}

void SkillManager::Awake() {
  s_instance = this;
  if (!m_skillFolderTr) m_skillFolderTr = engine::Object::Find("SkillFolder");
}

void SkillManager::Add_Skill(Skill_Base::eSkill eSkill, float fSkillDuration, float fSkillAbility, int nTargetLayer,
                             AI_Base* userAI, AI_Base* enemyAI, AttackInfo* attackInfo, AttackInfo* addAttackInfo,
                             ConditionManager::eBuffDebuff eBuffDebuff, float fBuffDuration, float fBuffAbility) {
  std::vector<Skill_Base*>& list = m_dicSkill[eSkill];
  Skill_Base* skill = nullptr;
  for (Skill_Base* pooled : list)
    if (pooled->Get_IsPool()) {
      skill = pooled;
      break;
    }
  if (!skill) {
    skill = Create(eSkill);
    // A kind without a name, such as NONE, or without a usable template starts nothing.
    if (!skill) return;
    list.push_back(skill);
  }
  // The order differs from this method's own: the user comes first and the layer before the enemy.
  // Neighbouring floats swapped by mistake would still compile.
  skill->Init(userAI, nTargetLayer, enemyAI, attackInfo, addAttackInfo, fSkillDuration, fSkillAbility, eBuffDebuff,
              fBuffDuration, fBuffAbility);
}

namespace {

/// The effect's animations come from the package under the template's name.
void Give_Controller(engine::Object& object, const std::string& name) {
  auto* animator = object.GetComponentInChildren<engine::Animator>(true);
  // A controller the template already carries is kept.
  if (!animator || animator->controller()) return;
  auto json = AssetBundleManager::Instance().Load_AnimatorController(name);
  if (auto controller = json ? engine::AnimatorController::FromJson(*json) : nullptr)
    animator->SetController(controller);
}

}  // namespace

Skill_Base* SkillManager::Create(Skill_Base::eSkill eSkill) {
  const std::string kind = Skill_Base::Name(eSkill);
  if (kind.empty()) return nullptr;
  auto tpl = AssetBundleManager::Instance().LoadGameObject("Skill_" + kind);
  engine::Object* object = tpl ? tpl->Instantiate(m_skillFolderTr) : nullptr;
  auto* accessor = object ? object->GetComponent<SkillAccessor>() : nullptr;
  Skill_Base* skill = accessor ? accessor->Get_Skill() : nullptr;
  // Done at creation, before the first Init, because an effect may play a state as soon as it
  // starts.
  if (skill) Give_Controller(*object, "Skill_" + kind);
  if (!skill) {
    engine::Log::Error("the effect template Skill_{0} is missing or carries no effect", kind);
    // No list would hold this object, so it is destroyed here.
    if (object) engine::Object::Destroy(object);
  }
  return skill;
}

const std::vector<Skill_Base*>& SkillManager::Get_Skills(Skill_Base::eSkill eSkill) const {
  static const std::vector<Skill_Base*> kNone;
  auto it = m_dicSkill.find(eSkill);
  return it == m_dicSkill.end() ? kNone : it->second;
}
