// Save section "Accumulate": lifetime amounts spent and the lifetime battle play time. Saved with every
// save that holds "Money".
#pragma once

#include <vector>

#include "server/save/SaveSections.h"

class Cloud_Accumulate : public Cloud_Record {
 public:
  int Gold = 0;
  int RainbowJelly = 0;
  int Stamina = 0;
  int PlayTime = 0;                  // seconds
  std::vector<int> ReinforceStones;  // spent, by Player::eReinforceStone

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Sets the totals; a stone element that cannot be read or has no kind is skipped on its own.
  static void LoadToAccumulate(SectionReader& in);
  static SaveSection Section();
};
