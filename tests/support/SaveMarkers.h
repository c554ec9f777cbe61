// The save number shown by every section: the kill test's child advances one value in each section per
// save, so a loaded player shows, section by section, which save it came from.
#pragma once

#include <vector>

#include "core/player/Player.h"

namespace hgtest {

/// The sections the markers live in; "SaveTime" and "Accumulate" go with every such save.
inline constexpr const char* kMarkedSections =
    "Base/Money/Attendance/Castle/Battle/Commander/Inventory/Ant/Quest/Store/Box/Rune/Relic/Equipment";

/// Moves every section's marker from save k - 1 (as loaded) to save k.
inline void AdvanceMarkers(int k) {
  Player& p = Player::Instance();
  p.Add_Gold(1);                                  // Money
  p.Set_AccountExp(k);                            // Base
  p.Set_PlayTime(k);                              // Accumulate
  p.Set_Attendance_Level(k);                      // Attendance
  p.Set_EquippedCastleCode(k);                    // Castle
  p.Get_StageInfo(0)->Set_Best_PlayTime(0, k);    // Battle
  p.Get_CommanderOfCode(0)->Add_Exp(1);           // Commander
  p.Add_Inventory(1, "Marker");                   // Inventory
  p.Get_AntInfo(0)->Set_Piece(k);                 // Ant
  p.Find_Quest(0)->Set_Progress(k);               // Quest
  p.Set_PurchaseBounus(k);                        // Store
  p.Set_BoxKey(0, k);                             // Box
  p.Set_RunePageFreeCount(k);                     // Rune
  Relic relic;                                    // Relic: one more relic per save
  relic.Set_UUID(k);
  p.Add_Relic(relic);
  Equipment item;                                 // Equipment_2: one more equipment per save
  item.Set_UUID(k);
  p.Add_Equipment(item);
}

/// The save number each marked section shows; a new player's sections all show 0.
inline std::vector<int> ReadMarkers() {
  Player& p = Player::Instance();
  const Stage_Info* stage = p.Get_StageInfo(0);
  const Commander* commander = p.Get_CommanderOfCode(0);
  const int best = stage ? stage->Get_Best_PlayTime(0) : -1;
  return {p.Get_Gold(),
          p.Get_AccountExp(),
          p.Get_PlayTime(),
          p.Get_Attendance_Level(),
          p.Get_EquippedCastleCode(),
          best == Stage_Info::kNoBestTime ? 0 : best,
          commander ? commander->Get_Exp() : -1,
          p.Get_Inventory_ItemNum("Marker"),
          p.Get_AntInfo(0) ? p.Get_AntInfo(0)->Get_Piece() : -1,
          p.Find_Quest(0) ? p.Find_Quest(0)->Get_Progress() : -1,
          p.Get_PurchaseBounus(),
          p.Get_BoxKey(0),
          p.Get_RunePageFreeCount(),
          p.Get_PossessionRelic_Num(),
          p.Get_PossessionEquipmentNum()};
}

}  // namespace hgtest
