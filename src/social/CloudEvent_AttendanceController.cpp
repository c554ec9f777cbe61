/*
 * Runs the board of event days. Init reads the chart and builds the tiles, a tile's click arrives
 * in Get_Reward, and the popup opens in Success_Get_Reward, the callback handed to the save. The
 * claim state lives in Player as two day indexes counted from 0: the last one claimed, -1 for
 * none, and the current one, which this code only ever resets to 0.
 */
#include "social/CloudEvent_AttendanceController.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "platform/Analytics.h"
#include "shop/RewardPopup.h"
#include "shop/ShopUi.h"
#include "social/AttendanceController.h"
#include "social/AttendanceSave.h"
#include "social/CloudEventController.h"
#include "social/CloudEventDate.h"
#include "social/CloudEvent_AttendanceObject.h"
#include "social/QuestController.h"

namespace {

constexpr const char* kChart = "Event_Attendance";

}  // namespace

// An event that is switched off returns before anything is built or any player state is touched.
void CloudEvent_AttendanceController::Init() {
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kChart);
  if (!Read_Enable(chart)) return;
  Player& player = Player::Instance();
  const int version = ChartCell::Int(chart, 0, "Version");
  if (version != player.Get_Event_Attendance_Version()) {
    player.Set_Event_Attendance_Version(version);
    // With -1 claimed and 0 current, the first tile is claimable at once.
    player.Set_Event_Attendance_Previous(-1);
    player.Set_Event_Attendance_Current(0);
  }
  // The tiles must exist before Refresh, which draws them from the player state just reset.
  Build_Days(chart);
  Refresh();
  m_endDate = cloud_event_date::Parse(ChartCell::Text(chart, 0, "End_Date"));
  if (!m_endDate) engine::Log::Warning("the attendance event's end date does not read; its days cannot be claimed");
  if (m_endDateText) m_endDateText->text = m_endDate ? cloud_event_date::Text(*m_endDate) : "";
  Write_Texts(chart);
}

void CloudEvent_AttendanceController::Build_Days(const nlohmann::json* chart) {
  // Tiles are made once; a repeated Init keeps the existing ones, with the rewards they were
  // given.
  if (!m_arrAttendanceObj.empty()) return;
  for (int row = 0; row < kDayNum && row < ChartCell::RowCount(chart); ++row) {
    engine::Object* made = m_attendanceObjPrefab ? m_attendanceObjPrefab->Instantiate(m_contentTr) : nullptr;
    auto* day = made ? made->GetComponent<CloudEvent_AttendanceObject>() : nullptr;
    if (!day) {
      // An instance without the day component is destroyed, so no stray object stays under the
      // content parent.
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("the attendance event has no usable day template");
      return;
    }
    day->Init(row, *ChartCell::Row(chart, row));
    m_arrAttendanceObj.push_back(day);
  }
}

void CloudEvent_AttendanceController::Refresh() {
  for (CloudEvent_AttendanceObject* day : m_arrAttendanceObj) day->Refresh();
  const Player& player = Player::Instance();
  const int curr = player.Get_Event_Attendance_Current();
  // Tile indexes run from 0 to 6, so a current index of 7 has no tile and shows no dot.
  Show_Alarm(m_isEnable && curr != player.Get_Event_Attendance_Previous() && curr < kDayNum);
}

// Only the current, unclaimed day passes. With 2 claimed and 3 current, tile 3 is granted and 3
// becomes the claimed index; a second click then fails index <= prev.
void CloudEvent_AttendanceController::Get_Reward(const std::string& reward, int index) {
  Player& player = Player::Instance();
  const int prev = player.Get_Event_Attendance_Previous();
  if (index != player.Get_Event_Attendance_Current() || index <= prev)
    return shop_ui::Toast(AttendanceController::kNothingToClaimText);
  if (!cloud_event_date::Is_Before(m_endDate)) return shop_ui::Toast(kEndedText);
  RewardPopup::Get().Clear();
  const std::string section =
      QuestController::Append_Reward("Event_Day", "Event Attendance", index, reward, 0, platform::ReferenceKind::Bonuses);
  // The claim is recorded before the save starts and before Refresh, so the tiles and the dot
  // already show it while the wait panel is up.
  player.Set_Event_Attendance_Previous(prev + 1);
  Refresh();
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink& link = ServerLink::Get();
  link.Async_Start_DataSave(attendance_save::With_Section(section, "Attendance"),
                            UtilManager::void_void(this, &CloudEvent_AttendanceController::Success_Get_Reward), true);
  // The log is written after the claim was recorded, so "Prev Attendance" carries the new value:
  // claiming index 3 logs 3, not 2.
  link.Async_Insert_Log("Event", {{"Type", "Event Attendance"},
                                  {"Reward", reward},
                                  {"Version", player.Get_Event_Attendance_Version()},
                                  {"Prev Attendance", player.Get_Event_Attendance_Previous()},
                                  {"Curr Attendance", player.Get_Event_Attendance_Current()}});
}

// Closes the wait panel opened by Get_Reward. The popup receives the window's close handler, or
// null when there is no window.
void CloudEvent_AttendanceController::Success_Get_Reward() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  CloudEventController* window = CloudEventController::Instance();
  RewardPopup::Get().Open(window ? UtilManager::void_void(window, &CloudEventController::OnClick_Close) : nullptr, true);
}

bool CloudEvent_AttendanceController::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_attendanceObjPrefab") return shop_ui::ReadTemplate(value, m_attendanceObjPrefab);
  if (name == "m_contentTr") return engine::prop::ReadRef(value, m_contentTr);
  return CloudEvent_Page::SetProperty(name, value);
}
