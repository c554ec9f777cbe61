// The lobby's equipment window controller, as far as the game core needs it today: the main and sub
// option kinds of equipment, and what the lobby start and the reward popup call. The gear windows fill
// this class in.
#pragma once

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"

class EquipmentController : public engine::Behaviour, public engine::SceneSingleton<EquipmentController> {
 public:
  enum class eMainOption {
    E_HP = 0,
    E_ATK = 1,
    E_PHYSICAL_DEF = 2,
    E_MAGICAL_DEF = 3,
    E_ALL_DEF = 4,
    E_ATK_SPEED = 5,
    E_CRI_DMG = 6,
    E_CRI_PROB = 7,
    E_MOVE_SPEED = 8,
    E_SUMMON_COST_DISCOUNT = 9,
    E_PURCHASE_COST_DISCOUNT = 10,
    E_TOTAL = 11,
    E_NONE = 12,
  };
  enum class eSubOption {
    E_HP_PERSENT = 0,
    E_HP_CONST = 1,
    E_ATK_PERSENT = 2,
    E_ATK_CONST = 3,
    E_PHYSICAL_DEF_PERSENT = 4,
    E_PHYSICAL_DEF_CONST = 5,
    E_MAGICAL_DEF_PERSENT = 6,
    E_MAGICAL_DEF_CONST = 7,
    E_ALL_DEF_PERSENT = 8,
    E_ALL_DEF_CONST = 9,
    E_ATK_SPEED_PERSENT = 10,
    E_CRI_DMG = 11,
    E_CRI_PROB = 12,
    E_MOVE_SPEED = 13,
    E_SUMMON_COST_DISCOUNT = 14,
    E_PURCHASE_COST_DISCOUNT = 15,
    E_TOTAL = 16,
    E_NONE = 17,
  };

  /// At lobby start: the option charts, the gacha tab and window tab 0.
  virtual void Init() {}
  /// The information card of the held item with that id; its close makes the action current.
  virtual void Open_MoreInformation(int /*uuid*/, UtilManager::void_void /*escapeMethod*/) {}
};
