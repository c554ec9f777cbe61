// Save section "Inventory": the count held of every inventory key.
#pragma once

#include <map>
#include <string>

#include "server/save/SaveSections.h"

class Cloud_Inventory : public Cloud_Record {
 public:
  struct CloudSave_Item {
    int Number = 0;        // count held
    std::string MetaData;  // the inventory key
  };
  /// "Item_{0}" by running index in the inventory's order; an empty inventory is the placeholder entry alone.
  std::map<std::string, CloudSave_Item> DicItem;

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Adds every stored count to its key (two entries of one key add up).
  static void LoadToInventory(SectionReader& in);
  static SaveSection Section();

 private:
  void Set_Placeholder();
};
