/*
 * Bosses driven by countdowns or by the battle's death counts in addition to their ordinary
 * attacks. Initialising a boss prepares its clock or its baseline counts. The per-frame step then
 * decides when to enter the attack status with a skill animation. For the timed skills, events
 * inside that animation do the work, and its end event sets the boss walking again. Since a step
 * starts nothing while the status is still attack, the end event is what lets the next timed skill
 * begin. Counted skills run beside this and share the same status.
 */
#include "units/bosses/Boss_Timed.h"

#include "core/player/TimeManager.h"
#include "core/services/EffectManager.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonData.h"
#include "engine/Time.h"
#include "physics/Collider2D.h"
#include "units/CastleController.h"
#include "units/Castle_AI.h"
#include "units/Projectile.h"
#include "units/ProjectileManager.h"
#include "units/bosses/Boss_16_17_Skill.h"

namespace {

constexpr int kSummonCodes = 10;
constexpr float kSummonSplashPercent = 250;
constexpr float kSummonFaintTime = 2.5f;
constexpr float kSummonShotScale = 2;
constexpr int kEnergyBall = 4;
constexpr float kCastleShotScale = 4;
constexpr float kCastleShotHpPercent = 0.5f;
// A factor on the attack value, unlike kSummonSplashPercent, which is a percentage.
constexpr float kPoisonShare = 1.5f;
constexpr float kPoisonTime = 3;
constexpr float kPoisonAbility = 2;

// Frame time converted to battle time: at battle speed 2 a frame of 0.02 s counts as 0.04 s.
float BattleDelta() { return engine::Time::deltaTime() * TimeManager::Get_TimeScale(); }

void Spawn_At(EffectManager::eEffectType type, engine::Vec3 at, int sortingOrder) {
  if (auto* effects = EffectManager::Instance())
    effects->Spawn_Effect(type, at.x, at.y, sortingOrder, false, nullptr, 0, false, false, 0);
}

void Summon(GameManager::eDirection direction, int firstCode, engine::Vec3 at) {
  // The upper bound is excluded, so a first code of 30 gives 30 to 39.
  if (GameManager* hub = GameManager::Instance())
    hub->Spawn_Enemy_OnlySkill(direction, engine::Random::Range(firstCode, firstCode + kSummonCodes), at);
}

}  // namespace

// ---------------- Boss_10 and Boss_11 ----------------

Boss_Summoner::Boss_Summoner() { m_isKeepAttackOnDelay = true; }

void Boss_Summoner::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                         engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  Add_SkillEvents();
  // Looked up once per object. It may stay null, in which case summons appear at the boss's bottom
  // position.
  if (!m_spawnTr) m_spawnTr = gameObject()->FindChild("SpawnPos");
  m_nAttackCount = 0;
  // At battle speed 2 this loads 3.5, which the step drains at double rate, so the first summon is
  // due after 1.75 s of frame time.
  m_fCurr_MobSpawnTime = m_fMax_MobSpawnTime / TimeManager::Get_TimeScale();
  Release_Splash();
}

// The countdown runs at battle speed and is reloaded divided by it: at speed s a summon comes every
// 7 / s² seconds of frame time.
void Boss_Summoner::Step() {
  m_fCurr_MobSpawnTime -= BattleDelta();
  // The countdown keeps falling below zero while the boss is fainted or attacking, so an overdue
  // summon starts in the first free frame. The overshoot is not taken off the next interval.
  if (m_isDie || m_fCurr_MobSpawnTime > 0 || m_isFaint || m_eStatus == eStatus::E_ATTACK) return;
  m_fCurr_MobSpawnTime = m_fMax_MobSpawnTime / TimeManager::Get_TimeScale();
  Start_Attack_Animation("Skill_1", false);
}

void Boss_Summoner::Skill_1_Event(const engine::SkeletonEventData& e) {
  if (e.name != "Skill_1") return;
  const engine::Vec3 at = m_spawnTr ? m_spawnTr->position() : Get_Bottom_Pos();
  Summon(m_eDirection, kFirstSummon, at);
  Spawn_At(EffectManager::eEffectType::SUMMON, at, Get_SortOrder());
}

void Boss_Summoner::Skill_1_EndEvent(const engine::SkeletonEventData& e) {
  if (e.name == "Skill_1_End") Walk_On();
}

void Boss_Summoner::Attack_Long_Distance(int attackOption, int projectileOption, float fixedDmg, float addDmg,
                                         float utilization, int splashNum, AttackInfo* addAttackInfo, int buffDebuff,
                                         float buffDebuffDuration, float buffDebuffAbility,
                                         float buffDebuffIgnoreAbility, int projectileCode,
                                         int projectileResourceCode, float /*projectileScale*/, int skill,
                                         float skillDuration, float skillAbility) {
  // Returning here also skips the count below, so an attempt without a target brings the skill no
  // nearer.
  if (!m_TargetAI) return;
  Boss_Frame::Attack_Long_Distance(attackOption, projectileOption, fixedDmg, addDmg, utilization, splashNum,
                                   addAttackInfo, buffDebuff, buffDebuffDuration, buffDebuffAbility,
                                   buffDebuffIgnoreAbility, projectileCode, projectileResourceCode, kSummonShotScale,
                                   skill, skillDuration, skillAbility);
  Count_Attack(2);
}

void Boss_Summoner::Skill() {
  if (!m_TargetAI) return;
  AttackInfo& record = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, kSummonSplashPercent, eAttackType::E_TOTAL);
  Arm_Splash(record, nullptr, 0, eBuffDebuff::Faint, kSummonFaintTime, 0);
}

void Boss_Summoner::SkillEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Boss_Frame::SkillEndEvent(entry, e);
  // The Faint splash stays armed from the skill until this event; the releases in Init and
  // Release_Event cover a skill that never gets this far.
  if (e.name == "Skill_Finish") Release_Splash();
}

// ---------------- Boss_16 and Boss_17 ----------------

void Boss_ShieldBearer::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                             engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  Add_SkillEvents();
  if (!m_fireTr) m_fireTr = gameObject()->FindChild("FirePos");
  if (!m_skill) m_skill = gameObject()->GetComponentInChildren<Boss_16_17_Skill>(true);
  // The boss stands still until its walk animation raises "Move_Start".
  m_isMove = false;
  m_nAttackCount = 0;
  m_fCurr_Skill_1_Time = m_fMaxSkill_1_Time / TimeManager::Get_TimeScale();
}

// The countdown runs on frame time and is reloaded divided by the battle speed: one castle shot every
// 7 battle seconds.
void Boss_ShieldBearer::Step() {
  // The battle speed enters only through the reload. A countdown loaded with 7 at speed 1 still
  // takes 7 s of frame time if the speed rises to 2 midway; the next one is loaded with 3.5.
  m_fCurr_Skill_1_Time -= engine::Time::deltaTime();
  if (m_isDie || m_fCurr_Skill_1_Time > 0 || m_isFaint || m_eStatus == eStatus::E_ATTACK) return;
  m_fCurr_Skill_1_Time = m_fMaxSkill_1_Time / TimeManager::Get_TimeScale();
  Start_Attack_Animation("Skill_1", false);
}

void Boss_ShieldBearer::Move() {
  // Search_Enemy stands on the left of the test, so the search runs during an attack as well; with
  // the operands swapped it would be skipped then.
  if (Search_Enemy() && m_eStatus != eStatus::E_ATTACK) {
    // The attack animation replaces the walk, whose "Move_End" may then never arrive, so the flag
    // is cleared by hand. Otherwise the boss would slide while attacking.
    m_isMove = false;
    Start_Attack_Animation(m_isActive_Skill ? "Skill" : "Attack", false);
  } else if (m_isMove) {
    Move_Translate();
  }
}

void Boss_ShieldBearer::Move_Event(const engine::SkeletonEventData& e) {
  if (e.name == "Move_Start") m_isMove = true;
  else if (e.name == "Move_End") m_isMove = false;
}

void Boss_ShieldBearer::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(2); }

void Boss_ShieldBearer::Skill() {
  if (!m_skill) return;
  // A shield still up from the previous skill is ended first, so the new one starts with its full
  // 5 s.
  m_skill->Release();
  m_skill->Init(this, kShieldTime);
}

void Boss_ShieldBearer::Release_Event() {
  Boss_Frame::Release_Event();
  // The shield is a separate component that the common release does not cover, so it is ended here
  // along with the splash.
  if (m_skill) m_skill->Release();
}

void Boss_ShieldBearer::Skill_1_Event(const engine::SkeletonEventData& e) {
  if (e.name != "Skill_1") return;
  GameManager* hub = Hub();
  CastleController* castles = hub ? hub->m_castleController : nullptr;
  Castle_AI* castle = castles ? castles->Get_Castle_AI() : nullptr;
  // If any link to the castle or the projectile manager is missing, the shot is dropped, but the
  // animation still runs on to its end event.
  if (!castle || !hub->m_projectileManager) return;
  ProjectileManager::stProjectleInfo info;
  info.Init(ProjectileManager::eProjectileOption::E_DIRECT, engine::Layers::kAnt, gameObject()->layer,
            eClassType::E_CASTLE, kEnergyBall, m_nShotResource, kCastleShotScale, eBuffDebuff::None, 0, 0, 1,
            Skill_Base::eSkill::NONE, 0, 0);
  // The damage is what Get_Heal_Hp returns for 0.5 percent, so it follows the boss's HP and not
  // its attack value.
  AttackInfo& record = Own_Record(Get_Heal_Hp(kCastleShotHpPercent));
  // The shot is aimed at the castle's bottom position, whatever the boss's current target is.
  hub->m_projectileManager->Spawn_Projectile(this, info, castle->Get_Bottom_Pos(), &record, nullptr);
}

void Boss_ShieldBearer::Skill_1_EndEvent(const engine::SkeletonEventData& e) {
  if (e.name == "Skill_1_End") Walk_On();
}

// Projectiles skip a shielded boss, so the boss itself takes in the enemy ones that reach it.
void Boss_ShieldBearer::OnTriggerEnter2D(physics::Collider2D& other) {
  if (!m_isDamageInvalidate_Projectile || m_isDie || other.layer() != engine::Layers::kProjectile) return;
  auto* projectile = other.gameObject()->GetComponent<Projectile>();
  // Projectiles already back in the pool and those fired from the boss's own layer are passed
  // over.
  if (!projectile || projectile->Get_IsPool() || projectile->Get_FiredManLayer() == gameObject()->layer) return;
  // The projectile's damage goes into the ignoreAbility argument, while ability, where
  // Boss_Armoured puts its percentage, stays 0. It is read before the projectile is released.
  Give(this, eBuffDebuff::Heal, 0, 0, projectile->Get_Damage());
  projectile->Relase();
}

// ---------------- Boss_18 and Boss_19 ----------------

void Boss_DeathSummoner::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                              engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  if (!m_dustSpawnPos) m_dustSpawnPos = gameObject()->FindChild("DustPos");
  // Deaths from before this spawn become the baseline and cause no draw.
  m_nAntDieCount = Dead_Ants();
  m_nEnemyDieCount = Dead_Enemies();
}

// The dead-enemy look is skipped while the boss attacks, also when the dead-ant look has just started
// the skill; a later frame sees it.
void Boss_DeathSummoner::Step() {
  if (Take_Death_Change(m_nAntDieCount, Dead_Ants())) Draw_Summon();
  if (Take_Death_Change(m_nEnemyDieCount, Dead_Enemies())) Draw_Summon();
}

void Boss_DeathSummoner::Draw_Summon() {
  // A draw of 9.9 starts the skill and one of 10 does not. The change is already remembered by
  // then, so a failed draw is not repeated for the same deaths.
  if (engine::Random::Range(0.0f, 100.0f) < kChance) Start_Attack_Animation("Skill", true);
}

void Boss_DeathSummoner::Skill() {
  // The dust has its own point on the boss, while the enemy itself appears at the bottom position.
  Spawn_At(EffectManager::eEffectType::SUMMON_DUST, m_dustSpawnPos ? m_dustSpawnPos->position() : Get_Bottom_Pos(),
           Get_SortOrder());
  Summon(m_eDirection, kFirstSummon, Get_Bottom_Pos());
}

// ---------------- Boss_28 and Boss_29 ----------------

Boss_PoisonCarrier::Boss_PoisonCarrier() { m_isKeepAttackOnDelay = true; }

void Boss_PoisonCarrier::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                              engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  Add_SkillEvents();
  // m_isPoison spans the whole phase from the start of its animation; m_isPoisoning covers only
  // the part in which attackers are poisoned.
  m_isPoison = m_isPoisoning = false;
  m_nAttackCount = 0;
}

void Boss_PoisonCarrier::Step() {
  // The clock also runs during a phase, so the 7 s are measured from start to start. If the
  // animation takes 1 s, poisoning lasts from second 1 to second 5 and the next phase is due at
  // second 7.
  m_fPoisionTime += BattleDelta();
  if (!m_isPoison && m_fPoisionTime >= kPhaseEvery && !m_isDie && !m_isFaint && m_eStatus != eStatus::E_ATTACK) {
    m_fPoisionTime = 0;
    m_fRemain_PoisonTime = kPhaseTime;
    m_isPoison = true;
    Start_Attack_Animation("Skill_1", false);
  }
  // The remaining time is untouched until the animation has ended, so the animation does not eat
  // into the 4 s of poisoning.
  if (!m_isPoisoning) return;
  m_fRemain_PoisonTime -= BattleDelta();
  if (m_fRemain_PoisonTime <= 0) m_isPoison = m_isPoisoning = false;
}

void Boss_PoisonCarrier::Skill_1_EndEvent(const engine::SkeletonEventData& e) {
  if (e.name != "Skill_1_End") return;
  Walk_On();
  m_isPoisoning = true;
}

bool Boss_PoisonCarrier::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  const bool landed = Boss_Frame::Damage(attacker, attackInfo, addAttackInfo);
  // A boss killed by this hit poisons nobody.
  if (m_isDie) return landed;
  // The result of the hit is not asked, so an attacker whose hit did not land is poisoned too.
  // Damage credited to the boss itself is left out.
  if (m_isPoisoning && Is_Alive(attacker) && attacker != this && !Is_Tower(attacker))
    Give(attacker, eBuffDebuff::Poison, kPoisonTime, kPoisonAbility);
  return landed;
}

// The count reaches 1, which already exceeds the limit of 0, and returns to 0 in the same call.
void Boss_PoisonCarrier::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(0); }

void Boss_PoisonCarrier::Skill() {
  // An attack of 200 gives a record of 300. Own_Record sets no option, so unlike the summoner's
  // splash this one does not ask for a critical hit.
  Arm_Splash(Own_Record(kPoisonShare * Get_Curr_Atk()), nullptr, 0, eBuffDebuff::Poison, kPoisonTime, kPoisonAbility);
}
