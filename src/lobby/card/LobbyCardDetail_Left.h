// The left half of the card detail: the card's art, name, class, skill text, level with its piece
// progress, the purchase or upgrade button, the worn weapon, and the ant's animated figure. A horizontal
// swipe pages to the neighbouring card of the ant chart. The purchase and upgrade bookkeeping that
// follows a paid dialog also lives here, since it refreshes this half.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

class Ant_Info;
class AnimationController;
class EquipmentEquip;
class LobbyCardDetail_Right;
class LobbyCardPurchase;
class LobbyCardUpgrade;
class LobbyCard_Purchase_AnimPanel;
class PossessionCard;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class LobbyCardDetail_Left : public engine::Behaviour {
 public:
  static constexpr int kNotOwnedText = 191;
  static constexpr int kAccountLevelText = 518;
  static constexpr int kNoEquipmentText = 1215;
  static constexpr int kNotEnoughPiecesText = 194;
  /// World units a touch must travel sideways to page.
  static constexpr float kPagingDistance = 2.5f;
  static constexpr float kRayLength = 1000;

  void Open(int nAntCode);
  void Init_Base();
  void Init_LevelAndExp();
  void Init_Piece();
  void Init_EquippedWeapon();
  void Init_Figure();
  void Change_Animation();
  void OnClick_Change_Animation();
  /// Paging on or off, with no swipe start recorded.
  void Set_IsDragPaging(bool isOn);
  bool Get_IsDragPaging() const { return m_isDragPaging; }
  int Get_AntCode() const { return m_nAntCode; }
  Ant_Info* Get_AntInfo() const;
  static int Get_AnimationNum() { return m_nAnimationNum; }

  void OnClick_Purchase();
  void OnClick_Upgrade();
  void OnClick_Open_EquipEqupiment();
  void OnClick_WeaponDetail();

  void Purchase_Success();
  void Start_PurchaseAnim();
  void Upgrade_Success();
  void Success_DataSave();
  void Play_LevelupAnimation();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  PossessionCard* m_possessionCard = nullptr;
  LobbyCardDetail_Right* m_cardDetail_Right = nullptr;
  int m_nAntCode = -1;
  engine::Image* m_ant_GradePanel = nullptr;
  engine::Image* m_antImage = nullptr;
  engine::Image* m_antClassImage = nullptr;
  engine::Text* m_nameText = nullptr;
  engine::Text* m_levelText = nullptr;
  engine::Text* m_explanationText = nullptr;
  engine::Text* m_pieceNumText = nullptr;
  engine::Image* m_expProgressImage = nullptr;
  engine::Text* m_expProgressText = nullptr;
  engine::Object* m_purchaseBtnObj = nullptr;
  engine::Object* m_upgradeBtnobj = nullptr;
  engine::Object* m_weapon_UnequippedObj = nullptr;
  engine::Object* m_weapon_EquippedObj = nullptr;
  engine::Image* m_weapon_Gradepanel = nullptr;
  engine::Image* m_weaponImage = nullptr;
  engine::Button* m_equipButton = nullptr;
  engine::Button* m_weaponDetailButton = nullptr;
  /// Under a worn weapon's picture: opens the equip panel to change or take off the weapon.
  engine::Button* m_weaponChangeButton = nullptr;
  engine::Button* m_animationButton = nullptr;
  engine::Object* m_skeletonUIPos = nullptr;
  LobbyCardPurchase* m_lobbyCardPurchase = nullptr;
  LobbyCardUpgrade* m_lobbyCardUpgrade = nullptr;
  LobbyCard_Purchase_AnimPanel* m_purchaseAnimPanel = nullptr;
  AnimationController* m_levelupAnimation = nullptr;
  /// The weapon-equip panel, made over the card window when first opened.
  EquipmentEquip* m_equipmentEquip = nullptr;
  std::vector<std::string> m_arrLevelupSprite;
  /// Half-size in world units of the area about the screen's centre where a swipe may begin.
  float m_fSwipeAreaHalfWidth = 4.5f;
  float m_fSwipeAreaHalfHeight = 3.0f;

  bool m_isDragPaging = false;
  std::optional<float> m_fDragPaging_X;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Bind_Buttons();
  void Make_SwipeArea();
  void Paging(float fDistanceX);
  EquipmentEquip* Get_EquipmentEquip();

  engine::Object* m_swipeArea = nullptr;
  // One figure and one animation choice for every detail panel.
  static inline engine::ObjectRef m_figure;
  static inline int m_nAnimationNum = 0;
};
