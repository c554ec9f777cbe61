// Save section "Base": the account (experience, profile icon, level-up rewards, tutorial progress).
#pragma once

#include <map>
#include <string>

#include "server/save/SaveSections.h"

class Cloud_Base : public Cloud_Record {
 public:
  struct Cloud_Base_Account {
    int Exp = 0;
    int ProfileIcon = 0;
    int LevelUpReward = 0;
    int LevelUpReward_Boost = 0;
    bool IsEnableLevelUpReward_Boost = false;
    int TutorialLevel = 0;
  };
  /// Exactly one entry, under "Account".
  std::map<std::string, Cloud_Base_Account> Account;

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Sets (never adds) the six account values.
  static void LoadToBase(SectionReader& in);
  static SaveSection Section();
};
