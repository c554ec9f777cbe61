/*
 * Drives a laser attacker, a shooter with a counted burning shot, a supporter that buffs allies,
 * an area blow and a cloud shot. Ant_2200 and Ant_2201 need no roll: their attack events count up
 * and set the active flag themselves. The laser is switched by animation events of either handler,
 * and Update stretches it toward the target while it is on. Ant_2300 arms a splash in Skill that
 * both Skill_End and Release disarm.
 */
#include "units/ants/Ant_2200_2301.h"

#include <vector>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonData.h"
#include "units/AI_Info.h"
#include "units/ProjectileManager.h"

namespace {

constexpr int kEnergyBall = 4;
constexpr int kPollutionArt = 102;
constexpr float kBallScale = 2;
constexpr float kCloudTime = 4;
constexpr float kBurnTime = 4;
constexpr float kBurnAbility = 10;
constexpr float kBurnUtilization = 120;

}  // namespace

// ---------------- Ant_2200 ----------------

void Ant_2200::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 spawnPos, int orderInLayer) {
  // Looked up before the base Init and kept for later lives; either may stay null and is checked
  // before use.
  if (!m_laserPointTr) m_laserPointTr = gameObject()->FindChild("LaserPoint");
  if (!m_lineRenderer) m_lineRenderer = gameObject()->FindChild("Laser");
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAtkCount = 0;
  m_isOnLaiser = false;
  Show_Beam(false);
}

void Ant_2200::Near_AttackEvent(bool /*isLanded*/) {
  // Returns while the count is within kSwings, so the next swing sets the flag: were kSwings 3,
  // the fourth would. Whether a swing landed does not matter.
  if (++m_nAtkCount <= kSwings) return;
  m_isActive_Skill = true;
  m_nAtkCount = 0;
}

void Ant_2200::Skill() {
  Attack(E_ENABLE_CRITICAL, 0, 0, nullptr, A(0), eAttackType::E_TOTAL);
  // Given whatever the attack returned.
  Give(m_TargetAI, eBuffDebuff::Blindness, kBlindnessTime, kBlindnessAbility);
}

void Ant_2200::AttackEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Ant_Skill::AttackEvent(entry, e);
  Laser_Event(e.name);
}

void Ant_2200::SkillEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Ant_Skill::SkillEvent(entry, e);
  Laser_Event(e.name);
}

void Ant_2200::Laser_Event(const std::string& name) {
  if (name == "Point_Start") m_isOnLaiser = true;
  else if (name == "Point_End") m_isOnLaiser = false;
  else return;
  Show_Beam(m_isOnLaiser);
}

void Ant_2200::Show_Beam(bool shown) {
  if (m_lineRenderer) m_lineRenderer->SetActive(shown);
}

// The beam runs level from the laser point to above the target.
void Ant_2200::Update() {
  Ant_Skill::Update();
  if (!m_isOnLaiser) return;
  const engine::Vec3 from = m_laserPointTr ? m_laserPointTr->position() : Get_Center_Pos();
  // Without a target the end falls on the start and the beam has no length.
  m_vecLaiser = {m_TargetAI ? m_TargetAI->gameObject()->position().x : from.x, from.y, 0};
  if (!m_lineRenderer) return;
  // Centred between the ends and stretched by the gap: from x 2 to 8 it sits at 5 with size 6. A
  // target to the left gives a negative size.
  m_lineRenderer->setPosition({(from.x + m_vecLaiser.x) * 0.5f, from.y, 0});
  engine::Vec3& size = m_lineRenderer->localScale;
  size.x = m_vecLaiser.x - from.x;
}

void Ant_2200::Stand_Ignore() {
  if (m_isOnLaiser) Show_Beam(false);
  Ant_Skill::Stand_Ignore();
}

// ---------------- Ant_2201 ----------------

void Ant_2201::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Shooter::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAttackCount = 0;
  m_fProjectileScale = 3;
}

void Ant_2201::Long_AttackEvent() {
  // Counts shots, not hits: the one after kShots sets the flag and starts the count again.
  if (++m_nAttackCount <= kShots) return;
  m_nAttackCount = 0;
  m_isActive_Skill = true;
}

void Ant_2201::Skill() {
  // Uses the ant's own art and scale; the burn's time and strength are fixed constants, not A
  // values.
  Shoot_Described(Get_ProjectileResourceCode(), m_fProjectileScale, eBuffDebuff::Burn, kBurnTime, kBurnAbility,
                  Skill_Base::eSkill::EXPLOSION, kBurnUtilization);
}

// ---------------- Ant_2202 ----------------

void Ant_2202::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_fProjectileScale = 3;
}

void Ant_2202::Long_AttackEvent() {
  GameManager* hub = Hub();
  if (!hub) return;
  std::vector<AI_Base*> allies;
  for (auto& [code, ants] : hub->Get_Dictionary_AntAI())
    for (AI_Info* info : ants) {
      AI_Base* ant = info ? info->Get_AI() : nullptr;
      if (ant && ant != this && info->Get_IsLive() && ant->Get_Direction() == m_eDirection) allies.push_back(ant);
    }
  // With no ally there is nothing to draw from; with three the index below runs 0 to 2.
  if (allies.empty()) return;
  AI_Base* ally = allies[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(allies.size())))];
  // Both buffs go to the same ally, with equal time and strength.
  Give(ally, eBuffDebuff::AttackSpeedUp, kBuffTime, A(0));
  Give(ally, eBuffDebuff::Rage, kBuffTime, A(0));
}

// ---------------- Ant_2300 and Ant_2301 ----------------

void Ant_2300::Skill() {
  Arm_Splash(Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, A(1), eAttackType::E_TOTAL), eBuffDebuff::Faint, A(2), 0);
}

void Ant_2300::Skill_End() {
  Ant_ChanceSkill::Skill_End();
  Release_Splash();
}

void Ant_2300::Release(AI_Base* killer) {
  // Disarmed before the base release, for an ant that goes mid-skill.
  Release_Splash();
  Ant_ChanceSkill::Release(killer);
}

void Ant_2301::Skill() {
  // The shot itself has no condition; kCloudTime and A2 belong to the POLLUTION skill it carries.
  Shoot(static_cast<int>(ProjectileManager::eProjectileOption::E_NONE), A(1), 1, nullptr, eBuffDebuff::None, 0, 0,
        kEnergyBall, kPollutionArt, kBallScale, Skill_Base::eSkill::POLLUTION, kCloudTime, A(2));
}
