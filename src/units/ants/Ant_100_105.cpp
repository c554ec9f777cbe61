/*
 * Implements ants whose skills depend on their target or cover an area, and one that leaves the
 * line to hunt a support enemy. The chance and counter ants share a simple path: the skill is
 * armed, Skill builds the hit, and area blows stay armed until an animation event or a release
 * ends them. Ant_105 runs a longer cycle: Move picks a victim, Skill jumps to it, later moves keep
 * it as the target, and Attack_End brings the ant home once it is dead. Two flags hold that cycle
 * together, one for the unused jump and one for the ongoing hunt.
 */
#include "units/ants/Ant_100_105.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/services/EffectManager.h"
#include "engine/Object.h"
#include "engine/SkeletonData.h"
#include "physics/Collider2D.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/AI_Info.h"
#include "units/Splash.h"

namespace {

using eDirection = GameManager::eDirection;

/// The height of the band Ant_105 searches between itself and the spawn point.
constexpr float kSearchHeight = 10;

// A collider's object may carry an AI_Info that points to the unit, or the unit itself. The result
// is null if neither is there, so callers have to check it.
AI_Base* UnitOf(const physics::Collider2D& collider) {
  auto* info = collider.gameObject()->GetComponent<AI_Info>();
  return info ? info->Get_AI() : collider.gameObject()->GetComponent<AI_Base>();
}

}  // namespace

// ---------------- Ant_100 ----------------

void Ant_100::Skill() {
  if (!m_TargetAI) return;
  if (!m_addAttackOption) m_addAttackOption = std::make_unique<AttackInfo>();
  // With 80 magical defence and A1 = 50 the extra hit is 40. It ignores defence, since otherwise
  // the defence that makes it larger would also cut it down.
  m_addAttackOption->Init(eAttackType::E_AP, m_TargetAI->Get_Curr_Defense(eDefenseType::E_MAGICAL) * A(1) * 0.01f,
                          AttackInfo::E_IGNORE_DEFENSE);
  Attack(E_ENABLE_CRITICAL, 0, 0, m_addAttackOption.get(), 100, eAttackType::E_TOTAL);
}

// ---------------- Ant_101 ----------------

void Ant_101::Skill() {
  if (!Target_Alive()) return;
  // With 100 attack, A1 = 150, 1000 initial HP and A2 = 5 this gives 150 + 50 = 200.
  float damage = Own_Atk() * A(1) * 0.01f + m_TargetAI->Get_Init_Hp() * A(2) * 0.01f;
  AttackInfo::eOption option = AttackInfo::E_NONE;
  if (Get_IsCritical()) {
    // The critical bonus is worked out here and covers the HP part too: 200 with a critical damage
    // of 50 becomes 300. The option then marks the hit as critical.
    damage += damage * Get_Curr_CriDmg() * 0.01f;
    option = AttackInfo::E_CRITICAL;
  }
  Hit_With_Record(m_TargetAI, eAttackType::E_TOTAL, damage, option);
}

// ---------------- Ant_102 ----------------

void Ant_102::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                   engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAttackCount = 0;
}

void Ant_102::Near_AttackEvent(bool /*isLanded*/) { ++m_nAttackCount; }

bool Ant_102::Choose_Skill() {
  // The count restarts when the skill is armed, not when it is used, so swings made in between
  // already count towards the next one.
  if (A(0) <= static_cast<float>(m_nAttackCount)) {
    m_isActive_Skill = true;
    m_nAttackCount = 0;
  }
  return m_isActive_Skill;
}

void Ant_102::Skill() {
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  // The hit is kept in a member because the splash outlasts this call.
  m_attackInfo->Init(m_eAttackType, Own_Atk() * A(1) * 0.01f, AttackInfo::E_NONE);
  Arm_Splash(*m_attackInfo);
}

void Ant_102::SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Ant_Skill::SkillEvent(entry, e);
  if (e.name == "Skill_Finish") Release_Splash();
}

// Ends the splash without waiting for the "Skill_Finish" event.
void Ant_102::Release_Event() { Release_Splash(); }

// ---------------- Ant_103 ----------------

void Ant_103::Skill() {
  // The damage goes in as the fixed amount, not as the bonus that other ants add to a full attack.
  if (Attack(E_ENABLE_IGNORE_DEFENSE, Own_Atk() * A(1) * 0.01f, 0, nullptr, 100, eAttackType::E_TOTAL))
    Give(m_TargetAI, eBuffDebuff::Faint, A(2), 0);
}

// ---------------- Ant_104 ----------------

void Ant_104::Skill() {
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  m_attackInfo->Init(eAttackType::E_AD, Own_Atk() * A(1) * 0.01f, AttackInfo::E_NONE);
  Arm_Splash(*m_attackInfo, eBuffDebuff::Knock_Back, 0, 0);
}

void Ant_104::SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Ant_Skill::SkillEvent(entry, e);
  if (e.name == "Skill_Finish") Release_Splash();
}

void Ant_104::Release_Event() { Release_Splash(); }

// ---------------- Ant_105 ----------------

void Ant_105::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                   engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_isUsePossibleSkill = true;
  m_isFixingEnemy = false;
}

// A new wave allows the jump again and ends any hunt, so the old victim no longer overrides the
// normal target.
void Ant_105::Wave_Wrap_Up() {
  Ant_Skill::Wave_Wrap_Up();
  m_isUsePossibleSkill = true;
  m_isFixingEnemy = false;
}

bool Ant_105::Search_Enemy_SensingRange() {
  const LiveTargetHit hit = Ray_Ahead(m_fSensingRange);
  if (!hit) return false;
  m_TargetAI = hit.unit;
  return true;
}

void Ant_105::Move() {
  // The flags are tested first to spare the search. An enemy must be within sensing range before a
  // jump is considered, even though the victim may stand much farther away.
  if (m_isUsePossibleSkill && !m_isFixingEnemy && Search_Enemy_SensingRange()) {
    if (AI_Base* support = Find_SkillTarget()) {
      m_skillTaget = support;
      m_isActive_Skill = true;
      m_eStatus = eStatus::E_ATTACK;
      Set_Animation(0, "Skill", false);
      return;
    }
  }
  if (!Search_Enemy()) {
    Move_Translate();
    return;
  }
  // During a hunt the enemy just found serves only as the sign to attack; the blow goes to the
  // chosen victim.
  if (m_isFixingEnemy) m_TargetAI = m_skillTaget;
  m_eStatus = eStatus::E_ATTACK;
  Set_Animation(0, "Attack", false);
}

AI_Base* Ant_105::Find_SkillTarget() const {
  physics::PhysicsWorld* world = physics::PhysicsWorld::Existing();
  GameManager* hub = Hub();
  if (!world || !hub) return nullptr;
  const engine::Vec3 from = gameObject()->position();
  const engine::Vec3 to = hub->Get_EnemySpawnPos(m_eDirection);
  const engine::Vec2 center{(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f};
  // The box spans the way from the ant to the spawn point. From x = 2 to x = 12 on the same
  // height, it is centred on 7, 10 wide and 10 high; the minimum height keeps it from becoming a
  // flat line.
  const engine::Vec2 size{std::fabs(to.x - from.x), std::max(std::fabs(to.y - from.y), kSearchHeight)};
  static const uint32_t mask = physics::LayerMask::GetMask({"ENEMY"});
  std::vector<physics::Collider2D*> found = world->OverlapBoxAll(center, size, 0, mask);
  auto distance = [&](const physics::Collider2D* c) {
    const engine::Vec3 at = c->gameObject()->position();
    return std::hypot(at.x - from.x, at.y - from.y);
  };
  // Nearest first, so the first unit to pass the checks below is the answer. Equal distances keep
  // the order of the query.
  std::stable_sort(found.begin(), found.end(), [&](auto* a, auto* b) { return distance(a) < distance(b); });
  for (const physics::Collider2D* collider : found) {
    if (collider->isTrigger()) continue;
    AI_Base* unit = UnitOf(*collider);
    if (!unit || unit->Get_IsDie() || unit->Get_Class() != eClassType::E_SUPPORT) continue;
    if (unit->Get_Direction() == m_eDirection || !Is_Inside_Field(*unit)) continue;
    return unit;
  }
  return nullptr;
}

// A unit walking right came from the left spawn point, one walking left from the right one.
bool Ant_105::Is_Inside_Field(const AI_Base& unit) const {
  // The hub is used without a check because Find_SkillTarget, the caller, has already made sure of
  // it.
  GameManager* hub = Hub();
  const float x = unit.gameObject()->position().x;
  // With the left spawn point at x = -10, a unit walking right counts as inside from -7.5 on.
  if (unit.Get_Direction() == eDirection::E_RIGHT) return x >= hub->Get_EnemySpawnPos(eDirection::E_LEFT).x + kInsideField;
  if (unit.Get_Direction() == eDirection::E_LEFT) return x <= hub->Get_EnemySpawnPos(eDirection::E_RIGHT).x - kInsideField;
  return false;
}

void Ant_105::Skill() {
  // The victim may have died since Move chose it. The ant then stays put and keeps its jump for
  // this wave.
  if (!Is_Alive(m_skillTaget)) return;
  m_isUsePossibleSkill = false;
  m_isFixingEnemy = true;
  // Has to come before the move, so that the dust rises where the ant leaves.
  Dust(m_eDirection == eDirection::E_LEFT);
  engine::Object* self = gameObject();
  engine::Vec3 at = self->position();
  const float side = m_eDirection == eDirection::E_LEFT ? 1.0f : -1.0f;
  // The ant lands half the victim's height scale away, with the victim still ahead of it. Facing
  // right, a victim at x = 10 with scale 2 puts it at 9.
  at.x = m_skillTaget->gameObject()->position().x + 0.5f * m_skillTaget->gameObject()->localScale.y * side;
  self->setPosition(at);
  // Passes the new position to the physics world at once, so queries made before the next step
  // find the ant there.
  if (physics::PhysicsWorld* world = physics::PhysicsWorld::Existing()) world->SyncTransforms();
  Give(this, eBuffDebuff::Stealth, kStealthTime, 0, A(0));
}

void Ant_105::Attack_End() {
  // Goes on only when a hunt is under way and its victim is no longer alive; ordinary attacks
  // leave the ant where it is.
  if (!m_isFixingEnemy || Is_Alive(m_skillTaget)) return;
  // The jump itself stays used up, so the ant fights normally until Init or the end of the wave.
  m_isFixingEnemy = false;
  // The dust is mirrored the other way from the jump, as the ant now travels back, and is again
  // placed before the move.
  Dust(m_eDirection != eDirection::E_LEFT);
  if (GameManager* hub = Hub()) gameObject()->setPosition(hub->Get_AntSpawnPos());
}

void Ant_105::Dust(bool flipX) const {
  EffectManager* effects = EffectManager::Instance();
  if (!effects) return;
  const engine::Vec3 at = gameObject()->position();
  effects->Spawn_Effect(EffectManager::eEffectType::BOTTOM_DUST, at.x, at.y, Get_SortOrder(), false, nullptr, 1, flipX,
                        false, 0);
}
