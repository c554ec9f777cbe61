// Draw results as reward popup entries, the one translation every box uses: a card result becomes a
// card entry ("code/pieces") or, under the gold key, a gold entry; a gear result becomes the item's id
// entry or, for the stone pair, a stone entry of the family's kind ("kind/count").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shop/GachaManager.h"
#include "shop/RewardPopup.h"

namespace box_entries {

/// The stone-or-item odds of the gear draws of boxes: every draw is an item.
inline const std::vector<float> kOnlyItems = {0.0f, 100.0f};

void Add_Card(int code, int amount);
void Add_Cards(const GachaManager::CardDraws& draws);

/// The gear families' entry kind and stone kind.
struct GearKind {
  RewardPopup::eItem eItem;
  Player::eReinforceStone eStone;
};
inline constexpr GearKind kEquipment{RewardPopup::eItem::E_EQUIPMENT, Player::eReinforceStone::E_EQUIPMENTS};
inline constexpr GearKind kRelic{RewardPopup::eItem::E_RELIC, Player::eReinforceStone::E_RELIC};
inline constexpr GearKind kRune{RewardPopup::eItem::E_RUNE, Player::eReinforceStone::E_RUNE};

void Add_Stones(Player::eReinforceStone kind, int count);

template <class Item>
void Add_Gear(const std::pair<int, std::optional<Item>>& draw, GearKind kind) {
  if (draw.first != 0 || !draw.second) return Add_Stones(kind.eStone, draw.first);
  RewardPopup::Get().Add_Item(kind.eItem, std::to_string(draw.second->Get_UUID()));
}

template <class Item>
void Add_Gears(const GachaManager::GearDraws<Item>& draws, GearKind kind) {
  for (const auto& draw : draws) Add_Gear(draw, kind);
}

}  // namespace box_entries
