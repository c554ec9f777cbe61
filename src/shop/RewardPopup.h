// The lobby's reward popup as the draws and the boxes see it: a grant clears it, adds one entry per
// reward (adding an entry credits gold, rainbow jelly, stamina, stones, keys and consumables at once;
// cards and gear, already stored by the draw engine, are only shown) and opens it with the caller's
// back action. The lobby's popup derives from this and so becomes the one in use while it lives; with
// none alive, entries are dropped with a warning.
#pragma once

#include <string>

#include "core/services/UtilManager.h"

class RewardPopup {
 public:
  /// The entry kinds and the data text each takes.
  enum class eItem {
    E_GOLD = 0,               // amount
    E_RAINBOW_JELLY = 1,      // amount
    E_STAMINA = 2,            // amount
    E_REINFORCE_STONE = 3,    // "{0}/{1}": stone kind, count
    E_CARD = 4,               // "{0}/{1}": ant code, pieces
    E_RUNE = 5,               // rune id
    E_RELIC = 6,              // relic id
    E_EQUIPMENT = 7,          // equipment id
    E_BOX = 8,                // "{0}/{1}/{2}": box type, grade, level; into the inventory
    E_BOX_NOT_INVENTORY = 9,  // as E_BOX; among the player's boxes
    E_BOXKEY = 10,            // key index (box grade)
    E_TICKET = 11,            // "{0}/{1}": ticket kind, draws
    E_ENERGYDRINK = 12,       // drink type
    E_ANTPASS = 13,           // pass product id
    E_TOWER = 14,             // castle index
  };

  virtual ~RewardPopup();
  RewardPopup(const RewardPopup&) = delete;
  RewardPopup& operator=(const RewardPopup&) = delete;

  /// Forgets the entries of the last grant.
  virtual void Clear() {}
  /// Adds one entry and credits what its kind credits.
  virtual void Add_Item(eItem /*item*/, const std::string& /*data*/) {}
  /// Shows the entries; `escapeMethod` is the back action restored when the player confirms, and
  /// `isStart` starts the celebration confetti.
  virtual void Open(UtilManager::void_void /*escapeMethod*/, bool /*isStart*/) {}

  /// The popup of the current lobby, or one that drops entries with a warning.
  static RewardPopup& Get();

 protected:
  /// Becomes the popup in use.
  RewardPopup();

 private:
  struct Unregistered {};
  explicit RewardPopup(Unregistered) {}
  friend class NoRewardPopup;
};
