// The lobby's card window: the collection page (the card grid with its detail) and the card gacha page,
// shown one at a time by the window's tabs, with the top bar borrowed while the window is open. It also
// names the kinds of card level effects and whom they apply to (the numbers the ant chart's level-effect
// cells hold), which the battle bonus tables and the stat calculator read.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class CardBox;
class PossessionCard;
namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

class LobbyCardController : public engine::Behaviour, public engine::SceneSingleton<LobbyCardController> {
 public:
  static constexpr int kCaptionText = 150;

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

  /// At lobby start: the collection list, the card gacha tab and tab 0.
  virtual void Init();
  /// The chosen tab grey and the others white, only its page shown; tab 0 refreshes the collection.
  void OnClick_Tab(int nIndex);
  void OnClick_Open();
  void Close();
  bool Get_IsOpen() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// The window's template in the asset package, made under the lobby canvas when the lobby is built.
  std::string m_sPanelTemplate;
  /// The canvas child the window is drawn just above (the popups and wait panels stay above it).
  engine::Object* m_panelAfter = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Object* m_cardPanel = nullptr;
  std::vector<engine::Image*> m_arrContentBtnImg;
  std::vector<engine::Object*> m_arrContentPanel;
  PossessionCard* m_possessionCard = nullptr;
  /// The card gacha strip on the second page.
  CardBox* m_cardBox = nullptr;

 protected:
  void Awake() override;

 private:
  void Build_Panel();
};
