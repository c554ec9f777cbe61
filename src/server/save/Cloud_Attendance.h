// Save section "Attendance": the 28-day attendance board and the attendance event's counters.
#pragma once

#include "server/save/SaveSections.h"

class Cloud_Attendance : public Cloud_Record {
 public:
  int Curr_Attendance = 0;
  int Prev_Attendance = -1;  // last claimed tile, -1 none
  int Level = 0;             // completed boards
  int Event_Curr_Attendance = 0;
  int Event_Prev_Attendance = -1;
  int Event_Version = 0;

  void Refresh() override;
  void FirstTimeUser() override;
  nlohmann::json ToParam() const override;

  static void LoadToAttendance(SectionReader& in);
  static SaveSection Section();
};
