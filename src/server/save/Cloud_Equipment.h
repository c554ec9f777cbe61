// Save sections "Equipment" (the older layout) and "Equipment_2" (the current one), both under the inner
// key "Equipment". The older section is always written as its placeholder and still read, so that a list
// saved in the older layout moves into the player state and from there into "Equipment_2" at the next
// save. A player without a row for "Equipment_2" gets one, holding the placeholder, at the load.
#pragma once

#include <map>
#include <string>

#include "server/save/SaveGear.h"
#include "server/save/SaveSections.h"

class Equipment;

struct CloudSave_Equipment : SaveGear::CloudSave_Gear {
  /// The placeholder: id -100.
  CloudSave_Equipment() = default;
  explicit CloudSave_Equipment(const Equipment& _equipment);
  int AntCode = 0;
};

/// The stored form both sections share: "Equipment_{0}" by running index, or the placeholder alone.
class Cloud_EquipmentRecord : public Cloud_Record {
 public:
  std::map<std::string, CloudSave_Equipment> DicEquipment;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;
};

class Cloud_Equipment : public Cloud_EquipmentRecord {
 public:
  using CloudSave_Equipment = ::CloudSave_Equipment;
  /// The older section never carries the player's equipment: the placeholder alone.
  void Refresh() override { FirstTimeUser(); }
  /// A list in the older layout is added to the player's equipment.
  static void LoadToEquipment(SectionReader& in);
  static SaveSection Section();
};

class Cloud_Equipment_2 : public Cloud_EquipmentRecord {
 public:
  using CloudSave_Equipment = ::CloudSave_Equipment;
  void Refresh() override;
  /// An id the older section loaded already is replaced by this section's entry.
  static void LoadToEquipment_2(SectionReader& in);
  /// No stored value: the load makes the player's row of "item_2" with the placeholder (a few attempts)
  /// once every section is read, and records its row stamp for later saves; the load fails when every
  /// attempt failed.
  static void CreateRow(SectionReader& in);
  static SaveSection Section();
};
