/*
 * Runs two casters, one handing its light to SkillManager and one dropping its own meteors. For
 * Ant_1301, a passed roll in Choose_Skill runs the target search, Skill then builds the damage
 * record, and Ant_1301_Skill finds or makes a free meteor to carry it. The meteor falls by tween
 * and strikes when the tween ends. Once released it stays in its caster's list, inactive, until a
 * later Skill reuses it.
 */
#include "units/ants/Ant_1300_1301.h"

#include <limits>

#include "core/services/AssetBundleManager.h"
#include "core/services/EffectManager.h"
#include "engine/LogOnce.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "units/AI_Info.h"
#include "units/HitCondition.h"
#include "units/SkillManager.h"

namespace {

using eDirection = GameManager::eDirection;

}  // namespace

// ---------------- Ant_1300 ----------------

void Ant_1300::Skill() {
  SkillManager* skills = SkillManager::Instance();
  if (!skills) return;
  // The upper bound is exclusive: the draw is 0 or 1, half the casts each.
  if (engine::Random::Range(0, 2) == 1) {
    AttackInfo& record = Calc_AttackPoint(E_NONE, 0, 0, A(3), eAttackType::E_TOTAL);
    skills->Add_Skill(Skill_Base::eSkill::HOLYLIGHT, 0, 0, Target_Layer(), this, m_TargetAI, &record, nullptr,
                      eBuffDebuff::None, 0, 0);
  } else {
    // The healing light gets no target and no damage record, and it carries the ant's own layer in
    // place of Target_Layer().
    skills->Add_Skill(Skill_Base::eSkill::HOLYLIGHT, 0, A(1), gameObject()->layer, this, nullptr, nullptr, nullptr,
                      eBuffDebuff::Recycling, kRecyclingTime, A(2));
  }
}

// ---------------- Ant_1301 ----------------

bool Ant_1301::Choose_Skill() {
  // A failed roll leaves the flag and the target as they were; a passed one replaces both with the
  // search's result.
  if (Roll_Chance(A(0))) m_isActive_Skill = Search_SkillTarget();
  return m_isActive_Skill;
}

// The farthest from the castle is the nearest to the spawn point without passing it; the first unit met
// at an x keeps its place.
bool Ant_1301::Search_SkillTarget() {
  m_TargetAI = nullptr;
  GameManager* hub = Hub();
  if (!hub) return false;
  const float way = static_cast<float>(m_eDirection);
  const float spawnX = hub->Get_EnemySpawnPos(m_eDirection).x;
  // Starts on the losing side of every x, which needs E_RIGHT to be positive and E_LEFT negative.
  float best = -way * std::numeric_limits<float>::max();
  auto consider = [&](GameManager::Registry& registry) {
    for (auto& [code, units] : registry)
      for (AI_Info* info : units) {
        AI_Base* unit = info ? info->Get_AI() : nullptr;
        if (!unit || !info->Get_IsLive() || unit->Get_Direction() == m_eDirection) continue;
        const float x = unit->gameObject()->position().x;
        // Facing right with the spawn at x 10, units at 4, 9 and 12 give 4, then 9; 12 lies past
        // the spawn and is skipped. A unit exactly on the spawn point still counts.
        const bool taken = m_eDirection == eDirection::E_RIGHT ? (x > best && x <= spawnX)
                                                               : (m_eDirection == eDirection::E_LEFT && x < best && x >= spawnX);
        if (!taken) continue;
        m_TargetAI = unit;
        best = x;
      }
  };
  // Enemies come first, so a boss at the same x does not displace one.
  consider(hub->Get_Dictionary_EnemyAI());
  consider(hub->Get_Dictionary_BossAI());
  return m_TargetAI != nullptr;
}

void Ant_1301::Skill() {
  if (!Target_Alive()) return;
  Give(this, eBuffDebuff::Heal, 0, A(1));
  if (!m_specificSkill) m_specificSkill = std::make_unique<Ant_1301_Skill>();
  // Both defences together make the meteor; the critical part adds to it as in the other skills.
  float damage = (Get_Curr_Defense(eDefenseType::E_PHYSICAL) + Get_Curr_Defense(eDefenseType::E_MAGICAL)) * A(2) * 0.01f;
  AttackInfo::eOption option = AttackInfo::E_IGNORE_DEFENSE;
  if (Get_IsCritical()) {
    // With defences 30 and 20 and A2 at 200 the base is 100; critical damage of 50 makes it 150.
    damage += damage * Get_Curr_CriDmg() * 0.01f;
    option = option | AttackInfo::E_CRITICAL;
  }
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  m_attackInfo->Init(m_eAttackType, damage, option);
  m_specificSkill->Init(this, m_TargetAI, *m_attackInfo, eBuffDebuff::Blindness, kBlindnessTime, kBlindnessAbility);
}

// ---------------- Ant_1301_Skill ----------------

void Ant_1301_Skill::Init(AI_Base* caster, AI_Base* target, AttackInfo& record, ConditionManager::eBuffDebuff condition,
                          float duration, float ability) {
  if (Ant_1301_Skill_Projectile* meteor = Free_Meteor()) meteor->Init(caster, target, record, condition, duration, ability);
}

// A new meteor joins the list still marked free; the Init that follows takes it out of the pool.
Ant_1301_Skill_Projectile* Ant_1301_Skill::Free_Meteor() {
  for (Ant_1301_Skill_Projectile* meteor : m_listProjectile)
    if (meteor->Get_IsPool()) return meteor;
  auto tpl = AssetBundleManager::Instance().LoadGameObject(kTemplate);
  engine::Object* object = tpl ? tpl->Instantiate(nullptr) : nullptr;
  auto* meteor = object ? object->GetComponent<Ant_1301_Skill_Projectile>() : nullptr;
  if (!meteor) {
    // The meteor still falls and hits without its art.
    engine::LogOnce::Warning("the template {0} is missing or carries no meteor; the meteor falls unseen", kTemplate);
    // An instantiated object that lacks the component is kept and given one; a bare object is made
    // only when there is none.
    if (!object) object = engine::Object::Create(kTemplate);
    meteor = object->AddComponent<Ant_1301_Skill_Projectile>();
  }
  m_listProjectile.push_back(meteor);
  return meteor;
}

// ---------------- Ant_1301_Skill_Projectile ----------------

void Ant_1301_Skill_Projectile::Init(AI_Base* caster, AI_Base* target, AttackInfo& record,
                                     ConditionManager::eBuffDebuff condition, float duration, float ability) {
  m_isPool = false;
  m_myAI = caster;
  m_targetAI = target;
  m_attackInfo = record;
  m_eCondtion = condition;
  m_fDuration = duration;
  m_fAbility = ability;
  engine::Object* self = gameObject();
  self->SetActive(true);
  const engine::Vec3 at = target->gameObject()->position();
  // The landing point is fixed here and not tracked; the hit later goes to the target itself,
  // wherever it has walked.
  m_landing = {at.x, at.y, 0};
  // kFallHeight is an absolute y, not an offset above the target.
  self->setPosition({at.x, kFallHeight, 0});
  engine::Tween::Move(self, m_landing, kFallTime).SetEase(engine::Ease::Linear).OnComplete([this] { Complete_Move(); });
}

void Ant_1301_Skill_Projectile::Complete_Move() {
  if (EffectManager* effects = EffectManager::Instance())
    effects->Spawn_Effect(EffectManager::eEffectType::METEOR_EXPLOSION, m_landing.x, m_landing.y + 0.5f,
                          m_myAI ? m_myAI->Get_SortOrder() : 0, false, nullptr, 0, false, false, 0);
  if (m_targetAI) m_targetAI->Damage(m_myAI, m_attackInfo, nullptr);
  HitCondition::Apply(m_targetAI, m_eCondtion, m_fDuration, m_fAbility, 0, 0);
  Release();
}

void Ant_1301_Skill_Projectile::Release() {
  m_isPool = true;
  gameObject()->SetActive(false);
}
