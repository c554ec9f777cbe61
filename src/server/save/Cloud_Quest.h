// Save section "Quest": quest and achievement progress keyed by chart code, and the reset date of each
// quest period. The reader walks the charts: a quest or achievement new to the chart starts afresh, and
// a stored one whose code left the chart is dropped.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/save/SaveSections.h"

class Cloud_Quest : public Cloud_Record {
 public:
  struct CloudSave_Quest {
    int Code = 0;
    int Progress = 0;
    bool IsComplete = false;
  };
  struct Cloud_Save_Achievement {
    int Code = 0;
    int Progress = 0;
    int Level = 0;
  };
  /// "Quest_{0}" with the quest's code.
  std::map<std::string, CloudSave_Quest> DicQuest;
  /// The reset date text of each quest period, by period.
  std::vector<std::string> QuestExpirationTimes;
  /// "Achievement_{0}" with the achievement's code.
  std::map<std::string, Cloud_Save_Achievement> DicAchievement;

  void Refresh() override;
  /// Every chart quest and achievement at 0; each period resets at the midnight that starts the day
  /// its length (1, 7, 28 days) after now.
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  static void LoadToQuest(SectionReader& in);
  static SaveSection Section();
};
