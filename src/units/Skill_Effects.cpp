// The effects that play once: the ice drill, the iceberg, both explosions and the holy light.
#include "units/Skill_Effects.h"

#include "engine/Animator.h"
#include "engine/Object.h"
#include "physics/Collider2D.h"
#include "units/AI_Base.h"
#include "units/AI_Info.h"
#include "units/HitCondition.h"
#include "units/Splash.h"

namespace {

void Stand_At(engine::Object* object, engine::Vec3 at) { object->setPosition({at.x, at.y, object->position().z}); }

}  // namespace

Splash* Skill_OncePlay::Get_Splash() {
  // A template without a splash gives nullptr, which the callers check for.
  if (!m_splash) m_splash = gameObject()->GetComponentInChildren<Splash>(true);
  return m_splash;
}

void Skill_OncePlay::Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo,
                          AttackInfo* addAttackInfo, float fSkillDuration, float fSkillAbility,
                          ConditionManager::eBuffDebuff eBuffDebuff, float fBuffDebuffDuration,
                          float fBuffDebuffAbility) {
  Skill_Base::Init(userAI, nTargetLayer, enemyAI, attackInfo, addAttackInfo, fSkillDuration, fSkillAbility,
                   eBuffDebuff, fBuffDebuffDuration, fBuffDebuffAbility);
  // Must follow the base Init, which has just put the effect at the unit's bottom position.
  if (AtCentre() && enemyAI) Stand_At(gameObject(), enemyAI->Get_Center_Pos());
  Splash* splash = Get_Splash();
  // The splash receives the target layer, the main record and the condition. Without a record it
  // is not started, and the animation plays alone.
  if (splash && attackInfo)
    splash->Init(userAI, nTargetLayer, attackInfo, nullptr, nullptr, 0, eBuffDebuff, fBuffDebuffDuration,
                 fBuffDebuffAbility, 0);
  // Started after the splash is set up, because Co_Play also releases it, and an animator with
  // nothing to play ends the effect at the first check.
  StartCoroutine(Co_Play(Get_Splash()));
}

engine::Routine Skill_OncePlay::Co_Play(Splash* splash) {
  // Restarting the state matters on reuse: the wait could otherwise see the finished state of the
  // last run and end at once.
  if (engine::Animator* animator = Find_Animator()) animator->Play(StateName());
  co_await Co_AnimationEnd();
  if (splash) splash->Release();
  // Comes last, since the pool may hand the effect out again from here on.
  Release();
}

void Skill_HolyLight::Init(AI_Base* userAI, int nTargetLayer, AI_Base* enemyAI, AttackInfo* attackInfo,
                           AttackInfo* addAttackInfo, float fSkillDuration, float fSkillAbility,
                           ConditionManager::eBuffDebuff eBuffDebuff, float fBuffDebuffDuration,
                           float fBuffDebuffAbility) {
  // Calls the base directly, past Skill_OncePlay::Init, which would start the splash before the
  // choice between healing and hitting is made.
  Skill_Base::Init(userAI, nTargetLayer, enemyAI, attackInfo, addAttackInfo, fSkillDuration, fSkillAbility,
                   eBuffDebuff, fBuffDebuffDuration, fBuffDebuffAbility);
  // Aimed at the user's own layer the light heals: with the user on layer 8, target layer 8 heals
  // and 9 hits. Without a user it hits.
  m_isHeal = userAI && nTargetLayer == userAI->gameObject()->layer;
  if (m_isHeal) {
    // A healing light stands on its user, not on the given unit, and leaves the splash unstarted;
    // OnTriggerEnter2D does the healing.
    Stand_At(gameObject(), userAI->Get_Center_Pos());
  } else {
    if (enemyAI) Stand_At(gameObject(), enemyAI->Get_Center_Pos());
    if (Splash* splash = Get_Splash(); splash && attackInfo)
      splash->Init(userAI, nTargetLayer, attackInfo, nullptr, nullptr, 0, eBuffDebuff, fBuffDebuffDuration,
                   fBuffDebuffAbility, 0);
  }
  StartCoroutine(Co_Play(Get_Splash()));
}

void Skill_HolyLight::OnTriggerEnter2D(physics::Collider2D& other) {
  // A hitting light leaves its contacts to the splash. Trigger colliders are passed over, so only
  // a unit's solid collider counts.
  if (!m_isHeal || m_isPool || other.layer() != m_nTargetLayer || other.isTrigger()) return;
  auto* info = other.gameObject()->GetComponent<AI_Info>();
  AI_Base* unit = info ? info->Get_AI() : nullptr;
  if (!unit) return;
  const auto type = unit->Get_Class();
  // Castles and their barriers get neither the heal nor the condition.
  if (type == AI_Base::eClassType::E_CASTLE || type == AI_Base::eClassType::E_CASTLE_BARRIER) return;
  // The heal takes its amount from the skill's ability with a duration of 0, while the condition
  // after it uses its own duration and ability.
  HitCondition::Apply(unit, ConditionManager::eBuffDebuff::Heal, 0, m_fAbility, 0, 0);
  HitCondition::Apply(unit, m_eBuffDebuff, m_fBuffDuration, m_fBuffAbility, 0, 0);
}
