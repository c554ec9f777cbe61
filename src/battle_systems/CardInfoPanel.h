// The deck and tomb list of the battle: the records of one pile grouped by ant code and star, one entry
// per group (with its count for the deck), ordered by ant code, and the card detail of a tapped entry
// with its stats, skill text and cost. It only reads the records; nothing in the battle changes.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "battle_systems/AntInfoContent.h"
#include "battle_systems/Deck.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

class CanvasGroupController;
namespace engine {
class Image;
class Text;
}  // namespace engine

class CardInfoPanel : public engine::Behaviour {
 public:
  using RowMaker = std::function<AntInfoContent*(engine::Object* container)>;

  static constexpr float kOpenSpeed = 3;
  static constexpr float kCloseSpeed = 5;

  /// Fills the list from the records and fades the panel in; an empty list opens nothing. The last flag
  /// is the callers' and changes nothing here.
  void Open(const std::vector<CardInfoPtr>& _listCardInfo, const std::string& _sCaptionName, int _nCaptionSprite,
            bool _isEnableNumText, bool _isEnableRemoveCard);
  /// One record joins the groups (the level is the star).
  void Add_Ant(int _nCode, int _nLevel, int _nWeaponCode, int _Cost, bool _isEnableNumText);
  void Open_CardDetailInfo(int _nCode, int _nStar, int _nWeaponCode, int _nCost);
  /// The close button and the back key.
  void OnClick_Close();

  const std::vector<AntInfoContent*>& Get_AntInfoContents() const { return m_listAntInfoContent; }
  bool Get_IsDetailShown() const { return m_cardDetailPanel && m_cardDetailPanel->activeSelf(); }

  // Scene layout, set by whoever builds the panel (CardInfoScreen).
  RowMaker m_rowMaker;
  engine::Object* m_contentTr = nullptr;
  engine::Text* m_captionText = nullptr;
  engine::Image* m_captionImage = nullptr;
  std::array<std::string, 2> m_arrCaptionIconSprite;  // 0 the deck, 1 the tomb
  engine::Object* m_cardDetailPanel = nullptr;
  /// Frame pieces by the ant's grade, then the attack-type icon.
  std::array<engine::Image*, 6> m_arrCardImage{};
  /// Level, name, population, skill, class, hit points, attack, both defences and cost.
  std::array<engine::Text*, 10> m_arrCardText{};
  engine::Image* m_detailClassImage = nullptr;
  std::array<engine::Object*, 4> m_arrDetailStarObj{};
  engine::Object* m_cardDetail_SkeletonUIPos = nullptr;

 private:
  CanvasGroupController* Fader();
  AntInfoContent* Make_Entry();
  void Fill_DetailImages(int code, int star);
  void Fill_DetailTexts(int code, int star, int cost);
  void Set_CameraCanMove(bool on);

  CanvasGroupController* m_canvasGroupController = nullptr;
  std::vector<AntInfoContent*> m_listAntInfoContent;
  engine::ObjectRef m_skeletonGraphic;
};
