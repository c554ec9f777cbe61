// An enemy that shoots straight at what blocks it; a giant's projectiles are half as large again.
#pragma once

#include "units/Enemy_AI.h"

class Enemy_Direct : public Enemy_AI {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  /// As the unit base's, always at the unit's own projectile scale, whatever scale the caller gives.
  void Attack_Long_Distance(int attackOption, int projectileOption, float fixedDmg, float addDmg, float utilization,
                            int splashNum, AttackInfo* addAttackInfo, int buffDebuff, float buffDebuffDuration,
                            float buffDebuffAbility, float buffDebuffIgnoreAbility, int projectileCode,
                            int projectileResourceCode, float projectileScale, int skill, float skillDuration,
                            float skillAbility) override;
  /// Template values: "m_fProjectileScale_", besides the enemy's.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  float m_fProjectileScale_ = 1;  // the projectile scale of a normal-sized unit
};
