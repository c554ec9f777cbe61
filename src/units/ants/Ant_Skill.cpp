/*
 * Supplies the shared steps from which the numbered ants build their skills. A skill rolls for
 * chance and critical, fills a damage record, and then either hits one unit directly or arms the
 * splash on the target's layer. Conditions and heals go through Give, which forwards to
 * HitCondition.
 */
#include "units/ants/Ant_Skill.h"

#include "engine/LogOnce.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "physics/Collider2D.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/AI_Info.h"
#include "units/HitCondition.h"
#include "units/Splash.h"

// A chance below 1 never succeeds and 100 always does; 25 succeeds on the part of the range from 1
// to 25, about 24 % of rolls.
bool Ant_Skill::Roll_Chance(float chance) { return engine::Random::Range(1.0f, 100.0f) <= chance; }

AttackInfo::eOption Ant_Skill::Roll_Critical(float& damage) const {
  // The integer roll stops at 99, so a critical chance of 99 or more always succeeds and one below
  // 1 never does.
  if (Get_Curr_CriProb() < static_cast<float>(engine::Random::Range(1, 100))) return AttackInfo::E_NONE;
  // With damage 200 and critical damage 50 the result is 200 + 200 * 50 * 0.01 = 300.
  damage += damage * Get_Curr_CriDmg() * 0.01f;
  return AttackInfo::E_CRITICAL;
}

bool Ant_Skill::Hit_With_Record(AI_Base* unit, eAttackType type, float damage, AttackInfo::eOption option) {
  if (!unit) return false;
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  // E_TOTAL is replaced by the ant's own attack type before the record is filled.
  if (type == eAttackType::E_TOTAL) type = m_eAttackType;
  // One record is reused for these hits, so its contents last until the next one.
  m_attackInfo->Init(type, damage, option);
  return unit->Damage(this, *m_attackInfo, nullptr);
}

bool Ant_Skill::Hit_With_Critical(AI_Base* unit, eAttackType type, float damage) {
  const AttackInfo::eOption option = Roll_Critical(damage);
  return Hit_With_Record(unit, type, damage, option);
}

void Ant_Skill::Give(AI_Base* unit, eBuffDebuff type, float duration, float ability, float ignoreAbility,
                     float effectScale) {
  HitCondition::Apply(unit, type, duration, ability, ignoreAbility, effectScale);
}

int Ant_Skill::Target_Layer() const {
  return m_TargetAI ? m_TargetAI->gameObject()->layer : engine::Layers::kEnemy;
}

void Ant_Skill::Arm_Splash(AttackInfo& record, eBuffDebuff type, float duration, float ability) {
  if (!m_splash) {
    engine::LogOnce::Warning("ant {0} has no area hit in its template", m_nCode);
    return;
  }
  m_splash->Init(this, Target_Layer(), &record, nullptr, nullptr, 0, type, duration, ability, 0);
}

void Ant_Skill::Release_Splash() {
  if (m_splash) m_splash->Release();
}

void Ant_Skill::Heal_Around(float radius, float ability, bool includeSelf) {
  physics::PhysicsWorld* world = physics::PhysicsWorld::Existing();
  if (!world) return;
  const engine::Vec3 at = gameObject()->position();
  static const uint32_t mask = physics::LayerMask::GetMask({"ANT"});
  for (physics::Collider2D* collider : world->OverlapCircleAll({at.x, at.y}, radius, mask)) {
    if (collider->isTrigger()) continue;  // a unit's sensing circle; its body counts it once
    auto* info = collider->gameObject()->GetComponent<AI_Info>();
    // A collider's object may carry an AI_Info that leads to the unit, or the unit itself.
    AI_Base* unit = info ? info->Get_AI() : collider->gameObject()->GetComponent<AI_Base>();
    if (!Is_Alive(unit) || (unit == this && !includeSelf)) continue;
    if (unit->Get_Class() == eClassType::E_CASTLE || unit->Get_Class() == eClassType::E_CASTLE_BARRIER) continue;
    Give(unit, eBuffDebuff::Heal, 0, ability);
  }
}

bool Ant_ChanceSkill::Choose_Skill() {
  // The flag is set but not cleared here, so a failed roll still returns true while an earlier
  // success is pending.
  if (Roll_Chance(A(0))) m_isActive_Skill = true;
  return m_isActive_Skill;
}
