/*
 * Turns the "Card" text of a commander's chart into cards in a hand's deck and picks the commander
 * to use by default.
 */
#include "battle_systems/CommanderDeck.h"

#include <memory>
#include <string>

#include "battle_systems/CardController.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"

int CommanderDeck::First_OwnedCommander() {
  const auto& owned = Player::Instance().Get_Dic_PossessionCommander();
  return owned.empty() ? 0 : owned.begin()->first;
}

// Entries are handled one by one, so "3,x,7" adds two cards and returns 2. Repeated codes are
// added and counted each time.
int CommanderDeck::Fill(CardController& hand, int commanderCode) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart("Commander_" + std::to_string(commanderCode));
  int added = 0;
  for (const std::string& entry : ChartCell::Split(ChartCell::Text(chart, 0, "Card"), ',')) {
    int code = 0;
    if (!ChartCell::ParseInt(entry, code)) continue;
    hand.Add_Deck_Ant(std::make_shared<CardInfo>(code, 0, ItemCodeManager::Get_Ant_Population(code)), false);
    ++added;
  }
  return added;
}
