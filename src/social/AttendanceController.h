// The daily attendance board's controller, as far as the game core needs it today: the redraw the
// day clock asks for after the board advances. The attendance window fills this class in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

class AttendanceController : public engine::Behaviour, public engine::SceneSingleton<AttendanceController> {
 public:
  /// At lobby start: the board, today's claim state and the alarm.
  virtual void Init() {}
  /// Redraws every day of the board, its alarm mark and the number of days attended.
  virtual void Refresh() {}
};
