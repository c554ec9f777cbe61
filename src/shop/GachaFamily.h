// What tells the four gacha families apart (card souls, equipment, relics, runes): their offer chart,
// offer picture, save sections, analytics references and, for gear, the storage their draws fill. The
// offers, their strips and the free legend claim read one table instead of each knowing the families.
#pragma once

#include <string>

#include "core/player/Player.h"
#include "shop/BoxController.h"

struct GachaFamily {
  Player::eGachaType eType;
  const char* sChart;         // the offers, one chart row each
  const char* sPicture;       // offer picture by "Gacha_Num"
  const char* sSaveSections;  // what a draw saves
  const char* sRefCategory;   // analytics reference category and reference of its draws
  const char* sReference;
  const char* sTypeName;      // the family's enumerator name
  bool isGear;
  BoxController::eType eStorage;  // the storage a gear draw fills

  /// The family's row; a value outside the families reads as cards.
  static const GachaFamily& Of(Player::eGachaType type);

  /// Gear of the family the player holds; 0 for cards.
  int Get_HeldNum() const;
  int Get_StorageCapacity() const;
  /// Room for n more items: always for cards; gear when the capacity is at least held + n.
  bool Check_Storage(int n) const;
};
