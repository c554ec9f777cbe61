/*
 * Bosses that fight through counted strikes, splashes and conditions, plus two that alter how hits
 * on them are handled. In the counting classes a near attack advances the shared counter, and the
 * skill that it arms acts through the base helpers. Splash strikes prepare their hit record first
 * and then pass it to the splash, which stays armed until a release call. The counter and the
 * splash outlive a single spawn, so they are reset either when the boss is initialised or when it
 * is released.
 */
#include "units/bosses/Boss_Strike.h"

#include "core/services/EffectManager.h"
#include "engine/Object.h"
#include "engine/SkeletonData.h"
#include "physics/Collider2D.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"
#include "units/AI_Info.h"

namespace {

// A factor multiplied into the attack value, whereas the two splash figures below are percentages
// handed to Calc_AttackPoint.
constexpr float kHeavyBlowShare = 1.5f;
constexpr float kSmashPercent = 250;
constexpr float kSmashTime = 5;
constexpr float kKnockSplashPercent = 300;
constexpr float kStealthTime = 4;
constexpr float kStealthEvasion = 100;
constexpr float kHealEffectScale = 3;
constexpr float kPoisonTime = 3;
constexpr float kPoisonAbility = 2;
constexpr float kCryTime = 4;
constexpr float kCryAbility = 50;

}  // namespace

// ---------------- Boss_0 and Boss_1 ----------------

// A hit the boss evaded left its record unreduced, so the answer is a share of the full damage.
bool Boss_Reflect::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  // The common handling comes first, so a boss killed by this very hit is already marked dead and
  // gives no answer.
  const bool landed = Boss_Frame::Damage(attacker, attackInfo, addAttackInfo);
  // Hits flagged as reflections are left unanswered, which keeps two reflecting units from passing
  // one hit back and forth without end.
  if (m_isDie || attackInfo.m_eAttackType != m_eAnswered || !attacker ||
      attacker->Get_Class() == eClassType::E_CASTLE || attackInfo.Has(AttackInfo::E_REFLECTION))
    return landed;
  Reflect_Damage(attacker, attackInfo, kReflectPercent);
  if (auto* effects = EffectManager::Instance()) {
    const engine::Vec3 at = Get_Center_Pos();
    effects->Spawn_Effect(EffectManager::eEffectType::REFLECT, at.x, at.y, Get_SortOrder(), true, gameObject(),
                          gameObject()->localScale.y - 0.6f, false, false, 0);
  }
  return landed;
}

// ---------------- Boss_2 and Boss_3 ----------------

bool Boss_Cleave::Attack(int /*attackOption*/, float /*fixedDmg*/, float /*addDmg*/, AttackInfo* /*addAttackInfo*/,
                         float /*utilization*/, eAttackType /*attackType*/) {
  // With an attack of 100 the record carries 50 for everyone in the area, while the current target
  // is named separately with 100. The true result says that the cleave was made, not that anybody
  // was hit.
  const float attack = Get_Curr_Atk(m_eAttackType);
  Arm_Splash(Own_Record(0.5f * attack), m_TargetAI, attack);
  return true;
}

// ---------------- Boss_6 and Boss_7 ----------------

void Boss_HeavyBlow::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                          engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  // A count of 1 left from an earlier spawn would make the very first attack arm the skill, since
  // 2 already exceeds the limit of 1.
  m_nAttackCount = 0;
}

void Boss_HeavyBlow::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(1); }

void Boss_HeavyBlow::Skill() {
  // The target is kept before the strike, so the knock-back goes to the unit that was struck even
  // if the attack changes m_TargetAI.
  AI_Base* target = m_TargetAI;
  // An attack of 200 gives a fixed damage of 300. The knock-back follows only when the strike
  // reports success.
  if (Attack(E_ENABLE_IGNORE_DEFENSE, kHeavyBlowShare * Get_Curr_Atk(), 0, nullptr, 100, eAttackType::E_TOTAL))
    Give(target, eBuffDebuff::Knock_Back, 0, 0);
}

// ---------------- Boss_8 and Boss_9 ----------------

void Boss_Smash::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                      engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAttackCount = 0;
  // Ends an area hit that was still armed when the boss was last in use.
  Release_Splash();
}

void Boss_Smash::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(3); }

void Boss_Smash::Skill() {
  // With no target the skill passes without arming a splash.
  if (!m_TargetAI) return;
  AttackInfo& record = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, kSmashPercent, eAttackType::E_TOTAL);
  Arm_Splash(record, nullptr, 0, eBuffDebuff::Smash, kSmashTime, 0);
}

void Boss_Smash::SkillEndEvent(engine::TrackEntry& entry, const engine::SkeletonEventData& e) {
  Boss_Frame::SkillEndEvent(entry, e);
  if (e.name == "Skill_Finish") Release_Splash();
}

// ---------------- Boss_12 and Boss_13 ----------------

void Boss_KnockSplash::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(3); }

void Boss_KnockSplash::Skill() {
  AttackInfo& record = Calc_AttackPoint(E_ENABLE_CRITICAL, 0, 0, kKnockSplashPercent, eAttackType::E_TOTAL);
  // There is no target check here: without a target the splash is armed on the ant layer that
  // Arm_Splash falls back to.
  Arm_Splash(record, nullptr, 0, eBuffDebuff::Knock_Back, 0, 0);
}

void Boss_KnockSplash::Release_Event() {
  Boss_Frame::Release_Event();
  // The member's initial value covers the first spawn, and this reset covers each later one.
  m_nAttackCount = 0;
}

// ---------------- Boss_22 and Boss_23 ----------------

void Boss_Armoured::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                         engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAttackCount = 0;
  // The counts at spawn are the baseline, so earlier deaths do not heal. If 40 ants are already
  // dead, the 41st brings the first heal.
  m_nAntDieCount = Dead_Ants();
  m_nEnemyDieCount = Dead_Enemies();
}

bool Boss_Armoured::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  // Only hits of the boss's own attack type reach the common handling. For others the HP change is
  // 0, addAttackInfo is ignored and the caller is told that the hit did not land.
  if (attackInfo.m_eAttackType == m_eAttackType) return Boss_Frame::Damage(attacker, attackInfo, addAttackInfo);
  Add_Hp(0, false, attackInfo.m_eAttackType);
  return false;
}

void Boss_Armoured::Step() {
  // The two counts are watched separately: an ant and an enemy dying in the same frame can give
  // two heals, 0.5 % each for Boss_22, while three ants dying between two looks give one.
  if (Take_Death_Change(m_nAntDieCount, Dead_Ants())) Give(this, eBuffDebuff::Heal, 0, m_fHealPercent, 0, kHealEffectScale);
  if (Take_Death_Change(m_nEnemyDieCount, Dead_Enemies()))
    Give(this, eBuffDebuff::Heal, 0, m_fHealPercent, 0, kHealEffectScale);
}

void Boss_Armoured::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(4); }

// The evasion of 100 travels in the ignoreAbility argument; the ability argument stays 0.
void Boss_Armoured::Skill() { Give(this, eBuffDebuff::Stealth, kStealthTime, 0, kStealthEvasion); }

// ---------------- Boss_24 and Boss_25 ----------------

void Boss_Venom::Near_AttackEvent(bool isLanded) {
  // The alive test also covers a missing target, so it has to stand before the condition is given.
  if (isLanded && Is_Alive(m_TargetAI) && !Is_Tower(m_TargetAI))
    Give(m_TargetAI, eBuffDebuff::Poison, kPoisonTime, kPoisonAbility);
}

// ---------------- Boss_26 and Boss_27 ----------------

void Boss_WarCry::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                       engine::Vec3 spawnPos, int orderInLayer) {
  Boss_Frame::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  m_nAttackCount = 0;
}

void Boss_WarCry::Near_AttackEvent(bool /*isLanded*/) { Count_Attack(2); }

void Boss_WarCry::Skill() {
  physics::PhysicsWorld* world = physics::PhysicsWorld::Existing();
  if (!world) return;
  // The layer name is resolved once, at the first cry, and the mask is then shared by all bosses
  // of this class.
  static const uint32_t mask = physics::LayerMask::GetMask({"ENEMY"});
  const engine::Vec3 at = Get_Bottom_Pos();
  for (physics::Collider2D* collider : world->OverlapCircleAll({at.x, at.y}, kRadius, mask)) {
    if (collider->isTrigger()) continue;  // a unit's sensing circle; its body counts it once
    auto* info = collider->gameObject()->GetComponent<AI_Info>();
    // A body without AI_Info yields a null unit, which the alive test below drops.
    AI_Base* unit = info ? info->Get_AI() : nullptr;
    if (!Is_Alive(unit)) continue;
    Give(unit, eBuffDebuff::Rage, kCryTime, kCryAbility);
    // A unit dealing E_AP gets MagicGuard and any other gets IronBody, in both cases with the same
    // 50 for 4 s as the Rage above.
    Give(unit, unit->Get_AttackType() == eAttackType::E_AP ? eBuffDebuff::MagicGuard : eBuffDebuff::IronBody,
         kCryTime, kCryAbility);
  }
}
