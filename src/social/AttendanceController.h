// The daily attendance board's controller, as far as others need it today: the redraws the day clock
// asks for after the board advances and the store after a pass is bought. The attendance window fills
// this class in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class AttendanceController : public engine::Behaviour, public engine::SceneSingleton<AttendanceController> {
 public:
  /// At lobby start: the board, today's claim state and the alarm.
  virtual void Init() {}
  /// Redraws every day of the board, its alarm mark and the number of days attended.
  virtual void Refresh() {}
  /// Redraws the extra rainbow jelly a held pass adds to the day's attendance.
  virtual void Refresh_AddRBJ() {}
};
