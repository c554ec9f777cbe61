// The deck-editing scrolls: they copy cards into the deck, summon copies of fallen cards, cut summon
// costs, or let the player pick cards to remove, copy, copy and summon, or discount in the card picker.
// Each checks its own precondition and then acts, in place of the base's use flow: no phase or duplicate
// check and none of the relic, commander, achievement or analytics hooks. An instant scroll leaves the
// inventory at once and counts no mission; a picker scroll stays held until its choice is confirmed.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle_systems/Deck.h"
#include "battle_systems/RemoveAndCopyPanel.h"
#include "battle_systems/Scroll_Base.h"

class Scroll_DeckEditing : public Scroll_Base {
 public:
  /// Where a scroll takes its cards from.
  enum class ePile { E_DECK, E_HAND, E_TOMB };

  void Use() override;
  /// The scroll of a deck-editing code; nullptr for every other code.
  static std::shared_ptr<Scroll_Base> Create(int code);

 protected:
  /// The text code of the refusal; 0 when the use may go on.
  virtual int Check_Precondition() = 0;
  virtual bool Is_Picker() const { return false; }

  static bool Is_Empty(ePile pile);
  /// A card of the pile drawn uniformly at random; it stays where it is.
  static CardInfoPtr Random_Card(ePile pile);
  /// A new list of the pile's own records.
  static std::vector<CardInfoPtr> Cards_Of(ePile pile);
  static int Empty_Text(ePile pile);
  /// The tomb cards whose population is at most the free population, in tomb order; text 3019 when no
  /// population is free, else 0 (the list may be empty).
  static int Take_FittingTombCards(std::vector<CardInfoPtr>& out);
};

/// Copies of random cards of a pile into the deck (213 deck, 214 hand, 216 and 321 tomb), at the source's
/// cost or, for 321, at the cost the card rule gives.
class Scroll_CardCopy : public Scroll_DeckEditing {
 public:
  Scroll_CardCopy(ePile pile, bool isKeepSourceCost) : m_ePile(pile), m_isKeepSourceCost(isKeepSourceCost) {}
  void Use_Immediatley() override;

 protected:
  int Check_Precondition() override { return Is_Empty(m_ePile) ? Empty_Text(m_ePile) : 0; }

 private:
  ePile m_ePile;
  bool m_isKeepSourceCost;
};

/// Summon-cost cuts of the ants of random cards (217 deck, 218 hand).
class Scroll_CostCut : public Scroll_DeckEditing {
 public:
  explicit Scroll_CostCut(ePile pile) : m_ePile(pile) {}
  void Use_Immediatley() override;

 protected:
  int Check_Precondition() override { return Is_Empty(m_ePile) ? Empty_Text(m_ePile) : 0; }

 private:
  ePile m_ePile;
};

/// Summons copies of distinct tomb cards that fit the free population, each on a random side; the tomb
/// keeps its cards.
class Scroll_215 : public Scroll_DeckEditing {
 public:
  void Use_Immediatley() override;

 protected:
  int Check_Precondition() override;

 private:
  std::vector<CardInfoPtr> m_listCardInfo;
};

/// Opens the card picker on the cards of a pile (16, 313, 314, 316, 317, 318, 322).
class Scroll_CardPicker : public Scroll_DeckEditing {
 public:
  struct stPick {
    RemoveAndCopyPanel::eMode mode;
    ePile pile;
    bool isPickAll = false;    // the maximum is every candidate, not the first ability value
    bool hasDiscount = false;  // the second ability value is the discount in percent
  };
  explicit Scroll_CardPicker(stPick pick) : m_pick(pick) {}
  void Use_Immediatley() override;

 protected:
  int Check_Precondition() override { return Is_Empty(m_pick.pile) ? Empty_Text(m_pick.pile) : 0; }
  bool Is_Picker() const override { return true; }
  /// The candidates handed to the picker.
  virtual std::vector<CardInfoPtr> Take_Targets() { return Cards_Of(m_pick.pile); }

 private:
  stPick m_pick;
};

/// Opens the picker to copy and summon tomb cards that fit the free population.
class Scroll_315 : public Scroll_CardPicker {
 public:
  Scroll_315() : Scroll_CardPicker({RemoveAndCopyPanel::eMode::E_COPY_AND_SUMMON, ePile::E_TOMB}) {}

 protected:
  int Check_Precondition() override;
  std::vector<CardInfoPtr> Take_Targets() override { return std::exchange(listTarget, {}); }

 private:
  std::vector<CardInfoPtr> listTarget;
};
