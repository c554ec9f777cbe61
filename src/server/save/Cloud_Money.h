// Save section "Money": the currency balances and the reinforce stones per kind.
#pragma once

#include <vector>

#include "server/save/SaveSections.h"

class Cloud_Money : public Cloud_Record {
 public:
  int Gold = 0;
  int RainbowJelly = 0;
  int Stamina = 0;
  std::vector<int> ReinforceStones;  // by Player::eReinforceStone

  void Refresh() override;
  /// The stamina cap of account level 1 and no stones.
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Adds the stored balances to the player's (0 at start-up); a stone entry that cannot be read, or has
  /// no kind, is skipped on its own.
  static void LoadToMoney(SectionReader& in);
  static SaveSection Section();
};
