/*
 * Sets the projectile scale from the template's value once the enemy's own Init has rolled the
 * size.
 */
#include "units/Enemy_Howitzer.h"

#include "engine/Property.h"

void Enemy_Howitzer::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                          engine::Vec3 spawnPos, int orderInLayer) {
  Enemy_AI::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  // Has to follow Enemy_AI::Init, which sets m_isGiant: a template scale of 1 becomes 1.5 for a
  // giant.
  m_fProjectileScale = Giant_Scaled(m_fProjectileScale_);
}

bool Enemy_Howitzer::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_fProjectileScale_") return engine::prop::Read(value, m_fProjectileScale_);
  return Enemy_AI::SetProperty(name, value);
}
