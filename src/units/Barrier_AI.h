// One of the two barriers that flank the castle: it takes hits for the castle, shows damage numbers
// in the player's colours and its own HP bar, may fall and be revived, and never attacks.
#pragma once

#include "units/Tower_AI.h"

class Barrier_AI : public Tower_AI {
 public:
  /// Position and direction are ignored: the barrier stands where the castle's template puts it.
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  void Release(AI_Base* killer) override;
  void Set_Stats() override;
  void Add_Hp(float amount, bool isCritical, eAttackType attackType) override;
  using AI_Base::Resurrection;
  /// Alive again with the HP (an amount, not a percent), never above the initial HP.
  void Resurrection(float hp);

 protected:
  void Reflect(AI_Base* attacker, const AttackInfo& hit) override;
};
