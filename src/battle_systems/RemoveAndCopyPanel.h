// The deck-editing card picker: the candidates a scroll handed over and the cards picked from them, both
// grouped by ant code and star, moved across one card at a time up to the maximum. Confirming removes,
// copies, copies and summons, or discounts the picked cards and uses the pending scroll up; cancelling
// changes no card and reopens the scroll list. Nothing of it is saved.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle_systems/Deck.h"
#include "battle_systems/RemoveCardContent.h"
#include "engine/Behaviour.h"

class CanvasGroupController;
namespace engine {
class Object;
class Text;
}  // namespace engine

class RemoveAndCopyPanel : public engine::Behaviour {
 public:
  enum class eMode { E_REMOVE = 0, E_COPY = 1, E_COPY_AND_SUMMON = 2, E_DISCOUNT = 3 };
  using RowMaker = std::function<RemoveCardContent*(engine::Object* container)>;

  /// Takes the candidates and shows the picker with nothing picked. The discount is in percent and
  /// counts only in E_DISCOUNT.
  virtual void Open(eMode mode, std::vector<CardInfoPtr> targets, int maxCount, const std::string& caption,
                    float discount);
  void OnClick_Confirm();
  void OnClick_Cancel();
  /// Puts every picked card back among the candidates.
  void OnClik_Reset();

  /// True while fewer cards are picked than the maximum.
  bool Check_RemoveOrCopyCount() const;
  /// The first candidate of that ant code and star becomes the last pick.
  void Move_DeckToRemoveCard(int code, int star);
  /// The first pick of that ant code and star goes back to the end of the candidates.
  void Move_RemoveOrCopyCardToDeck(int code, int star);

  eMode Get_Mode() const { return m_eMode; }
  int Get_MaxCount() const { return m_nMaxRemove_Copy_DiscountNum; }
  const std::vector<CardInfoPtr>& Get_Targets() const { return m_listTarget; }
  const std::vector<CardInfoPtr>& Get_Picks() const { return m_listRemove_Copy_Dicount; }
  const std::vector<RemoveCardContent*>& Get_TargetContents() const { return m_listTargetCardContent; }
  const std::vector<RemoveCardContent*>& Get_PickContents() const { return m_listRemoveOrCopyCardContent; }

  // Scene layout, set by whoever builds the picker (RemoveAndCopyScreen).
  RowMaker m_rowMaker;
  engine::Object* m_deckContentTr = nullptr;
  engine::Object* m_removeCardContentTr = nullptr;
  engine::Text* m_removeOrCopyNumText = nullptr;
  engine::Text* m_targetCaptionText = nullptr;
  engine::Text* m_removeOrCopyCaptionText = nullptr;

 private:
  void Set_RemoveOrCopyNumText();
  void Refresh_Deck();
  void Refresh_RemoveOrCopy();
  void Refresh();
  void Add_DeckAnt(int code, int star, int weaponCode, bool isEnableCost, int cost);
  void Add_RemoveAnt(int code, int star, int weaponCode, bool isEnableCost, int cost);
  RemoveCardContent* Make_Row(engine::Object* container);
  void Reset();
  void Use_RemoveCard();
  void Use_CopyCard();
  void Use_CopyAndSummon();
  void Use_Discount();
  void Close();
  void Set_CameraCanMove(bool on);

  eMode m_eMode = eMode::E_REMOVE;
  CanvasGroupController* m_CGC = nullptr;
  int m_nMaxRemove_Copy_DiscountNum = 0;
  float m_fDiscount = 0;
  std::vector<CardInfoPtr> m_listTarget;
  std::vector<CardInfoPtr> m_listRemove_Copy_Dicount;
  std::vector<RemoveCardContent*> m_listTargetCardContent;
  std::vector<RemoveCardContent*> m_listRemoveOrCopyCardContent;
};
