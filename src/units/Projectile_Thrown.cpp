// Arrows and balls: a straight flight along the firer's current facing, or a ballistic throw whose
// angle flattens with the battle speed, since the physics world itself does not run faster.
#include <cmath>

#include "core/player/TimeManager.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"
#include "units/ProjectileKinds.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 180.0f / 3.1415927f;
}  // namespace

std::optional<engine::Vec2> ThrownProjectile::GetVelocity(engine::Vec3 from, engine::Vec2 to, float angle) {
  const float g = physics::PhysicsWorld::Current().gravityMagnitude();
  const float d = std::fabs(to.x - from.x);
  const float h = from.y - to.y;
  const float theta = angle * kDegToRad;
  // Must come before the reach test: with no horizontal distance, a point level with or above the
  // start would give a reach of 0 or less and turn the shot into a straight flight.
  if (d == 0) return engine::Vec2{0, 0};
  // From the start, d * tan(theta) + h is how far gravity must pull the shot below its launch
  // line, g * t * t / 2 with t = d / s. Solved for the horizontal speed s, level ground with d =
  // 10, g = 10 and 45 degrees gives a reach of 10 and s = sqrt(50), about 7.07, with the same
  // speed upwards.
  const float reach = d * std::tan(theta) + h;
  // A point on or above the launch line is out of reach: at 45 degrees, 3 away and 5 higher, reach
  // is 3 - 5 = -2. The negated test also turns away NaN.
  if (!(reach > 0)) return std::nullopt;
  const float s = std::sqrt(0.5f * g * d * d / reach);
  return engine::Vec2{to.x > from.x ? s : -s, s * std::tan(theta)};
}

void ThrownProjectile::SetVelocity(engine::Vec2 velocity) {
  if (m_rigidbody) m_rigidbody->setVelocity(velocity);
}

void ThrownProjectile::SetForce(engine::Vec2 force) {
  // Added to the velocity as it is, without regard to mass or step time.
  if (m_rigidbody) m_rigidbody->setVelocity(m_rigidbody->velocity() + force);
}

void ThrownProjectile::Fire(engine::Vec2 aim) {
  const float scale = TimeManager::Get_TimeScale();
  // At battle speed 2, 45 degrees become 22.5. Over 10 level units with g = 10 the flight then
  // takes about 0.91 seconds instead of 1.41.
  if (auto velocity = GetVelocity(m_tr->position(), aim, m_fAngle / scale)) {
    SetVelocity(*velocity);
    return;
  }
  // No throw reaches the aim point: the shot flies straight at it instead.
  m_isDirect = true;
  // Launch_Thrown had switched gravity on. It must go along with the velocity, because Fly now
  // moves the transform itself and the body's own motion would add to that.
  if (m_rigidbody) m_rigidbody->setGravityScale(0);
  SetVelocity({});
  Face_Firer();
}

void ThrownProjectile::Launch_Thrown(const ProjectileManager::stProjectleInfo& info, engine::Vec2 aim) {
  if (m_isDirect) Face_Firer();
  if (!m_rigidbody) m_rigidbody = gameObject()->GetComponent<physics::Rigidbody2D>();
  if (m_rigidbody) {
    // Set at every launch, since a reused body still has the gravity scale and velocity of its
    // last flight.
    m_rigidbody->setGravityScale(m_isDirect ? 0.0f : 1.0f);
    m_rigidbody->setVelocity({});
  }
  if (m_isDirect) return;
  m_fAngle = info.m_fAngle;
  Fire(aim);
}

void ThrownProjectile::Move_Straight(float step) {
  m_tr->localPosition.x += Firer_Way() * Straight_Speed() * TimeManager::Get_TimeScale() * step;
}

void ThrownProjectile::OnTriggerEnter2D(physics::Collider2D& other) {
  if (m_isPool || m_nSplashNum <= 0) return;
  // Whatever is on the target layer ends in this branch, hittable or not, so the floor test sees
  // other layers only.
  if (other.layer() == m_nTargetLayer) {
    if (AI_Base* unit = Hittable(other)) {
      Hit(unit, Starts_Skill());
      Count_Hit();
    }
    return;
  }
  if (other.gameObject()->tag == "Floor") {
    // With no hits left, the check at the top turns away further contacts.
    m_nSplashNum = 0;
    Relase();
  }
}

// ---------------- Arrow ----------------

void Arrow::Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
                 AttackInfo* attackInfo, AttackInfo* addAttackInfo) {
  Projectile::Init(firer, info, targetPos, attackInfo, addAttackInfo);
  if (!m_trail) m_trail = gameObject()->GetComponent<engine::TrailRenderer>();
  if (m_trail) m_trail->Clear();  // the places of its last flight would streak from there to the bow
  Load_Sprite("Arrow_", info.nProjectleResource);
  // An aim at x = 6 lands between 5.75 and 6.25. A straight shot ignores the aim point.
  Launch_Thrown(info, {targetPos.x + engine::Random::Range(-kAimSpread, kAimSpread), targetPos.y});
}

void Arrow::Fly(float step) {
  if (m_isDirect) {
    Move_Straight(step);
    return;
  }
  if (!m_rigidbody) return;
  const engine::Vec2 v = m_rigidbody->velocity();
  // The picture points along the velocity: (7, 7) gives 45 degrees, (7, -7) gives -45 and (-7, 7)
  // gives 135.
  m_fLookAngle = std::atan2(v.y, v.x) * kRadToDeg;
  m_tr->localEulerAngles.z = m_fLookAngle;
}

// ---------------- Ball ----------------

void Ball::Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
                AttackInfo* attackInfo, AttackInfo* addAttackInfo) {
  Projectile::Init(firer, info, targetPos, attackInfo, addAttackInfo);
  if (!m_childTr && m_spriteRenderer) m_childTr = m_spriteRenderer->gameObject();
  Load_Sprite("Ball_", info.nProjectleResource);
  Launch_Thrown(info, {targetPos.x, targetPos.y});
}

void Ball::Fly(float step) {
  if (m_isDirect) Move_Straight(step);
  const ProjectileManager* pool = ProjectileManager::Instance();
  // Only the child with the picture turns, not the root that flies. The turn is per call and
  // scales with neither step nor battle speed.
  if (m_childTr && pool) m_childTr->localEulerAngles.z -= pool->m_fRotAngle;
}
