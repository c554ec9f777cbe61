/*
 * Runs a castle barrier from set-up through hits and death to revival. Init makes it alive,
 * visible and hittable and then loads its stats from the stats manager. HP changes from hits and
 * healing go through Add_Hp, which also refreshes the bar and spawns the number. Add_Hp ignores a
 * barrier whose m_isDie is set, so healing does not bring a fallen one back; Resurrection does, by
 * clearing that flag.
 */
#include "units/Barrier_AI.h"

#include <algorithm>
#include <cmath>

#include "battle/DamageController.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "physics/BoxCollider2D.h"
#include "units/StatsManager.h"

namespace {

constexpr float kReflectEffectScale = 2.0f;

}  // namespace

void Barrier_AI::Init(int /*star*/, int /*weaponCode*/, int /*population*/, int /*cost*/,
                      GameManager::eDirection direction, engine::Vec3 /*spawnPos*/, int /*orderInLayer*/) {
  m_eClassType = eClassType::E_CASTLE_BARRIER;
  m_eDmgOption = DamageController::E_ANT;
  m_eDirection = direction;
  Cache_Tower();
  m_isDie = m_isPool = false;
  if (m_spriteRenderer) m_spriteRenderer->color = engine::Color::White();
  if (m_boxCollider) m_boxCollider->setEnabled(true);
  Set_Stats();
  gameObject()->SetActive(true);
}

void Barrier_AI::Set_Stats() {
  const GameManager* hub = Hub();
  if (!hub || !hub->m_statsManager) return;
  const StatsManager& s = *hub->m_statsManager;
  // The values are matched by position, so their order here must stay that of the record
  // Apply_TowerStats takes.
  Apply_TowerStats({s.Get_Barrier_Hp(), s.Get_Barrier_AttackPoint(), s.Get_Barrier_Defense(eDefenseType::E_PHYSICAL),
                    s.Get_Barrier_Defense(eDefenseType::E_MAGICAL), s.Get_Barrier_AtkSpeed(), s.Get_Barrier_Evasion(),
                    s.Get_Barrier_AtkRange(), s.Get_Barrier_CriProb(), s.Get_Barrier_CriDmg()});
  Check_IsActive_HpProgress();
}

void Barrier_AI::Release(AI_Base* /*killer*/) {
  if (!m_isDie) Dies();
}

void Barrier_AI::Add_Hp(float amount, bool isCritical, eAttackType attackType) {
  if (m_isDie) return;
  if (amount < 0 && m_isInvincibility) amount = 0;
  // An amount of 0, whether passed in or made so by invincibility, leaves the HP alone but still
  // shows a number, marked as a miss.
  int options = DamageController::E_MISS;
  if (amount != 0) {
    // The percent scales the amount and keeps its sign: a hit of -100 with a damage increase of 20
    // becomes -120, a heal of 50 with a recovery of 10 becomes 55.
    amount += amount * 0.01f * (amount > 0 ? m_fCurr_Recovery : m_fCurr_DmgIncrease);
    m_fCurr_Hp = std::min(m_fCurr_Hp + amount, m_fInit_Hp);
    Check_IsActive_HpProgress();
    options = (amount < 0 ? DamageController::E_MINUS : DamageController::E_PLUS) |
              (attackType == eAttackType::E_AP ? DamageController::E_AP : DamageController::E_AD) |
              DamageController::E_ANT;
    if (isCritical) options |= DamageController::E_CRITICAL;
  }
  GameManager* hub = Hub();
  if (!hub || !hub->m_damageController) return;
  const engine::Vec3 at = m_hpProgress ? m_hpProgress->gameObject()->position() : Get_Top_Pos();
  // The sign goes before the rounding, so -120.7 shows as 120; rounding down first would give 121.
  hub->m_damageController->Spawn_DmgText(at, std::floor(std::fabs(amount)), options);
}

// The barrier answers first and shows the effect after.
void Barrier_AI::Reflect(AI_Base* attacker, const AttackInfo& hit) {
  Reflect_Damage(attacker, hit, m_fReflection_Ab);
  Play_Reflect_Effect(kReflectEffectScale);
}

// A revival during the death fade ends the fade, so the barrier does not vanish while standing again.
void Barrier_AI::Resurrection(float hp) {
  StopAllCoroutines();
  m_isDie = false;
  m_fCurr_Hp = std::min(hp, m_fInit_Hp);
  if (m_spriteRenderer) m_spriteRenderer->color = engine::Color::White();
  if (m_boxCollider) m_boxCollider->setEnabled(true);
  Check_IsActive_HpProgress();
  gameObject()->SetActive(true);
}
