// Save section "Rune": every rune owned, the rune pages with the runes set in their slots, the page in
// use and the count of pages made free of charge.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/save/SaveGear.h"
#include "server/save/SaveSections.h"

class Cloud_Rune : public Cloud_Record {
 public:
  struct CloudSave_Rune : SaveGear::CloudSave_Gear {
    int Form = 0;  // the page slot it fits
  };
  struct CloudSave_RunePage {
    int UUID = SaveFormat::kEmptyCollectionUUID;
    std::string Name;
    std::vector<int> SlotColors;
    std::vector<int> EquipRuneUUID;  // rune id per slot, -1 empty
  };
  /// "Rune_{0}" by running index; no rune is the placeholder entry alone.
  std::map<std::string, CloudSave_Rune> DicRune;
  /// "RunePage_{0}" by position in the page list; no page is the placeholder entry alone.
  std::map<std::string, CloudSave_RunePage> DicRunePage;
  int m_nEquipRunePageUUID = -1;
  int RunePageFreeCount = 0;

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// A page slot naming a rune the player does not hold loads empty, with a log line.
  static void LoadToRune(SectionReader& in);
  static SaveSection Section();
};
