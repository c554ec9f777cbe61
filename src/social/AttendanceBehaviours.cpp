/*
 * Registers the behaviours of the attendance board and the events window with the engine, each
 * under a string equal to its class name. The string is the key, so a changed string no longer
 * matches templates that use the old one.
 */
#include "social/AttendanceBehaviours.h"

#include "engine/BehaviourRegistry.h"
#include "social/AttendanceController.h"
#include "social/AttendanceObject.h"
#include "social/CloudEventController.h"
#include "social/CloudEvent_AttendanceObject.h"
#include "social/CloudEvent_PurchaseBonusObject.h"

void RegisterAttendanceBehaviours() {
  using engine::BehaviourRegistry;
  BehaviourRegistry::Register<AttendanceController>("AttendanceController");
  BehaviourRegistry::Register<AttendanceObject>("AttendanceObject");
  BehaviourRegistry::Register<CloudEventController>("CloudEventController");
  // This class and the two page controllers below are declared through the includes of
  // CloudEventController.h.
  BehaviourRegistry::Register<CloudEventObject>("CloudEventObject");
  BehaviourRegistry::Register<CloudEvent_AttendanceController>("CloudEvent_AttendanceController");
  BehaviourRegistry::Register<CloudEvent_AttendanceObject>("CloudEvent_AttendanceObject");
  BehaviourRegistry::Register<CloudEvent_PurchaseBonusController>("CloudEvent_PurchaseBonusController");
  BehaviourRegistry::Register<CloudEvent_PurchaseBonusObject>("CloudEvent_PurchaseBonusObject");
}
