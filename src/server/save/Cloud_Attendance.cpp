// The attendance record and its reader.
#include "server/save/Cloud_Attendance.h"

#include "core/player/Player.h"

// Carries the attendance counters, regular and event, between the Player and the save. Refresh
// takes them from the Player, ToParam names them in JSON, and LoadToAttendance reads the same
// names back. A counter added here has to appear in all three, or it is lost on the next save or
// load.
void Cloud_Attendance::Refresh() {
  const Player& player = Player::Instance();
  Curr_Attendance = player.Get_Attendance_Current();
  Prev_Attendance = player.Get_Attendance_Previous();
  Level = player.Get_Attendance_Level();
  Event_Curr_Attendance = player.Get_Event_Attendance_Current();
  Event_Prev_Attendance = player.Get_Event_Attendance_Previous();
  Event_Version = player.Get_Event_Attendance_Version();
}

// Assigning a new record brings back the member defaults, so both previous-attendance values
// become -1 and not 0, which would mean that a tile had been claimed.
void Cloud_Attendance::FirstTimeUser() { *this = Cloud_Attendance(); }

nlohmann::json Cloud_Attendance::ToParam() const {
  return {{"Curr_Attendance", Curr_Attendance},
          {"Prev_Attendance", Prev_Attendance},
          {"Level", Level},
          {"Event_Curr_Attendance", Event_Curr_Attendance},
          {"Event_Prev_Attendance", Event_Prev_Attendance},
          {"Event_Version", Event_Version}};
}

void Cloud_Attendance::LoadToAttendance(SectionReader& in) {
  const int curr = in.Int("Curr_Attendance");
  const int prev = in.Int("Prev_Attendance");
  const int level = in.Int("Level");
  const int eventCurr = in.Int("Event_Curr_Attendance");
  const int eventPrev = in.Int("Event_Prev_Attendance");
  const int eventVersion = in.Int("Event_Version");
  // All six values are read before this check and set after it, so one bad field leaves the
  // Player's attendance as it was.
  if (!in.Ok()) return;
  Player& player = Player::Instance();
  player.Set_Attendance_Current(curr);
  player.Set_Attendance_Previous(prev);
  player.Set_Attendance_Level(level);
  player.Set_Event_Attendance_Current(eventCurr);
  player.Set_Event_Attendance_Previous(eventPrev);
  player.Set_Event_Attendance_Version(eventVersion);
}

SaveSection Cloud_Attendance::Section() {
  return SaveSections::Of<Cloud_Attendance>("Attendance", "Attendance", "Attendance",
                                            &Cloud_Attendance::LoadToAttendance);
}
