// The lobby's equipment window controller: the option kinds of equipment and the option charts with their
// names and marks, and the window with its storage list and gacha tab. The rolls that give new
// equipment its values are GearOptionRolls, which the draw engine also uses where no lobby exists.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/services/UtilManager.h"
#include "engine/Service.h"
#include "lobby/gear/GearWindow.h"

class EquipmentMoreInformation;
class PossessionEquipment;

class EquipmentController : public GearWindow, public engine::SceneSingleton<EquipmentController> {
 public:
  static constexpr int kCaptionText = 151;
  /// The level scaling's steps: 5 % of a main base per full five levels, 1 % of a sub base per level.
  static constexpr float m_fRuneUpgradeAbility_5_Quotient = 5.0f;
  static constexpr float m_fRuneUpgradeAbility_5_Remainder = 1.0f;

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

  static float Get_UpgradeAbility_5_Quotient() { return m_fRuneUpgradeAbility_5_Quotient; }
  static float Get_UpgradeAbility_5_Remainder() { return m_fRuneUpgradeAbility_5_Remainder; }

  /// At lobby start: the option charts, the gacha tab and window tab 0.
  virtual void Init();
  void Open();
  /// Closes every panel opened inside the window first.
  void Close();

  /// The option's name in the current language.
  std::string Get_MainOptionAbilityName(int nOption) const;
  std::string Get_SubOptionAbilityName(int nOption) const;
  /// The unit shown right after a sub option's value.
  std::string Get_SubOptionMark(int nOption) const;
  /// "" when the held item's main value is flat, "%" otherwise (and for an id not held).
  std::string Get_MainOptionMark(int nUUID) const;
  /// Experience from the level to the next.
  static int Get_NeedExp(int nLevel);

  /// The information card of the held item with that id; its close makes the action current.
  void Open_MoreInformation(int uuid, UtilManager::void_void escapeMethod);

  const nlohmann::json* m_jd_EquipmentMainOption = nullptr;
  const nlohmann::json* m_jd_EquipmentSubOption = nullptr;
  PossessionEquipment* m_possessionEquipment = nullptr;
  EquipmentMoreInformation* m_equipmentMoreInformation = nullptr;

 protected:
  void OnClick_OpenButton() override { Open(); }
  void On_Tab(int nIndex) override;
  void On_Built() override;
  GearGachaTab* Build_GachaTab() override;
};
