// What one reward popup entry is: its kinds, the look of a row for an entry, and the credit of an entry
// to the player. Every lobby grant goes through these, so the inventory keys are written here alone.
#pragma once

#include <string>

#include "shop/RewardPopup.h"

class LobbyGetItem {
 public:
  /// The entry kinds are the reward popup's, which the draws and boxes use too.
  using eItem = RewardPopup::eItem;

  /// The pictures and text of a row; an empty picture name leaves that picture hidden.
  struct stLook {
    std::string sBackground = "GradePanel_Standard";
    std::string sItem;
    bool isItemOutline = false;
    std::string sLeftTop;
    std::string sTower;
    std::string sBarrier;
    std::string sName;
  };

  static stLook Get_Look(eItem eItem, const std::string& sData);
  /// Credits the entry to the player (currencies, stones, keys, inventory items, boxes placed directly)
  /// and announces a high-grade gear drop in the public chat.
  static void Credit(eItem eItem, const std::string& sData);
  /// A card ticket of 1 draw is kept as 3, of 11 as 33; other kinds and counts as they are.
  static int Map_TicketCount(const std::string& sKind, int n);
  /// The announcement line of a gear drop ("RUNE/{0}/{1}/{2}" ...), or "" when none is due (a grade
  /// below 2, or the player is the operator whose nickname the chat service read from the settings).
  static std::string Get_DropAnnouncement(eItem eItem, const std::string& sData);
};
