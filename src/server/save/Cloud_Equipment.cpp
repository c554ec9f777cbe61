// The equipment records, their readers and the move from the older layout.
#include "server/save/Cloud_Equipment.h"

#include "core/player/Player.h"
#include "engine/Log.h"
#include "server/BackendManager.h"
#include "server/save/SaveDriver.h"

namespace {

// Stores the player's equipment for two sections that share one record form and one reader,
// LoadList. The older section adds its entries to Player; the current one replaces an id that is
// already held, so it has to be loaded second for its entries to win. Refresh of the current
// section then writes the merged result, while an empty collection is written as a placeholder at
// position 0.
constexpr const char* kPrefix = "Equipment";
constexpr const char* kRowTable = "item_2";

/// Reads every stored entry; `replace`: an id already held gives way to the entry read here.
void LoadList(SectionReader& in, bool replace) {
  const nlohmann::json* list = in.Map("DicEquipment");
  // Position 0 tells a real list from the placeholder, whose id ends the load with nothing added.
  // The Ok test also stops a failed read before list is dereferenced below.
  if (in.Entry(list, SaveFormat::EntryKey(kPrefix, 0)).Int("UUID") == SaveFormat::kEmptyCollectionUUID || !in.Ok())
    return;
  Player& player = Player::Instance();
  for (int i = 0; i < static_cast<int>(list->size()); ++i) {
    SectionReader entry = in.Entry(list, SaveFormat::EntryKey(kPrefix, i));
    Equipment item;
    item.Set_AntCode(entry.Int("AntCode"));
    SaveGear::Read<Equipment, EquipmentController::eMainOption, EquipmentController::eSubOption>(entry, item);
    if (!in.Ok()) return;
    // The id is known just after SaveGear::Read has filled the item. If id 7 is already held, the
    // old item is removed first and the entry read here takes its place.
    if (replace && player.Get_EquipmentOfUUID(item.Get_UUID())) {
      engine::Log::Warning("Equipment {0} is saved in both layouts; the current layout's entry is kept",
                           item.Get_UUID());
      player.Remove_Equipment(item.Get_UUID());
    }
    player.Add_Equipment(item);
  }
}

}  // namespace

CloudSave_Equipment::CloudSave_Equipment(const Equipment& _equipment)
    : SaveGear::CloudSave_Gear(SaveGear::From(_equipment)), AntCode(_equipment.Get_AntCode()) {}

void Cloud_EquipmentRecord::FirstTimeUser() { DicEquipment = {{SaveFormat::EntryKey(kPrefix, 0), CloudSave_Equipment()}}; }

nlohmann::json Cloud_EquipmentRecord::ToParam() const {
  nlohmann::json list = nlohmann::json::object();
  // SaveGear writes the fields common to all gear; AntCode is the one field added for equipment,
  // matching the separate AntCode read in LoadList.
  for (const auto& [key, e] : DicEquipment) list[key] = SaveGear::ToParam(e, {{"AntCode", e.AntCode}});
  return {{"DicEquipment", list}};
}

void Cloud_Equipment::LoadToEquipment(SectionReader& in) { LoadList(in, false); }

SaveSection Cloud_Equipment::Section() {
  return SaveSections::Of<Cloud_Equipment>("Equipment", "Equipment", "", &Cloud_Equipment::LoadToEquipment);
}

void Cloud_Equipment_2::Refresh() {
  const auto& held = Player::Instance().Get_Dic_PossessionEquipment();
  // An empty map would leave the reader without the position 0 it inspects first, so the
  // placeholder is written instead.
  if (held.empty()) return FirstTimeUser();
  DicEquipment.clear();
  int index = 0;
  for (const auto& [uuid, item] : held) DicEquipment[SaveFormat::EntryKey(kPrefix, index++)] = CloudSave_Equipment(item);
}

void Cloud_Equipment_2::LoadToEquipment_2(SectionReader& in) { LoadList(in, true); }

void Cloud_Equipment_2::CreateRow(SectionReader&) {
  Cloud_Equipment placeholder;
  placeholder.FirstTimeUser();
  // The value repeats the nesting of a normal save, section key outside and inner key "Equipment"
  // within, so that the next load can read the new row through LoadToEquipment_2.
  BackendManager::Instance().Get_SaveDriver().Add_MissingRow(
      "Equipment_2", kRowTable, {{"Equipment_2", {{"Equipment", placeholder.ToParam()}}}});
}

SaveSection Cloud_Equipment_2::Section() {
  SaveSection section = SaveSections::Of<Cloud_Equipment_2>("Equipment_2", "Equipment", "Equipment",
                                                            &Cloud_Equipment_2::LoadToEquipment_2);
  section.absentReader = &Cloud_Equipment_2::CreateRow;
  return section;
}
