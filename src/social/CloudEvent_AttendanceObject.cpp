/*
 * Links an attendance tile to the event: it draws from the event's own day indexes in Player and
 * sends its click, with its reward and index, to the event's attendance controller.
 */
#include "social/CloudEvent_AttendanceObject.h"

#include "core/player/Player.h"
#include "social/CloudEventController.h"

void CloudEvent_AttendanceObject::Refresh() {
  const Player& player = Player::Instance();
  Draw_State(player.Get_Event_Attendance_Previous(), player.Get_Event_Attendance_Current());
}

void CloudEvent_AttendanceObject::OnClick_Get() {
  CloudEventController* window = CloudEventController::Instance();
  if (window && window->m_eventAttendanceController)
    window->m_eventAttendanceController->Get_Reward(Get_Reward(), Get_Index());
}
