// One entry of the deck or tomb list: a group of cards of one ant code and star with its count, and the
// weapon and cost of its first card, which its detail shows.
#pragma once

#include "battle_systems/CardGroupContent.h"

class CardInfoPanel;

class AntInfoContent : public CardGroupContent {
 public:
  /// Takes the first card of a group; the count panel shows only when counts are shown.
  void Init(int _nCode, int _nStar, int _nWeaponCode, int _nCost, bool _isEnableNumText);
  /// The tap on the entry: the panel's detail of the group.
  void OnClick_Detail();

  int Get_Cost() const { return m_nCost; }

  // Set by the panel that makes the entry.
  CardInfoPanel* m_cardInfoPanel = nullptr;
  engine::Object* m_numPanel = nullptr;

 private:
  int m_nCost = -1;
};
