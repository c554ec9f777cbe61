// Energy balls, which fly straight through everything but their targets, and boomerangs, which fly out
// to their thrower's range, hover, and come back, hitting on both legs.
#include "core/player/TimeManager.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "physics/CircleCollider2D.h"
#include "units/ProjectileKinds.h"

namespace {
constexpr float kFlySpeed = 8;
constexpr float kBoomerangSpin = 30;
}  // namespace

// ---------------- EnergyBall ----------------

void EnergyBall::Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
                      AttackInfo* attackInfo, AttackInfo* addAttackInfo) {
  Projectile::Init(firer, info, targetPos, attackInfo, addAttackInfo);
  Face_Firer();
  if (!m_animator) m_animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  // A reused ball that already wears this resource skips the load, so anything needed at every
  // launch belongs above this line.
  if (info.nProjectleResource == m_nResourceCode) return;
  m_nResourceCode = info.nProjectleResource;
  if (!m_animator) return;
  const std::string name = "EnergyBall_" + std::to_string(m_nResourceCode);
  auto json = AssetBundleManager::Instance().Load_AnimatorController(name);
  if (auto controller = json ? engine::AnimatorController::FromJson(*json) : nullptr)
    m_animator->SetController(controller);
}

void EnergyBall::Fly(float step) {
  // Only x changes, so the ball keeps its launch height. At battle speed 2, a step of 0.02 moves
  // it 8 * 2 * 0.02 = 0.32 units.
  m_tr->localPosition.x += Firer_Way() * kFlySpeed * TimeManager::Get_TimeScale() * step;
}

void EnergyBall::OnTriggerEnter2D(physics::Collider2D& other) {
  // Contacts after the ball went back to the pool, or with no hits left, do nothing.
  if (m_isPool || m_nSplashNum <= 0) return;
  if (AI_Base* unit = Hittable(other)) {
    Hit(unit, true);
    Count_Hit();
  }
}

// ---------------- Boomerang ----------------

void Boomerang::Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
                     AttackInfo* attackInfo, AttackInfo* addAttackInfo) {
  Projectile::Init(firer, info, targetPos, attackInfo, addAttackInfo);
  if (!m_childTr && m_spriteRenderer) m_childTr = m_spriteRenderer->gameObject();
  if (!m_collider) m_collider = gameObject()->GetComponent<physics::CircleCollider2D>();
  const auto way = firer ? firer->Get_Direction() : GameManager::eDirection::E_NONE;
  // Any facing other than left, E_NONE included, gives left as the way back.
  m_oppositeDirection =
      way == GameManager::eDirection::E_LEFT ? GameManager::eDirection::E_RIGHT : GameManager::eDirection::E_LEFT;
  Load_Sprite("Boomerang_", info.nProjectleResource);
  m_fHoveringTime = kHoverTime;
  m_isHovering = false;
  m_isReturn = false;
  // Hits on the way back rewrite the caller's extra record, so its launch values are kept here and
  // put back before each of them.
  if (addAttackInfo) {
    m_fOriginAddAtk = addAttackInfo->m_fDmg;
    m_eOriginAddOption = addAttackInfo->m_eOption;
    m_eOriginAddType = addAttackInfo->m_eAttackType;
  }
  // The turning point is fixed at launch: from x = 2 with range 5 and a way of 1 it is x = 7, even
  // if the thrower moves afterwards.
  m_vecHoverPos = m_tr->position();
  if (firer) m_vecHoverPos.x += firer->Get_Curr_AtkRange() * Firer_Way();
}

void Boomerang::Fly(float step) {
  if (m_childTr) m_childTr->localEulerAngles.z -= kBoomerangSpin;
  const float speed = kFlySpeed * TimeManager::Get_TimeScale() * step;
  // Two flags tell three phases apart: neither is set on the way out, m_isHovering alone during
  // the wait, and both on the way back. m_isHovering is not cleared at the turn, which is why
  // m_isReturn is tested after it.
  if (!m_isHovering) {
    m_tr->localPosition.x += Firer_Way() * speed;
    if (m_myAI && Check_Distance(m_myAI->Get_Direction(), m_vecHoverPos)) m_isHovering = true;
  } else if (!m_isReturn) {
    // Unlike the flight, the wait is not multiplied by the time scale: 0.5 takes about 25 steps of
    // 0.02 at any battle speed.
    m_fHoveringTime -= step;
    if (m_fHoveringTime > 0) return;
    // Units already inside the area meet it anew on the way back.
    if (m_collider) {
      m_collider->setEnabled(false);
      m_collider->setEnabled(true);
    }
    m_isReturn = true;
  } else {
    // The enumerator's number is the factor of the movement, so changing the values of eDirection
    // would change the speed or the way of the return.
    m_tr->localPosition.x += static_cast<float>(static_cast<int>(m_oppositeDirection)) * speed;
    // Measured against where the thrower stands now, not the launch point, so a thrower that has
    // moved is still met.
    if (m_myAI && Check_Distance(m_oppositeDirection, m_myAI->Get_Bottom_Pos())) Relase();
  }
}

bool Boomerang::Check_Distance(GameManager::eDirection direction, engine::Vec3 point) const {
  const float x = m_tr->position().x;
  // At or past the point, not equal to it, because a step can jump over it: flying right from 6.9
  // to 7.1 counts as reaching 7.
  if (direction == GameManager::eDirection::E_RIGHT) return point.x <= x;
  if (direction == GameManager::eDirection::E_LEFT) return point.x >= x;
  return false;
}

bool Boomerang::Get_IsCritical_AddAttack() {
  if (!m_addAttackInfo) return false;
  // Runs before any early return below, so the critical flag of an earlier hit does not carry over
  // to the next target.
  m_addAttackInfo->m_eOption = m_eOriginAddOption;
  if (!m_myAI || !m_attackInfo || !m_attackInfo->Has(AttackInfo::E_IGNORE_DEFENSE)) return false;
  // With a probability of 30, a roll of 30 passes and a roll of 31 fails.
  if (m_myAI->Get_Curr_CriProb() < static_cast<float>(engine::Random::Range(1, 100))) return false;
  // The main record's flags replace the extra record's own for this hit, with the critical added.
  m_addAttackInfo->m_eOption = m_attackInfo->m_eOption | AttackInfo::E_CRITICAL;
  return true;
}

// A boomerang thrown without an extra record hits with its main record on the way back too.
AttackInfo* Boomerang::Prepare_Leg() {
  if (!m_isReturn || !m_addAttackInfo) return m_attackInfo ? &Prepare_Main() : nullptr;
  // Starting again from the launch damage keeps criticals from piling up over several targets: 40
  // with critical damage 50 becomes 60, and the next target starts from 40 again.
  m_addAttackInfo->m_fDmg = m_fOriginAddAtk;
  m_addAttackInfo->m_eAttackType = m_eOriginAddType;
  if (Get_IsCritical_AddAttack()) m_addAttackInfo->m_fDmg += m_addAttackInfo->m_fDmg * m_myAI->Get_Curr_CriDmg() * 0.01f;
  return m_addAttackInfo;
}

void Boomerang::OnTriggerEnter2D(physics::Collider2D& other) {
  if (m_isPool) return;
  AI_Base* unit = Hittable(other);
  if (!unit) return;
  // No hit is counted here, so the boomerang goes on through the units it meets, and Fly ends it
  // at the thrower.
  AttackInfo* hit = Prepare_Leg();
  if (!hit) return;
  AI_Base* attacker = m_myAI && m_myAI->Get_Class() == AI_Base::eClassType::E_CASTLE ? nullptr : m_myAI;
  Add_BuffDebuff(unit->Damage(attacker, *hit, nullptr), unit);
}

void Boomerang::Relase() {
  GameManager* hub = GameManager::Instance();
  // A dead thrower, or one outside the battle, as when the pool is cleared after a stage, is not
  // sent walking.
  if (m_myAI && !m_myAI->Get_IsDie() && hub && hub->Get_StageStatus() == GameManager::eStatus::E_BATTLE)
    m_myAI->Set_Animation_Delay(m_myAI->Get_Curr_AtkSpd_To_Seconds(), AI_Base::eStatus::E_MOVE, "Walk");
  Projectile::Relase();
}
