// Save section "Battle": per main stage the best times with their commanders, the play time and clear
// counts per sub stage, and the stage's three clear-reward flags. Rankings read it from the public table.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/player/records/Stage_Info.h"
#include "server/save/SaveSections.h"

class Cloud_Battle : public Cloud_Record {
 public:
  struct CloudSave_Stage {
    CloudSave_Stage() = default;
    /// The four lists as given, three false flags (the clear stage is not stored).
    CloudSave_Stage(int _nCode, int _nClearStage, std::vector<int> _nArrBestPT, std::vector<int> _nArrBestPTCommander,
                    std::vector<int> _nArrAccuPlayTimes, std::vector<int> _nArrClearCounts);
    explicit CloudSave_Stage(const Stage_Info& _stageInfo);

    int StageCode = 0;
    std::vector<int> BestPlayTimes;  // Stage_Info::kNoBestTime while not won
    std::vector<int> BestPlayTimes_Commander;
    std::vector<int> AccumulatePlayTimes;
    std::vector<int> ClearCounts;
    std::vector<bool> IsClearRewards;
  };
  /// "Stage_{0}" by stage code.
  std::map<std::string, CloudSave_Stage> DicStage;

  void Refresh() override;
  /// One untouched record per row of chart "Stage_Info".
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  /// Reads every stage of chart "Stage_Info"; a stage whose stored record cannot be read loads as a new
  /// stage, and the others keep their values.
  static void LoadToBattle(SectionReader& in);
  static SaveSection Section();
};
