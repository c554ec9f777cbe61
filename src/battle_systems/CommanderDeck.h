// The battle deck of a commander: the cards of its chart's "Card" list at star 0, in list order. Until
// the commander choice is on the battle screen, the battle takes the first commander the player owns.
#pragma once

class CardController;

class CommanderDeck {
 public:
  /// The lowest commander code the player owns; 0 when they own none.
  static int First_OwnedCommander();
  /// Adds the chart cards of that commander to the deck, without drawing; returns how many. A chart
  /// that is missing, or an entry that is not a number, adds nothing for it.
  static int Fill(CardController& hand, int commanderCode);
};
