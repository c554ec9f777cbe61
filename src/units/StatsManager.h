// The battle's stat calculator, as far as the hub and the card layer need it. The stat layer fills this
// class in.
#pragma once

#include "engine/Behaviour.h"
#include "units/AI_Base.h"

class StatsManager : public engine::Behaviour {
 public:
  virtual void Init() {}
  /// The summon-cost discount of an ant in percent.
  virtual float Get_Ant_CostDiscount(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  /// Current hit points and attack of an ant before any star factor.
  virtual float Get_Ant_Hp(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  virtual float Get_Ant_AttackPoint(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  // Current secondary stats of an ant; the first three in percent.
  virtual float Get_Ant_CriProb(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  virtual float Get_Ant_CriDmg(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  virtual float Get_Ant_Evasion(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  virtual float Get_Ant_AttackSpeed(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  virtual float Get_Ant_MoveSpeed(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
  virtual float Get_Ant_AttackRange(AI_Base::eClassType /*classType*/, int /*code*/) { return 0; }
};
