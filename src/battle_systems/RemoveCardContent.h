// One row of the card picker: a group of cards of one ant code and star, either among the candidates or
// among the picks, with the cost badge of the discount mode. A tap moves one card of the group across.
#pragma once

#include "battle_systems/CardGroupContent.h"

class RemoveAndCopyPanel;

class RemoveCardContent : public CardGroupContent {
 public:
  void Init(int code, int star, int weaponCode, bool isDeckCard, bool isEnableCost, int cost);
  /// A candidate row gives one card to the picks while there is room; a picked row gives one back.
  void OnClick_Select();

  bool Get_IsDeckCard() const { return m_isDeckCard; }

  // Set by the panel that makes the row.
  RemoveAndCopyPanel* m_panel = nullptr;
  engine::Object* m_costObj = nullptr;
  engine::Text* m_costText = nullptr;

 private:
  bool m_isDeckCard = false;
};
