// The gacha families' table.
#include "shop/GachaFamily.h"

#include "core/data/ItemCodeManager.h"

namespace {

using T = Player::eGachaType;
using B = BoxController::eType;

// Of uses the enum value as the index, so the rows must stand in the order of eGachaType; a row
// out of place would give a family another one's chart and storage. The {0} in the picture name is
// the place for the offer's key.
const GachaFamily kFamilies[] = {
    {T::E_CARD, "Card_Gacha", "CardGacha_{0}", "Money/Ant/Box", "Gacha Card Soul", "Random Gacha Card Soul", "E_CARD",
     false, B::CARD},
    {T::E_EQUIPMENT, "Equipment_Gacha", "EquipmentGacha_{0}", "Money/Equipment/Box", "Gacha Equipment",
     "Random Gacha Equipment", "E_EQUIPMENT", true, B::EQUIPMENT},
    {T::E_RELIC, "Relic_Gacha", "RelicGacha_{0}", "Money/Relic/Box", "Gacha Relic", "Random Gacha Relic", "E_RELIC", true,
     B::RELIC},
    {T::E_RUNE, "Rune_Gacha", "RuneGacha_{0}", "Money/Rune/Box", "Gacha Rune", "Random Gacha Rune", "E_RUNE", true,
     B::RUNE},
};

}  // namespace

const GachaFamily& GachaFamily::Of(Player::eGachaType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(std::size(kFamilies)) ? kFamilies[i] : kFamilies[0];
}

int GachaFamily::Get_HeldNum() const {
  Player& player = Player::Instance();
  switch (eType) {
    case T::E_EQUIPMENT: return player.Get_PossessionEquipmentNum();
    case T::E_RELIC: return player.Get_PossessionRelic_Num();
    case T::E_RUNE: return player.Get_PossessionRuneNum();
    // Card pieces take no storage, so there is nothing to count.
    case T::E_CARD: break;
  }
  return 0;
}

int GachaFamily::Get_StorageCapacity() const { return ItemCodeManager::Get_GearStorageCapacity(eStorage); }

bool GachaFamily::Check_Storage(int n) const {
  // Summed in 64 bits: a chart's draw count may be any number.
  return !isGear || static_cast<long long>(Get_HeldNum()) + n <= Get_StorageCapacity();
}
