// Save section "Commander": the commanders owned with their experience, level-up rewards, chosen
// characteristics and extra start cards, and the commander level-up boost.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/player/records/Commander.h"
#include "server/save/SaveSections.h"

class Cloud_Commander : public Cloud_Record {
 public:
  struct CloudSave_Commander {
    CloudSave_Commander() = default;
    /// No start cards chosen yet: ten empty slots.
    CloudSave_Commander(int _nCode, int _nExp, int _nLevelUpReward, int _nLevelUpReward_Boost,
                        const std::optional<Commander::CharacteristicMap>& _dicCharacteristic);
    explicit CloudSave_Commander(Commander& _commander);

    int Code = 0;
    int Exp = 0;
    int LevelUpReward = 0;
    int LevelUpReward_Boost = 0;
    std::vector<std::string> Characterisitcs;  // "{level}/{choice}" each; {"null"} without any choice
    std::vector<int> StartCards;               // ant code per slot, -1 empty
  };
  /// "Commander_{0}" by position among the owned commanders, without gaps.
  std::map<std::string, CloudSave_Commander> DicCommander;
  bool IsEnableLevelUpReward_Boost = false;

  void Refresh() override;
  /// Every commander whose chart gives the price "0" is owned from the start.
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Owns each stored commander once (the first entry of a code wins); only the start cards are read
  /// tolerantly.
  static void LoadToCommander(SectionReader& in);
  static SaveSection Section();
};
