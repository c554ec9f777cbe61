// The lobby's card collection controller, as far as others need it today: the kinds of card level
// effects and whom they apply to (the numbers the ant chart's level-effect cells hold), and the start
// the lobby runs. The card collection fills this class in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class LobbyCardController : public engine::Behaviour, public engine::SceneSingleton<LobbyCardController> {
 public:
  /// At lobby start: the collection list, the card gacha tab and tab 0.
  virtual void Init() {}

  /// Values are percent points or flat amounts as named.
  enum class eLevelEffect {
    E_HP_PERCENT = 0,
    E_HP_CONST = 1,
    E_ATK_PERCENT = 2,
    E_ATK_CONST = 3,
    E_PHYSICS_DEF_PERCENT = 4,
    E_PHYSICS_DEF_CONST = 5,
    E_MAGICAL_DEF_PERCENT = 6,
    E_MAGICAL_DEF_CONST = 7,
    E_ALL_DEF_PERCENT = 8,
    E_ALL_DEF_CONST = 9,
    E_CRI_DMG_PERCENT = 10,
    E_CRI_PROB_PERCENT = 11,
    E_ATK_SPEED_PERCENT = 12,
    E_MOVE_SPEED_PERCENT = 13,
    E_EVASION_PERCENT = 14,
    E_ATTACK_RANGE_CONST = 15,
    E_RECOVERY_PERCENT = 16,
    E_SUMMON_COST_DISCOUNT_PERCENT = 17,
    E_PURCHASE_COST_DISCOUNT_PERCENT = 18,
  };
  /// E_ME is the card's own ant.
  enum class eLevelEffect_Target { E_DEFENDER = 0, E_ATTACKER = 1, E_SUPPORTER = 2, E_ALL = 3, E_ME = 4 };
};
