// Save section "Castle": the castle skins owned and the one in use.
#pragma once

#include <map>
#include <string>

#include "server/save/SaveSections.h"

class Cloud_Castle : public Cloud_Record {
 public:
  struct CloudSave_Castle {
    int Code = 0;  // a row of chart "Castle_Info"
  };
  /// "Castle_{0}" by position in the owned list, without gaps.
  std::map<std::string, CloudSave_Castle> DicCastle;
  int EquippedCastleCode = 0;

  void Refresh() override;
  /// Castle 0 in use and every "Castle_Info" row whose "Init_Possession" is "TRUE" owned.
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Sets the castle in use, then owns each stored code once.
  static void LoadToCastle(SectionReader& in);
  static SaveSection Section();
};
