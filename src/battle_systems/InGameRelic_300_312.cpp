// The effects of the grade-3 relic codes 300 to 312.
#include <vector>

#include "battle/GameManager.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameRelic_Kinds.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "engine/Format.h"

namespace {

constexpr int kCommanderCards = 4;

// Null without a game manager or a card controller, which the caller tests before adding a card.
CardController* Cards() {
  GameManager* hub = GameManager::Instance();
  return hub ? hub->m_cardController : nullptr;
}

}  // namespace

// The card consumed by the compose comes back with the cost it had then, not a recomputed one.
bool InGameRelic_300::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  // The card is read from the member m_sEtc, not from the unnamed argument. Text such as
  // "12/1/3/40" becomes the values 12, 1, 3 and 40, and the card is built as CardInfo(12, 1, 0, 3,
  // 40).
  const std::vector<std::string> parts = ChartCell::Split(m_sEtc, '/');
  // The count must be exact before the loop runs, since the array below has room for four values.
  if (parts.size() != 4) return Fail(engine::Format("\"{0}\" is not a card", m_sEtc));
  int values[4] = {};
  for (size_t i = 0; i < parts.size(); ++i)
    if (!Read_Int(parts[i], values[i])) return false;
  Add_CopyOf(CardInfo(values[0], values[1], 0, values[2], values[3]));
  return true;
}

// Changes nothing itself beyond the notice: the result tells the caller whether the draw
// succeeded. Relic 305 has the same form, and the store does its card copying itself when that
// trigger answers true.
bool InGameRelic_301::Use(const std::string&) { return Chance() && Notice(); }

bool InGameRelic_302::Use(const std::string&) { return Chance() && Tomb_Copy(); }

bool InGameRelic_303::Use(const std::string&) { return Chance() && Hand_Copy(); }

bool InGameRelic_304::Use(const std::string&) { return Chance() && Hand_Copy(); }

bool InGameRelic_305::Use(const std::string&) { return Chance() && Notice(); }

bool InGameRelic_306::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_Population();
  return true;
}

bool InGameRelic_307::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomCard(0);
  return true;
}

bool InGameRelic_308::Use(const std::string&) { return Chance() && Hand_Copy(); }

// Four cards of the chosen commander's own list join the deck at star 0, costed afresh, without a draw.
bool InGameRelic_309::Use(const std::string& _sEtc) {
  if (!Chance()) return false;
  int commander = 0;
  if (!Read_Int(_sEtc, commander)) return false;
  // The argument is the commander's number: "3" leads to the chart Commander_3, whose row 0 lists
  // card codes separated by commas in the column Card.
  const std::string chartName = engine::Format("Commander_{0}", commander);
  const nlohmann::json* chart = ChartManager::Instance().GetChart(chartName);
  const std::vector<std::string> codes = ChartCell::Split(ChartCell::Text(chart, 0, "Card"), ',');
  // Must come before the draws, because an empty list would give them an upper bound of -1.
  if (codes.empty()) return Fail(engine::Format("the chart {0} has no cards", chartName));
  Notice();
  for (int i = 0; i < kCommanderCards; ++i) {
    int code = 0;
    // Each pass draws from the full list again, so the same code can be added more than once. The
    // upper bound of size - 1 keeps the index inside the list.
    if (!Read_Int(codes[static_cast<size_t>(Rand(0, static_cast<int>(codes.size()) - 1))], code)) return false;
    // A new object per pass keeps repeated codes from sharing one card.
    auto card = std::make_shared<CardInfo>(code, 0, ItemCodeManager::Get_Ant_Population(code));
    if (CardController* cards = Cards()) cards->Add_Deck_Ant(card, false);
  }
  return true;
}

bool InGameRelic_310::Use(const std::string&) { return Chance() && Deck_Copy(); }

bool InGameRelic_311::Use(const std::string&) { return Chance() && Deck_Copy(); }

bool InGameRelic_312::Use(const std::string&) {
  if (!Chance()) return false;
  Notice();
  Add_RandomScroll();
  return true;
}
