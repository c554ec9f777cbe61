// Save section "Relic": every relic owned with its rolled abilities, and the relic in each equip slot.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/save/SaveFormat.h"
#include "server/save/SaveSections.h"

class Cloud_Relic : public Cloud_Record {
 public:
  struct CloudSave_Relic {
    int Level = 0;
    int Exp = 0;
    int Code = 0;
    int Grade = 0;
    int UUID = SaveFormat::kEmptyCollectionUUID;
    std::string Ability;  // each base value as number text followed by '/'
    bool IsEquipped = false;
    bool IsLock = false;
  };
  /// "Relic_{0}" by running index; no relic is the placeholder entry alone.
  std::map<std::string, CloudSave_Relic> DicRelic;
  /// The relic id in each equip slot, -1 empty.
  std::vector<int> EquippedRelic;

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// An ability below its chart minimum is rolled again between the chart's bounds; a slot naming a
  /// relic the player does not hold loads empty, with a log line.
  static void LoadToRelic(SectionReader& in);
  static SaveSection Section();
};
