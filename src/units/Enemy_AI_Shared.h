// What enemies and bosses share: their stats as the stat calculator gives them, the skin they wear, the
// ray that finds what blocks their way, the pause after an attack, and the relic triggers of a kill.
#pragma once

#include <initializer_list>

#include "units/AI_Base.h"

class StatsManager;
namespace engine {
class SkeletonAnimation;
}

namespace enemy_shared {

/// One enemy's or boss's stats and prizes.
struct stStats {
  AI_Base::eAttackType attackType = AI_Base::eAttackType::E_AD;
  float hp = 0, attack = 0, physicalDefence = 0, magicalDefence = 0;
  float attackSpeed = 0, evasion = 0, moveSpeed = 0, attackRange = 0;
  int prizeRedJelly = 0, prizeJellyPiece = 0;  // floored
};

/// The battle's stat calculator, or nullptr outside a battle.
const StatsManager* Battle_Stats();
/// The code's stats; without a stat calculator every stat is 0.
stStats Get_EnemyStats(const StatsManager* stats, int code);
stStats Get_BossStats(const StatsManager* stats, int code);
/// Sets each stat as both its initial and current value; recovery and damage increase 0.
void Apply_Stats(AI_Base& unit, const stStats& stats);

/// Wears the skin "Level_{0}" of the number as the skin "Custom Skin".
void Set_LevelSkin(engine::SkeletonAnimation* skeleton, int skinNum);

/// The nearest live unit on the layer "ANT" along the unit's facing within its current attack range, or
/// nullptr. A unit fading out after its death does not block the way.
AI_Base* Find_Blocker(const AI_Base& unit);

/// Idle, then walking again after the pause between attacks.
void Rest_Then_Walk(AI_Base& unit);

/// Runs the relic triggers in order; the one named withPrize gets the red-jelly prize as its text, the
/// others an empty text.
void Fire_Relics(std::initializer_list<int> triggers, int withPrize, int prizeRedJelly);

}  // namespace enemy_shared
