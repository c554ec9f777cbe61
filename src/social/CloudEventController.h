// The server events window's controller, as far as others need it today: its event attendance board
// with the redraw the day clock asks for, and the purchase bonus the store arms. The events window
// fills these in.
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

/// The purchase bonus event inside the events window.
class CloudEvent_PurchaseBonusController {
 public:
  virtual ~CloudEvent_PurchaseBonusController() = default;
  /// After a product paid in cash has been granted: arms the purchase bonus.
  virtual void Check_PurchaseBonus() {}
};

class CloudEventController : public engine::Behaviour, public engine::SceneSingleton<CloudEventController> {
 public:
  /// At lobby start: the event boards, then the events panel.
  virtual void Init() {}
  /// The window's event attendance board; nullptr until the window has built it.
  CloudEvent_AttendanceController* m_eventAttendanceController = nullptr;
  /// The window's purchase bonus event; nullptr until the window has built it.
  CloudEvent_PurchaseBonusController* m_purchaseBonusController = nullptr;
};
