// The daily attendance board of the lobby: one tile per row of chart "Attendance" (28 days), the red dot
// while today's tile waits to be claimed, the number of days attended over every cycle and the extra
// rainbow jelly a held pass adds to each claim. The day clock redraws it after the board advances and
// the store after a pass is bought.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class AttendanceObject;
class CanvasGroupController;
namespace engine {
class Button;
class Object;
class ObjectTemplate;
class Text;
}  // namespace engine

class AttendanceController : public engine::Behaviour, public engine::SceneSingleton<AttendanceController> {
 public:
  static constexpr int kDaysPerCycle = 28;
  static constexpr int kNothingToClaimText = 543;

  /// At lobby start: the tiles, today's claim state, the total and the pass bonus.
  virtual void Init();
  /// Redraws every tile, the red dot and the number of days attended.
  virtual void Refresh();
  /// Shows and answers the extra rainbow jelly of the first held pass (2000, 2001, 2002); 0 without one.
  virtual int Refresh_AddRBJ();
  /// Claims today's tile: the pass bonus, the tile's reward, the quests of attending, the save and then
  /// the reward popup. A tile that is not today's claimable one shows text 543 and changes nothing.
  void Get_Reward(const std::string& reward, int index);
  /// Today's tile waits to be claimed.
  static bool Get_IsClaimable();
  /// Tiles claimed over all cycles: cycles × 28 + the last claimed tile + 1.
  static int Get_TotalDays();

  void OnClick_Open();
  void OnClick_Close();
  void OnClick_Receive_Reward();
  void OnClick_Add_RBJ_Reward_Activate();
  bool Get_IsOpen() const;
  const std::vector<AttendanceObject*>& Get_Tiles() const { return m_listAttendanceObj; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  CanvasGroupController* m_cgc = nullptr;
  std::shared_ptr<const engine::ObjectTemplate> m_attendanceObjPrefab;
  engine::Object* m_contentTr = nullptr;
  engine::Object* m_alarmObj = nullptr;
  engine::Text* m_daysAttendanceText = nullptr;
  engine::Text* m_addRBJRewardText = nullptr;
  engine::Object* m_addRBJLockPanel = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  engine::Button* m_receiveButton = nullptr;
  engine::Button* m_addRBJButton = nullptr;

 protected:
  void Awake() override;

 private:
  void Build_Tiles();
  void Success_Get_Reward();

  std::vector<AttendanceObject*> m_listAttendanceObj;
  bool m_isBuilt = false;
};
