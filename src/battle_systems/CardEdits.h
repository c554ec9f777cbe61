// The card edits the deck-editing scrolls and the card picker both make: a copy of a card at its cost,
// a copy summoned on a random side without payment, and a summon-cost cut of an ant code that re-prices
// its cards in the hand, the deck and the tomb.
#pragma once

#include "battle_systems/Deck.h"

namespace card_edits {

/// A new card of the source's ant and star, wearing the ant's equipped weapon, at the source's cost.
CardInfoPtr Copy_Of(const CardInfo& source);
/// Summons a copy of the card on a side drawn evenly; no red jelly is paid and no cap is checked, and
/// its population counts as in use.
void Summon_Copy(const CardInfo& source);
/// The ant code's battle summon discount grows by the percent (up to its cap), and every card of that
/// code in the hand, the deck and the tomb gets its cost recomputed.
void Cut_Cost(int code, float percent);

}  // namespace card_edits
