// The combat arithmetic every unit shares: building a hit, the rolls (critical, evasion, blindness), the
// defence formula, HP changes with and without modifiers, the damage numbers, reflection and the basic
// attack that the animation event "Attack" fires.
#include <algorithm>
#include <cmath>

#include "battle/DamageController.h"
#include "core/services/EffectManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonData.h"
#include "units/AI_Base.h"
#include "units/AttackInfo.h"
#include "units/ProjectileManager.h"

namespace {

// The share of damage taken off is defence / (defence + 150): 50 defence removes a quarter and 150
// removes half, and the share stays below one however high defence climbs.
constexpr float kDefenceBase = 150.0f;

/// A real number drawn uniformly from [1, 100].
float RollPercent() { return engine::Random::Range(1.0f, 100.0f); }

}  // namespace

// ---------------- Building a hit ----------------

AttackInfo& AI_Base::Calc_AttackPoint(int attackOption, float fixedDmg, float addDmg, float utilization,
                                      eAttackType attackType) {
  // The unit keeps one main record, created on first use and reused for each hit. The returned
  // reference therefore holds only until this unit builds its next main hit or reflects one, which
  // overwrites it.
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  return Calc_AttackPoint(m_attackInfo.get(), attackOption, fixedDmg, addDmg, utilization, attackType);
}

AttackInfo& AI_Base::Calc_AttackPoint(AttackInfo* record, int attackOption, float fixedDmg, float addDmg,
                                      float utilization, eAttackType attackType) {
  // A null record selects the spare one, kept apart from the main record so that a main hit and an
  // extra hit can exist together. A second call with null overwrites the first.
  if (!record) {
    if (!m_spareAttackInfo) m_spareAttackInfo = std::make_unique<AttackInfo>();
    record = m_spareAttackInfo.get();
  }
  AttackInfo::eOption option =
      (attackOption & E_ENABLE_IGNORE_DEFENSE) ? AttackInfo::E_IGNORE_DEFENSE : AttackInfo::E_NONE;
  float damage = fixedDmg;
  // A positive fixedDmg is the whole damage: attack, addDmg and the critical roll are skipped.
  // Otherwise utilization is a percentage of current attack, so 150 with attack 200 and addDmg 10
  // gives 310, and a critical with m_fCurr_CriDmg 50 raises that to 465.
  if (fixedDmg <= 0) {
    damage = utilization * 0.01f * Get_Curr_Atk() + addDmg;
    if ((attackOption & E_ENABLE_CRITICAL) && m_fCurr_CriProb > 0 &&
        m_fCurr_CriProb >= static_cast<float>(engine::Random::Range(1, 100))) {
      damage += damage * m_fCurr_CriDmg * 0.01f;
      option = option | AttackInfo::E_CRITICAL;
    }
  }
  m_eAttackInfoOption = option;
  if (attackType == eAttackType::E_TOTAL) attackType = m_eAttackType;
  record->Init(attackType, damage, option);
  if (Get_Calc_Blindness()) record->m_fDmg = 0;  // shows as a miss on the target
  return *record;
}

// ---------------- Rolls ----------------

bool AI_Base::Get_Calc_Evastion() const { return RollPercent() <= m_fCurr_Evasion; }

// The draw never falls below 1, so a chance under 1 cannot succeed, while 100 or more always does.
// Calc_AttackPoint does not use this method; it makes its own draw.
bool AI_Base::Get_IsCritical() const { return RollPercent() <= m_fCurr_CriProb; }

bool AI_Base::Get_Calc_Blindness() const { return m_isBlindness && RollPercent() <= 50.0f; }

// ---------------- Attacks ----------------

bool AI_Base::Attack(int attackOption, float fixedDmg, float addDmg, AttackInfo* addAttackInfo, float utilization,
                     eAttackType attackType) {
  if (!m_TargetAI) return false;
  AttackInfo& hit = Calc_AttackPoint(attackOption, fixedDmg, addDmg, utilization, attackType);
  // Passes on Damage's answer: false if the target was already dead or evaded, true otherwise,
  // even when the blow killed it.
  return m_TargetAI->Damage(this, hit, addAttackInfo);
}

void AI_Base::Attack_Long_Distance(int attackOption, int projectileOption, float fixedDmg, float addDmg,
                                   float utilization, int splashNum, AttackInfo* addAttackInfo, int buffDebuff,
                                   float buffDebuffDuration, float buffDebuffAbility,
                                   float /*buffDebuffIgnoreAbility: projectiles carry none*/, int projectileCode,
                                   int projectileResourceCode, float projectileScale, int skill, float skillDuration,
                                   float skillAbility) {
  if (!m_TargetAI) return;
  // A negative code, resource code or scale means the unit's own value; zero is kept as given.
  if (projectileCode < 0) projectileCode = m_nProjectileCode;
  if (projectileResourceCode < 0) projectileResourceCode = Get_ProjectileResourceCode();
  if (projectileScale < 0) projectileScale = m_fProjectileScale;
  ProjectileManager::stProjectleInfo info;
  info.Init(static_cast<ProjectileManager::eProjectileOption>(projectileOption), m_TargetAI->gameObject()->layer,
            gameObject()->layer, eClassType::E_NONE, projectileCode, projectileResourceCode, projectileScale,
            static_cast<ConditionManager::eBuffDebuff>(buffDebuff), buffDebuffDuration, buffDebuffAbility, splashNum,
            static_cast<Skill_Base::eSkill>(skill), skillDuration, skillAbility);
  info.m_fAngle = Get_LaunchAngle();
  AttackInfo& hit = Calc_AttackPoint(attackOption, fixedDmg, addDmg, utilization, eAttackType::E_TOTAL);
  GameManager* hub = Hub();
  if (hub && hub->m_projectileManager)
    hub->m_projectileManager->Spawn_Projectile(this, info, m_TargetAI->Get_Bottom_Pos(), &hit, addAttackInfo);
}

// The basic attack: melee units hit their target, ranged ones shoot at it.
void AI_Base::AttackEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEventData& e) {
  if (e.name != "Attack") return;
  if (m_eAttackDistance == eAttackDistance::E_NEAR) {
    Near_AttackEvent(Attack(E_ENABLE_CRITICAL, 0, 0, nullptr, 100, eAttackType::E_TOTAL));
  } else if (m_eAttackDistance == eAttackDistance::E_LONG_DISTANCE) {
    // Utilization 100 is the unit's full attack, and the three -1 values select its own projectile
    // code, resource and scale.
    Attack_Long_Distance(E_NONE, static_cast<int>(ProjectileManager::eProjectileOption::E_NONE), 0, 0, 100, 1, nullptr,
                         0, 0, 0, 0, -1, -1, -1, 0, 0, 0);
    Long_AttackEvent();
  }
}

// ---------------- Taking a hit ----------------

bool AI_Base::Damage(AI_Base* attacker, AttackInfo& attackInfo, AttackInfo* addAttackInfo) {
  if (m_isDie) return false;
  if (Get_Calc_Evastion()) {
    Add_Hp(0, false, attackInfo.m_eAttackType);
    return false;
  }
  float damage = attackInfo.m_fDmg;
  if (!attackInfo.Has(AttackInfo::E_IGNORE_DEFENSE)) {
    Damage_BeforeDefence(attacker, attackInfo);
    const auto type =
        attackInfo.m_eAttackType == eAttackType::E_AP ? eDefenseType::E_MAGICAL : eDefenseType::E_PHYSICAL;
    const float defence = std::max(Get_Curr_Defense(type), kMinDefence);
    damage = damage - damage * defence / (defence + kDefenceBase);
    // The record is rewritten with the reduced value, so Damage_Survived receives damage after
    // defence: a hit of 100 against 50 defence is passed on as 75.
    attackInfo.m_fDmg = damage;
  }
  Add_Hp(-damage, attackInfo.Has(AttackInfo::E_CRITICAL), attackInfo.m_eAttackType);
  // Add_Hp only changes HP; death by a hit is decided here. A killed unit gets no Damage_Survived
  // hook, no blink and no extra hit.
  if (m_fCurr_Hp <= 0) {
    Release(attacker);
    return true;
  }
  Damage_Survived(attacker, attackInfo);
  Start_Blink();
  // The extra hit makes its own evasion roll and defence pass, and the nullptr stops the recursion
  // after one level. Its result is dropped because the main hit has already landed.
  if (addAttackInfo) Damage(attacker, *addAttackInfo, nullptr);
  return true;
}

bool AI_Base::Reflect_Damage(AI_Base* attacker, const AttackInfo& hit, float percent) {
  // Refusing hits already marked E_REFLECTION keeps two reflecting units from bouncing the same
  // damage back and forth without end.
  if (!attacker || hit.Has(AttackInfo::E_REFLECTION)) return false;
  if (!m_attackInfo) m_attackInfo = std::make_unique<AttackInfo>();
  m_attackInfo->Init(hit.m_eAttackType, hit.m_fDmg * percent * 0.01f, AttackInfo::E_REFLECTION);
  return attacker->Damage(this, *m_attackInfo, nullptr);
}

// ---------------- HP changes ----------------

void AI_Base::Add_Hp(float amount, bool isCritical, eAttackType attackType) {
  if (m_isDie) return;
  // Invincibility blocks losses, not healing. The zeroed amount takes the miss path below, so HP
  // stays as it was and Add_Hp_Event_Func is not called.
  if (amount < 0 && m_isInvincibility) {
    if (auto* effects = EffectManager::Instance()) {
      const engine::Vec3 at = Get_Center_Pos();
      effects->Spawn_Effect(EffectManager::eEffectType::INVINCIBILITY, at.x, at.y, Get_SortOrder(), true, gameObject(),
                            gameObject()->localScale.y - 0.6f, false, false, 0);
    }
    amount = 0;
  }
  if (amount == 0) {
    Show_DmgText(0, DamageController::E_MISS);
    return;
  }
  // Gains scale with m_fCurr_Recovery and losses with m_fCurr_DmgIncrease, both in percent: -200
  // with a damage increase of 25 becomes -250.
  const float modifier = amount > 0 ? m_fCurr_Recovery : m_fCurr_DmgIncrease;
  const float applied = amount + amount * 0.01f * modifier;
  // HP is capped at m_fInit_Hp but may drop below zero, and the caller must check for death.
  m_fCurr_Hp = std::min(m_fCurr_Hp + applied, m_fInit_Hp);
  Check_IsActive_HpProgress();
  int options = m_eDmgOption | (applied < 0 ? DamageController::E_MINUS : DamageController::E_PLUS) |
                (attackType == eAttackType::E_AP ? DamageController::E_AP : DamageController::E_AD);
  if (isCritical) options |= DamageController::E_CRITICAL;
  Show_DmgText(std::floor(std::fabs(applied)), options);
  Add_Hp_Event_Func();
}

// Skips evasion, defence, invincibility and the percentage modifiers. Unlike Add_Hp it releases
// the unit itself when HP runs out, so callers need no death check. A negative amount is a loss.
void AI_Base::Add_Hp_TrueDamage(AI_Base* attacker, float amount) {
  if (m_isDie) return;
  if (amount == 0) {
    Show_DmgText(0, DamageController::E_MISS);
    return;
  }
  m_fCurr_Hp = std::min(m_fCurr_Hp + amount, m_fInit_Hp);
  Check_IsActive_HpProgress();
  Show_DmgText(std::floor(std::fabs(amount)), m_eDmgOption |
                                                  (amount < 0 ? DamageController::E_MINUS : DamageController::E_PLUS) |
                                                  DamageController::E_AD);
  if (m_fCurr_Hp <= 0)
    Release(attacker);
  else
    Start_Blink();
  Add_Hp_Event_Func();
}

void AI_Base::Show_DmgText(float amount, int options) const {
  GameManager* hub = Hub();
  if (!hub || !hub->m_damageController) return;
  hub->m_damageController->Spawn_DmgText(Get_Top_Pos(), amount, options);
}
