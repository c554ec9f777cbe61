// Save section "Synergy": which synergies the player has discovered, keyed by chart code. The reader
// walks the chart: a synergy new to the chart starts undiscovered, one that left it is dropped.
#pragma once

#include <map>
#include <string>

#include "server/save/SaveSections.h"

class Cloud_Synergy : public Cloud_Record {
 public:
  struct CloudSave_Synergy {
    int Code = 0;
    bool IsOpen = false;  // discovered
  };
  /// "Synergy_{0}" with the synergy's code.
  std::map<std::string, CloudSave_Synergy> DicSynergy;

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  static void LoadToSynergy(SectionReader& in);
  static SaveSection Section();
};
