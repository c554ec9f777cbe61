// The inventory record and its reader.
#include "server/save/Cloud_Inventory.h"

#include "core/player/Player.h"
#include "server/save/SaveFormat.h"

namespace {
// Copies the player's item counts into numbered entries and adds them back at the load. The
// inventory key is kept as text inside the entry, since the entry's own key is just a position.
// Refresh and FirstTimeUser both use Set_Placeholder for an empty inventory, and LoadToInventory
// recognises that marker at position 0.
constexpr const char* kPrefix = "Item";
}

void Cloud_Inventory::Set_Placeholder() {
  DicItem.clear();
  DicItem[SaveFormat::EntryKey(kPrefix, 0)] = {0, SaveFormat::kEmptyCollectionText};
}

void Cloud_Inventory::Refresh() {
  const auto& inventory = Player::Instance().Get_Inventory_Dictionary();
  if (inventory.empty()) return Set_Placeholder();
  DicItem.clear();
  int index = 0;
  for (const auto& [key, count] : inventory) DicItem[SaveFormat::EntryKey(kPrefix, index++)] = {count, key};
}

void Cloud_Inventory::FirstTimeUser() { Set_Placeholder(); }

nlohmann::json Cloud_Inventory::ToParam() const {
  nlohmann::json items = nlohmann::json::object();
  for (const auto& [key, item] : DicItem) items[key] = {{"Number", item.Number}, {"MetaData", item.MetaData}};
  return {{"DicItem", items}};
}

void Cloud_Inventory::LoadToInventory(SectionReader& in) {
  const nlohmann::json* items = in.Map("DicItem");
  SectionReader first = in.Entry(items, SaveFormat::EntryKey(kPrefix, 0));
  // The marker text alone identifies the placeholder; its count of 0 is not consulted.
  if (first.Text("MetaData") == SaveFormat::kEmptyCollectionText || !in.Ok()) return;
  for (int i = 0; i < static_cast<int>(items->size()); ++i) {
    SectionReader item = in.Entry(items, SaveFormat::EntryKey(kPrefix, i));
    const int number = item.Int("Number");
    const std::string key = item.Text("MetaData");
    if (!in.Ok()) return;
    // An entry is added once both its fields are read, so a failure at position 2 leaves positions
    // 0 and 1 in the player's inventory.
    Player::Instance().Add_Inventory(number, key);
  }
}

SaveSection Cloud_Inventory::Section() {
  return SaveSections::Of<Cloud_Inventory>("Inventory", "Inventory", "Inventory", &Cloud_Inventory::LoadToInventory);
}
