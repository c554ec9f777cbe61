// The lobby's rune window controller: rune main and sub option kinds, rune shapes (which are also the
// rune-page slots) and the slot count of a page, the option charts with their names and marks, and the
// window with its storage list and gacha tab. The rolls that give a new rune its values are
// GearOptionRolls, which the draw engine also uses where no lobby exists.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/services/UtilManager.h"
#include "engine/Service.h"
#include "lobby/gear/GearWindow.h"

class RuneMoreInformation;
class PossessionRunePanel;
class RunePagePanel;

class RuneController : public GearWindow, public engine::SceneSingleton<RuneController> {
 public:
  static constexpr int kCaptionText = 153;
  /// The level scaling's steps: 5 % of a main base per full five levels, 1 % of a sub base per level.
  static constexpr float m_fRuneUpgradeAbility_5_Quotient = 5.0f;
  static constexpr float m_fRuneUpgradeAbility_5_Remainder = 1.0f;
  static constexpr int m_nRunePageSlotNum = 5;

  enum class eMainOption {
    E_HP = 0,
    E_ATK = 1,
    E_PHYSICAL_DEF = 2,
    E_MAGICAL_DEF = 3,
    E_ATK_SPEED = 4,
    E_CRI_DMG = 5,
    E_CRI_PROB = 6,
    E_TOTAL = 7,
    E_NONE = 8,
  };
  enum class eRuneForm { E_NORTH = 0, E_NORTH_EAST = 1, E_SOUTH_EAST = 2, E_SOUTH_WEST = 3, E_NORTH_WEST = 4, E_TOTAL = 5 };
  /// 0 to 13 are the equipment sub options with the same names and numbers.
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
    E_ATK_RANGE = 14,
    E_CASTLE_HP_PERSENT = 15,
    E_CASTLE_HP_CONST = 16,
    E_CASTLE_ATK_PERSENT = 17,
    E_CASTLE_ATK_CONST = 18,
    E_CASTLE_DEF_PERSENT = 19,
    E_CASTLE_DEF_CONST = 20,
    E_CASTLE_ATK_SPEED = 21,
    E_CASTLE_ATK_RANGE = 22,
    E_SUMMON_COST_DISCOUNT = 23,
    E_PURCHASE_COST_DISCOUNT = 24,
    E_TOTAL = 25,
    E_NONE = 26,
  };

  /// The number of slots of a rune page, one per shape.
  static constexpr int Get_RunePageSlotNum() { return m_nRunePageSlotNum; }
  static float Get_UpgradeAbility_5_Quotient() { return m_fRuneUpgradeAbility_5_Quotient; }
  static float Get_UpgradeAbility_5_Remainder() { return m_fRuneUpgradeAbility_5_Remainder; }

  /// At lobby start: the option charts, the gacha tab and window tab 0.
  virtual void Init();
  void Open();
  /// Closes every panel opened inside the window first.
  void Close();

  /// A rune's name for its main option, in the current language.
  virtual std::string Get_RuneName(eMainOption mainOption) const;
  /// The main option's enumerator name ("E_ATK"), as reports name a rune; "E_NONE" for a number outside.
  static std::string Get_MainOptionKey(int nOption);
  /// The option's name in the current language.
  std::string Get_MainOptionAbilityName(int nOption) const;
  std::string Get_SubOptionAbilityName(int nOption) const;
  /// The unit shown right after a sub option's value.
  std::string Get_SubOptionMark(int nOption) const;
  /// "" when the held rune's main value is flat, "%" otherwise (and for an id not held).
  std::string Get_MainOptionMark(int nUUID) const;
  /// Experience from the level to the next.
  static int Get_NeedExp(int nLevel);

  /// The information card of the held rune with that id; its close makes the action current.
  void Open_RuneMoreInformation(int uuid, UtilManager::void_void escapeMethod);

  const nlohmann::json* m_jd_RuneMainOption = nullptr;
  const nlohmann::json* m_jd_RuneSubOption = nullptr;
  PossessionRunePanel* m_possessionRunePanel = nullptr;
  /// The rune-page tab, made into the window's second page.
  RunePagePanel* m_runePagePanel = nullptr;
  RuneMoreInformation* m_runeMoreInformation = nullptr;

 protected:
  void OnClick_OpenButton() override { Open(); }
  void On_Tab(int nIndex) override;
  void On_Built() override;
  GearGachaTab* Build_GachaTab() override;
};
