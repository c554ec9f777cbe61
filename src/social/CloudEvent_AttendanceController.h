// The attendance event of the events window: a 7-day board read from chart "Event_Attendance", switched
// on, versioned and dated by row 0 of the chart. A new version starts the board anew at day 1; after
// day 7 it stays finished until the next version. Claims after the end date are refused.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "social/CloudEvent_Page.h"

class CloudEvent_AttendanceObject;
namespace engine {
class ObjectTemplate;
}

class CloudEvent_AttendanceController : public CloudEvent_Page {
 public:
  static constexpr int kDayNum = 7;
  static constexpr int kEndedText = 74;

  /// At lobby start: the switch, a new version's restart, the days, the dot and the texts.
  void Init();
  /// Redraws the days and the dot (off once every day is claimed) and updates the window's dot.
  virtual void Refresh();
  /// Claims today's event day while the event runs: its box reward, the save and then the reward popup.
  void Get_Reward(const std::string& reward, int index);
  const std::vector<CloudEvent_AttendanceObject*>& Get_Days() const { return m_arrAttendanceObj; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  std::shared_ptr<const engine::ObjectTemplate> m_attendanceObjPrefab;
  engine::Object* m_contentTr = nullptr;

 private:
  void Build_Days(const nlohmann::json* chart);
  void Success_Get_Reward();

  std::vector<CloudEvent_AttendanceObject*> m_arrAttendanceObj;
};
