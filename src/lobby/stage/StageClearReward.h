// The three one-time clear rewards of a main stage (for its 5th, 10th and 15th sub-stage): the reward
// text of chart "Stage_{0}_Info", the popup entries it grants and the save section it touches.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lobby/root/LobbyGetItem.h"

class StageClearReward {
 public:
  static constexpr int kRewardNum = 3;

  struct stGrant {
    std::vector<std::pair<LobbyGetItem::eItem, std::string>> entries;
    /// "" for a kind outside the table.
    std::string sSection;
  };

  /// The sub-stage whose clear pays reward i: 4, 9, 14.
  static int Get_SubStage(int nIndex) { return 5 * nIndex + 4; }
  /// The "Lobby_Reward" cell of that sub-stage's row.
  static std::string Get_RewardData(int nMainStage, int nSubStage);
  /// The entries and save section of a reward text; "RANDOM" stones are drawn here.
  static stGrant Get_Grant(const std::string& sRewardData);
};
