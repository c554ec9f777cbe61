// One day of the event attendance board: drawn as a daily attendance tile, from the event's days.
#pragma once

#include "social/AttendanceObject.h"

class CloudEvent_AttendanceObject : public AttendanceObject {
 public:
  void Refresh() override;
  void OnClick_Get() override;
};
