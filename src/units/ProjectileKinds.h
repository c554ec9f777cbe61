// The four kinds of projectile: arrows and balls fly straight or on a ballistic arc, energy balls
// always straight, and boomerangs out to their thrower's range and back.
#pragma once

#include <optional>

#include "engine/Vector.h"
#include "units/Projectile.h"

namespace engine {
class Animator;
class TrailRenderer;
}  // namespace engine
namespace physics {
class Rigidbody2D;
class CircleCollider2D;
}  // namespace physics

/// The shared flight of arrows and balls: straight along the firer's facing, or thrown with gravity.
class ThrownProjectile : public Projectile {
 public:
  /// Throws the body at the aim point at the launch angle, flatter as the battle runs faster.
  void Fire(engine::Vec2 aim);
  /// The launch velocity from one point to another at an angle in degrees; (0, 0) straight below, and
  /// none (a straight flight instead) when the angle cannot reach the point.
  static std::optional<engine::Vec2> GetVelocity(engine::Vec3 from, engine::Vec2 to, float angle);
  void SetVelocity(engine::Vec2 velocity);
  void SetForce(engine::Vec2 force);

  /// Units per second of a straight flight at battle speed 1.
  virtual float Straight_Speed() const = 0;
  /// Whether a skill shot of this kind starts its effect instead of hitting.
  virtual bool Starts_Skill() const = 0;

 protected:
  void Launch_Thrown(const ProjectileManager::stProjectleInfo& info, engine::Vec2 aim);
  void Move_Straight(float step);
  void OnTriggerEnter2D(physics::Collider2D& other) override;

  float m_fAngle = 45;
  physics::Rigidbody2D* m_rigidbody = nullptr;
};

class Arrow : public ThrownProjectile {
 public:
  static constexpr float kAimSpread = 0.25f;
  void Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
            AttackInfo* attackInfo, AttackInfo* addAttackInfo) override;
  float Straight_Speed() const override { return 16; }
  bool Starts_Skill() const override { return true; }
  float Get_LookAngle() const { return m_fLookAngle; }
  engine::TrailRenderer* Get_Trail() const { return m_trail; }

 protected:
  void Fly(float step) override;
  float m_fLookAngle = 0;
  engine::TrailRenderer* m_trail = nullptr;
};

class Ball : public ThrownProjectile {
 public:
  void Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
            AttackInfo* attackInfo, AttackInfo* addAttackInfo) override;
  float Straight_Speed() const override { return 8; }
  bool Starts_Skill() const override { return false; }

 protected:
  void Fly(float step) override;
  engine::Object* m_childTr = nullptr;
};

class EnergyBall : public Projectile {
 public:
  void Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
            AttackInfo* attackInfo, AttackInfo* addAttackInfo) override;

 protected:
  void Fly(float step) override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;
  engine::Animator* m_animator = nullptr;
};

class Boomerang : public Projectile {
 public:
  static constexpr float kHoverTime = 0.5f;
  void Init(AI_Base* firer, const ProjectileManager::stProjectleInfo& info, engine::Vec3 targetPos,
            AttackInfo* attackInfo, AttackInfo* addAttackInfo) override;
  /// Back to the pool; during the battle its thrower walks again one attack interval later.
  void Relase() override;
  /// Whether a point lies at or behind the boomerang for the direction it flies.
  bool Check_Distance(GameManager::eDirection direction, engine::Vec3 point) const;
  /// Restores the extra record's options; with ignore-defence on the main record, rolls a critical.
  bool Get_IsCritical_AddAttack();
  bool Get_IsHovering() const { return m_isHovering; }
  bool Get_IsReturn() const { return m_isReturn; }

 protected:
  void Fly(float step) override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;
  /// The record of a hit on the current leg, prepared; nullptr on the way back without an extra record.
  AttackInfo* Prepare_Leg();

  engine::Object* m_childTr = nullptr;
  physics::CircleCollider2D* m_collider = nullptr;
  bool m_isHovering = false;
  bool m_isReturn = false;
  float m_fHoveringTime = 0;
  engine::Vec3 m_vecHoverPos;
  GameManager::eDirection m_oppositeDirection = GameManager::eDirection::E_NONE;
  float m_fOriginAddAtk = 0;
  AttackInfo::eOption m_eOriginAddOption = AttackInfo::E_NONE;
  AI_Base::eAttackType m_eOriginAddType = AI_Base::eAttackType::E_AD;
};
