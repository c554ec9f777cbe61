/*
 * Gives a walking enemy a projectile size of its own. Init lets Enemy_AI::Init decide first
 * whether this life is a giant, then derives m_fProjectileScale from the template's
 * m_fProjectileScale_. Attack_Long_Distance passes that value on in place of the caller's.
 */
#include "units/Enemy_Direct.h"

#include "engine/Property.h"

void Enemy_Direct::Init(int star, int weaponCode, int population, int cost, GameManager::eDirection direction,
                        engine::Vec3 spawnPos, int orderInLayer) {
  Enemy_AI::Init(star, weaponCode, population, cost, direction, spawnPos, orderInLayer);
  // Worked out from the template value at every Init, so sizes do not compound over several lives:
  // a template scale of 2 gives 3 for a giant and 2 again for a normal unit after it.
  m_fProjectileScale = Giant_Scaled(m_fProjectileScale_);
}

void Enemy_Direct::Attack_Long_Distance(int attackOption, int projectileOption, float fixedDmg, float addDmg,
                                        float utilization, int splashNum, AttackInfo* addAttackInfo, int buffDebuff,
                                        float buffDebuffDuration, float buffDebuffAbility,
                                        float buffDebuffIgnoreAbility, int projectileCode,
                                        int projectileResourceCode, float /*projectileScale*/, int skill,
                                        float skillDuration, float skillAbility) {
  // Every argument but the projectile scale goes through unchanged.
  Enemy_AI::Attack_Long_Distance(attackOption, projectileOption, fixedDmg, addDmg, utilization, splashNum,
                                 addAttackInfo, buffDebuff, buffDebuffDuration, buffDebuffAbility,
                                 buffDebuffIgnoreAbility, projectileCode, projectileResourceCode, m_fProjectileScale,
                                 skill, skillDuration, skillAbility);
}

bool Enemy_Direct::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_fProjectileScale_") return engine::prop::Read(value, m_fProjectileScale_);
  return Enemy_AI::SetProperty(name, value);
}
