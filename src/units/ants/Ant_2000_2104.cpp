/*
 * Turns skill rolls and animation events into shots, an ally heal and an iceberg. The Ant_Shooter
 * helpers offer two routes: Shoot fills in the long argument list of Attack_Long_Distance, while
 * Shoot_Described builds a projectile description and spawns it directly. Ant_2003 and Ant_2100
 * need no roll and add their extra record to the ordinary attack. Extra records are members of the
 * ant, because the shot is handed a pointer to them.
 */
#include "units/ants/Ant_2000_2104.h"

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonData.h"
#include "units/AI_Info.h"
#include "units/ProjectileManager.h"
#include "units/SkillManager.h"

namespace {

using eFlight = ProjectileManager::eProjectileOption;

constexpr int kEnergyBall = 4;
constexpr int kSlowBallArt = 100;
constexpr int kStormArt = 101;
constexpr float kSkillShotScale = 2;
constexpr float kConditionTime = 4;

int Flight(eFlight flight) { return static_cast<int>(flight); }

}  // namespace

// ---------------- Shooters ----------------

void Ant_Shooter::Shoot(int flight, float utilization, int hits, AttackInfo* extra, eBuffDebuff buff, float duration,
                        float ability, int code, int art, float scale, Skill_Base::eSkill skill, float skillDuration,
                        float skillAbility) {
  Attack_Long_Distance(E_NONE, flight, 0, 0, utilization, hits, extra, static_cast<int>(buff), duration, ability, 0,
                       code, art, scale, static_cast<int>(skill), skillDuration, skillAbility);
}

void Ant_Shooter::Shoot_Described(int art, float scale, eBuffDebuff buff, float duration, float ability,
                                  Skill_Base::eSkill skill, float utilization) {
  GameManager* hub = Hub();
  if (!m_TargetAI || !hub || !hub->m_projectileManager) return;
  ProjectileManager::stProjectleInfo info;
  info.Init(eFlight::E_DIRECT, m_TargetAI->gameObject()->layer, gameObject()->layer, eClassType::E_NONE,
            m_nProjectileCode, art, scale, buff, duration, ability, 1, skill, 0, 0);
  AttackInfo& hit = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, utilization, eAttackType::E_TOTAL);
  hub->m_projectileManager->Spawn_Projectile(this, info, m_TargetAI->Get_Bottom_Pos(), &hit, nullptr);
}

bool Ant_Shooter::Choose_Skill_Scaled(float scale) {
  // Set before the roll, so the scale holds for ordinary shots too when the roll fails.
  m_fProjectileScale = scale;
  return Ant_ChanceSkill::Choose_Skill();
}

// ---------------- Ant_2000 and Ant_2001 ----------------

void Ant_2000::Skill() {
  Shoot(Flight(eFlight::E_NONE), A(1), 1, nullptr, eBuffDebuff::Slow, kConditionTime, A(2), kEnergyBall, kSlowBallArt,
        kSkillShotScale);
}

void Ant_2001::Skill() {
  if (!m_addAttackInfo) m_addAttackInfo = std::make_unique<AttackInfo>();
  // An attack of 50 with A1 at 40 makes an extra of 20, on top of the full main hit.
  m_addAttackInfo->Init(eAttackType::E_AP, Own_Atk() * A(1) * 0.01f, AttackInfo::E_NONE);
  Shoot(Flight(eFlight::E_DIRECT), 100, 1, m_addAttackInfo.get());
}

// ---------------- Ant_2002 ----------------

bool Ant_2002::Choose_Skill() {
  m_fProjectileScale = 1;
  if (Roll_Chance(kChance)) m_isActive_Skill = true;
  // A flag already set survives a failed roll, but the skill goes ahead only if a wounded ally is
  // found; otherwise the flag drops and the choice reports no skill.
  if (!m_isActive_Skill) return false;
  if (Check_Skill()) return true;
  m_isActive_Skill = false;
  return false;
}

// The lowest share of HP wins; among equal shares the first met stays.
bool Ant_2002::Check_Skill() {
  GameManager* hub = Hub();
  if (!hub) return false;
  m_skillTarget = nullptr;
  for (auto& [code, ants] : hub->Get_Dictionary_AntAI())
    for (AI_Info* info : ants) {
      AI_Base* ant = info ? info->Get_AI() : nullptr;
      if (!ant || !info->Get_IsLive() || ant->Get_Direction() != m_eDirection) continue;
      // Ants at full HP are passed over, so with nobody hurt there is no target and no skill.
      if (ant->Get_Curr_Hp() >= ant->Get_Init_Hp()) continue;
      // 50 of 200 HP (0.25) beats 40 of 100 (0.4): the share decides, not the points.
      if (!m_skillTarget || m_skillTarget->Get_Curr_Hp_ForPersent() > ant->Get_Curr_Hp_ForPersent()) m_skillTarget = ant;
    }
  return m_skillTarget != nullptr;
}

void Ant_2002::Skill() {
  if (!Hub()) return;
  // The chosen ant may have died since the choice; a second search then looks for another, and the
  // heal is dropped if none is hurt.
  if (!Is_Alive(m_skillTarget) && !Check_Skill()) return;
  Give(m_skillTarget, eBuffDebuff::Heal, 0, A(0));
}

// ---------------- Ant_2003 ----------------

void Ant_2003::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                    engine::Vec3 spawnPos, int orderInLayer) {
  Ant_Skill::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_fProjectileScale = 2;
}

void Ant_2003::AttackEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name != "Attack" || !m_TargetAI) return;
  // Records are taken in turn, 0 to 15 and back to 0, so the 17th shot overwrites the first one's.
  AttackInfo* extra = &m_addAttackInfo[m_nNextRecord];
  m_nNextRecord = (m_nNextRecord + 1) % kRecords;
  // The extra is passed as a fixed amount: attack 80 with A0 at 25 gives 20.
  Calc_AttackPoint(extra, E_ENABLE_IGNORE_DEFENSE, Own_Atk() * A(0) * 0.01f, 0, 100, eAttackType::E_AD);
  Attack_Long_Distance(E_NONE, Flight(eFlight::E_NONE), 0, 0, 100, 1, extra, 0, 0, 0, 0, -1, -1, -1, 0, 0, 0);
}

// ---------------- Ant_2100 ----------------

void Ant_2100::Attack_Long_Distance(int attackOption, int /*projectileOption*/, float fixedDmg, float addDmg,
                                    float utilization, int splashNum, AttackInfo* /*addAttackInfo*/, int buffDebuff,
                                    float buffDebuffDuration, float buffDebuffAbility, float buffDebuffIgnoreAbility,
                                    int projectileCode, int projectileResourceCode, float projectileScale, int skill,
                                    float skillDuration, float skillAbility) {
  if (!m_TargetAI) return;
  if (!m_addAttackInfo) m_addAttackInfo = std::make_unique<AttackInfo>();
  Calc_AttackPoint(m_addAttackInfo.get(), E_ENABLE_CRITICAL, 0, 0, A(0), eAttackType::E_AD);
  // The caller's flight and extra are replaced here, while the other arguments pass through
  // unchanged.
  Ant_Skill::Attack_Long_Distance(attackOption, Flight(eFlight::E_NONE), fixedDmg, addDmg, utilization, splashNum,
                                  m_addAttackInfo.get(), buffDebuff, buffDebuffDuration, buffDebuffAbility,
                                  buffDebuffIgnoreAbility, projectileCode, projectileResourceCode, projectileScale,
                                  skill, skillDuration, skillAbility);
}

// Replaces the base handler without calling it, so at Attack_End the status and animation are set
// by this code alone.
void Ant_2100::AttackEndEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name != "Attack_End") return;
  m_eStatus = eStatus::E_NONE;
  Set_Animation(0, "Idle", true);
}

// ---------------- Ant_2101 to Ant_2103 ----------------

void Ant_2101::Skill() { Shoot(Flight(eFlight::E_DIRECT), A(1), kPierce); }

void Ant_2102::Skill() {
  // The shock travels with the projectile as its condition, the explosion as its attached skill.
  Shoot_Described(kStormArt, kSkillShotScale, eBuffDebuff::ElectricShock, kConditionTime, A(2),
                  Skill_Base::eSkill::EXPLOSION_2, A(1));
}

void Ant_2103::Skill() {
  SkillManager* skills = SkillManager::Instance();
  if (!skills) return;
  // Damage goes into the record; the Exhaustion goes as separate arguments.
  AttackInfo& record = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, A(1), eAttackType::E_AP);
  skills->Add_Skill(Skill_Base::eSkill::ICEBERG, 0, 0, Target_Layer(), this, m_TargetAI, &record, nullptr,
                    eBuffDebuff::Exhaustion, kConditionTime, A(2));
}
