/*
 * Drives three kinds of boss: one that walks in hops and mixes heals and cleaves into its attacks,
 * one that drags a distant ant to itself, and one that strikes a row of ants at once. Attack
 * callbacks advance counters, an armed skill changes what the boss does next, and the skill
 * callbacks deliver the effect. The pull and the line strike choose their ants from the hub's
 * dictionary instead of the current target.
 */
#include "units/bosses/Boss_Field.h"

#include <vector>

#include "battle/MoveCamera.h"
#include "engine/Object.h"
#include "engine/SkeletonData.h"
#include "engine/Tween.h"
#include "units/AI_Info.h"

namespace {

constexpr float kStrikePercent = 200;
constexpr float kExhaustionTime = 5;
constexpr float kExhaustionAbility = 30;

float Distance(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz;  // squared: only compared
}

}  // namespace

// ---------------- Boss_4 and Boss_5 ----------------

void Boss_Hopper::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                       engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  Add_SkillEvents();
  m_nSkill_Heal_Count = m_nSkill_Splash_Count = 0;
}

// With no enemy in reach the boss advances only while m_isMove is set, which Move_Event switches
// from the walk animation. With an enemy found, a due heal is tried first, then a due cleave, then
// a normal attack.
void Boss_Hopper::Move() {
  if (!Search_Enemy()) {
    if (m_isMove) Move_Translate();
    return;
  }
  m_eStatus = eStatus::E_ATTACK;
  m_isMove = false;
  // At one near attack per walk step, heals fall due on attacks 8, 16, 24 and cleaves on 5, 10,
  // 15, so both first meet at attack 40.
  if (m_nSkill_Heal_Count == kHealEvery) {
    m_nSkill_Heal_Count = 0;
    Set_Animation(0, "Skill", true);
    m_isActive_Skill = true;
  }
  if (m_nSkill_Splash_Count == kCleaveEvery) {
    // The cleave count is left at its limit here, which keeps the cleave due.
    if (m_isActive_Skill) return;  // the cleave waits for the next walk step
    m_nSkill_Splash_Count = 0;
    Set_Animation(0, "Skill_1", true);
    m_isActive_Skill = true;
  } else if (!m_isActive_Skill) {
    // A heal armed just above also blocks this, so the normal attack does not replace its
    // animation.
    Set_Animation(0, "Attack", false);
  }
}

void Boss_Hopper::Move_Event(const engine::SkeletonEventData& e) {
  if (e.name == "Move_Start") m_isMove = true;
  else if (e.name == "Move_End") m_isMove = false;
}

void Boss_Hopper::Near_AttackEvent(bool /*isLanded*/) {
  // Both counts rise whether or not the attack landed.
  ++m_nSkill_Heal_Count;
  ++m_nSkill_Splash_Count;
}

void Boss_Hopper::Skill() { Give(this, eBuffDebuff::Heal, 0, kHealPercent); }

void Boss_Hopper::Skill_1_Event(const engine::SkeletonEventData& e) {
  if (e.name != "Skill_1") return;
  if (!m_splashAttackInfo) m_splashAttackInfo = std::make_unique<AttackInfo>();
  const float attack = Get_Curr_Atk(m_eAttackType);
  // The record holds half the attack, 100 for an attack of 200, while the full 200 is passed to
  // Arm_Splash along with the target.
  m_splashAttackInfo->Init(m_eAttackType, 0.5f * attack, AttackInfo::E_NONE);
  Arm_Splash(*m_splashAttackInfo, m_TargetAI, attack);
  GameManager* hub = Hub();
  if (hub && hub->m_moveCamera) hub->m_moveCamera->Camera_Shake(true);
}

void Boss_Hopper::Skill_1_EndEvent(const engine::SkeletonEventData& e) {
  if (e.name == "Splash_End") {
    Release_Splash();
  } else if (e.name == "Skill_1_End") {
    // The skill is disarmed before the walk is scheduled; while it stayed active, Move would start
    // neither a normal attack nor a cleave.
    Disarm_Skill();
    m_eStatus = eStatus::E_NONE;
    Set_Animation(0, "Idle", true);
    Set_Animation_Delay(Get_Curr_AtkSpd_To_Seconds(), eStatus::E_MOVE, "Walk");
  }
}

// ---------------- Boss_14 and Boss_15 ----------------

void Boss_Puller::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                       engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  if (!m_arrivalPos) m_arrivalPos = gameObject()->FindChild("ArrivalPos");
  m_nAttackCount = 0;
}

// An ant counts as facing the boss when its direction differs from the boss's. Visitors get live
// ants only, and none if there is no hub.
template <class Visit>
void Boss_Puller::For_Ants_Facing(Visit visit) const {
  GameManager* hub = Hub();
  if (!hub) return;
  for (auto& [code, ants] : hub->Get_Dictionary_AntAI())
    for (AI_Info* ant : ants)
      if (ant->Get_IsLive() && ant->Get_Direction() != m_eDirection) visit(*ant);
}

// An armed pull starts wherever the boss stands, with no target in reach; with nobody to pull it fights on.
void Boss_Puller::Move() {
  if (m_isActive_Skill) {
    bool found = false;
    For_Ants_Facing([&](AI_Info&) { found = true; });
    if (found) {
      Start_Attack_Animation("Skill", true);
      return;
    }
    // Disarming here lets the same step go on to a normal attack or a walk instead of waiting for
    // an ant to pull.
    Disarm_Skill();
  }
  if (Search_Enemy()) Start_Attack_Animation("Attack", false);
  else Move_Translate();
}

void Boss_Puller::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(2); }

void Boss_Puller::Skill() {
  const engine::Vec3 from = Get_Bottom_Pos();
  AI_Info* farthest = nullptr;
  float best = 0;
  For_Ants_Facing([&](AI_Info& ant) {
    const float d = Distance(ant.Get_Bottom_Pos(), from);
    // The first ant is taken even at distance 0, and on a tie the one found earlier stays.
    if (farthest && d <= best) return;
    farthest = &ant;
    best = d;
  });
  AI_Base* unit = farthest ? farthest->Get_AI() : nullptr;
  if (!unit) return;
  // The faint lasts exactly as long as the tween below, so it covers the whole pull.
  Give(unit, eBuffDebuff::Faint, kPullTime, 0);
  // Without an arrival point in the template the ant is brought to the boss's own bottom position.
  const engine::Vec3 to = m_arrivalPos ? m_arrivalPos->position() : from;
  engine::Tween::Move(unit->gameObject(), {to.x, to.y, 0}, kPullTime);
}

// ---------------- Boss_20 and Boss_21 ----------------

void Boss_LineStrike::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                           engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAttackCount = 0;
  m_fProjectileScale = kShotScale;
}

void Boss_LineStrike::Long_AttackEvent() { Count_Attack(3); }

bool Boss_LineStrike::Is_Ahead(const AI_Info& ant) const {
  const float own = Get_Bottom_Pos().x, x = ant.Get_Bottom_Pos().x;
  // The comparison is strict, so an ant at the same x is not ahead. Facing left at x = 5, an ant
  // at 3 is ahead and one at 7 is not.
  return m_eDirection == GameManager::eDirection::E_LEFT ? own > x : own < x;
}

// Each ant takes its own hit, rolled for a critical and reduced by its own defence.
void Boss_LineStrike::Skill() {
  GameManager* hub = Hub();
  if (!hub) return;
  // The ants are gathered first, so no hit is dealt while the hub's lists are being walked.
  std::vector<AI_Base*> struck;
  for (auto& [code, ants] : hub->Get_Dictionary_AntAI())
    for (AI_Info* ant : ants)
      if (!ant->Get_IsDie() && ant->Get_Direction() != m_eDirection && Is_Ahead(*ant)) struck.push_back(ant->Get_AI());
  for (AI_Base* unit : struck) {
    if (!unit) continue;
    // Attack is given no unit, so the target is switched to each struck ant in turn.
    m_TargetAI = unit;
    if (Attack(E_ENABLE_CRITICAL, 0, 0, nullptr, kStrikePercent, eAttackType::E_TOTAL))
      Give(unit, eBuffDebuff::Exhaustion, kExhaustionTime, kExhaustionAbility);
  }
  // The last struck ant must not remain the boss's target after the strike.
  m_TargetAI = nullptr;
}
