// The castle record and its reader.
#include "server/save/Cloud_Castle.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "server/save/SaveFormat.h"

namespace {
// Moves the owned castles and the one in use between the player state and the save section.
// Refresh copies them out of Player and FirstTimeUser derives them from the chart; ToParam turns
// either result into JSON, and LoadToCastle writes stored JSON back into Player. Writer and reader
// share one key rule, positions counted from 0 without a gap, because the reader asks for as many
// consecutive positions as the map has entries.
constexpr const char* kPrefix = "Castle";
}

void Cloud_Castle::Refresh() {
  const Player& player = Player::Instance();
  EquippedCastleCode = player.Get_EquippedCastleCode();
  DicCastle.clear();
  int index = 0;
  for (int code : player.Get_List_PossessionCastle()) DicCastle[SaveFormat::EntryKey(kPrefix, index++)] = {code};
}

void Cloud_Castle::FirstTimeUser() {
  EquippedCastleCode = 0;
  DicCastle.clear();
  const nlohmann::json* chart = ChartManager::Instance().GetChart("Castle_Info");
  // The row number is the castle code, while the key counts just the rows taken: with rows 0 and 2
  // marked, row 2 is stored under position 1.
  for (int row = 0; row < ChartCell::RowCount(chart); ++row)
    if (ChartCell::Text(chart, row, "Init_Possession") == "TRUE")
      DicCastle[SaveFormat::EntryKey(kPrefix, static_cast<int>(DicCastle.size()))] = {row};
}

nlohmann::json Cloud_Castle::ToParam() const {
  nlohmann::json castles = nlohmann::json::object();
  for (const auto& [key, castle] : DicCastle) castles[key] = {{"Code", castle.Code}};
  return {{"DicCastle", castles}, {"EquippedCastleCode", EquippedCastleCode}};
}

void Cloud_Castle::LoadToCastle(SectionReader& in) {
  const int equipped = in.Int("EquippedCastleCode");
  const nlohmann::json* castles = in.Map("DicCastle");
  // Both fields must be readable before the player is touched. Later, an unreadable entry ends the
  // loop with the castles before it already added.
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  player.Set_EquippedCastleCode(equipped);
  for (int i = 0; i < static_cast<int>(castles->size()); ++i) {
    const int code = in.Entry(castles, SaveFormat::EntryKey(kPrefix, i)).Int("Code");
    if (!in.Ok()) return;
    player.Add_Castle(code);
  }
}

SaveSection Cloud_Castle::Section() {
  return SaveSections::Of<Cloud_Castle>("Castle", "Castle", "Castle", &Cloud_Castle::LoadToCastle);
}
