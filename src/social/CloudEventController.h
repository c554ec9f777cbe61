// The server events window's controller, as far as the game core needs it today: its event
// attendance board and the redraw the day clock asks for. The events window fills these in.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

/// The event attendance board inside the events window.
class CloudEvent_AttendanceController {
 public:
  virtual ~CloudEvent_AttendanceController() = default;
  /// Redraws the board's days and alarm mark and updates the events window's alarm.
  virtual void Refresh() {}
};

class CloudEventController : public engine::Behaviour, public engine::SceneSingleton<CloudEventController> {
 public:
  /// At lobby start: the event boards, then the events panel.
  virtual void Init() {}
  /// The window's event attendance board; nullptr until the window has built it.
  CloudEvent_AttendanceController* m_eventAttendanceController = nullptr;
};
