// The battle's stat calculator, as far as the hub and the unit base need it. The stat layer fills this
// class in.
#pragma once

#include "engine/Behaviour.h"
#include "units/AI_Base.h"

class StatsManager : public engine::Behaviour {
 public:
  virtual void Init() {}

  // What the unit base reads at a unit's first life: melee or ranged, and a ranged unit's projectile
  // code and art code.
  virtual AI_Base::eAttackDistance Get_Ant_AttackDistance(int /*code*/) { return AI_Base::eAttackDistance::E_NEAR; }
  virtual void Get_Ant_ProjectileCodeAndResourceCode(int /*code*/, int& projectileCode, int& resourceCode) {
    projectileCode = 0, resourceCode = 0;
  }
  virtual AI_Base::eAttackDistance Get_Enemy_AttackDistance(int /*code*/) { return AI_Base::eAttackDistance::E_NEAR; }
  virtual void Get_Enemy_ProjectileCodeAndResourceCode(int /*code*/, int& projectileCode, int& resourceCode) {
    projectileCode = 0, resourceCode = 0;
  }
  virtual AI_Base::eClassType Get_Boss_Class(int /*code*/) { return AI_Base::eClassType::E_BOSS; }
  virtual AI_Base::eAttackDistance Get_Boss_AttackDistance(int /*code*/) { return AI_Base::eAttackDistance::E_NEAR; }
  virtual void Get_Boss_ProjectileCodeAndResourceCode(int /*code*/, int& projectileCode, int& resourceCode) {
    projectileCode = 0, resourceCode = 0;
  }
};
