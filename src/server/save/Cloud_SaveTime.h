// Save section "SaveTime": when and from which device the data was last saved, and the reader that picks
// the clock the day clock resumes from.
#pragma once

#include <string>

#include "server/save/SaveSections.h"

class Cloud_SaveTime : public Cloud_Record {
 public:
  std::string SaveTime;                      // server time of the save, as date text
  std::string LoginDevice_UniqueIdentifier;  // the saving device
  bool Foreced_Reset = false;                // always written false; a stored true drops the device's clock

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Trusts the device's last clock ("ST") unless the data was last saved from another device or another
  /// platform account, or a reset is forced; the day clock then resumes from the stored save time.
  static void LoadToSaveTime(SectionReader& in);
  static SaveSection Section();
};
