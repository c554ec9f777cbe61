// An enemy that lobs its shots at what blocks it; a giant's projectiles are half as large again.
#pragma once

#include "units/Enemy_AI.h"

class Enemy_Howitzer : public Enemy_AI {
 public:
  void Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
            engine::Vec3 spawnPos, int orderInLayer) override;
  /// Template values: "m_fProjectileScale_", besides the enemy's.
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  float m_fProjectileScale_ = 1;  // the projectile scale of a normal-sized unit
};
