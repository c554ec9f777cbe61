// One mission slot of the battle screen: the mission it holds, its name, progress, red jelly range and
// jelly piece texts, and the clear mark. A finished mission stays shown with its mark until the slot
// receives the next one.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "battle_systems/InGameMission_Base.h"
#include "engine/Behaviour.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class InGameMissionObject : public engine::Behaviour {
 public:
  /// Takes the mission of the chart row; false (slot unchanged, logged) when no kind has that code.
  bool Init(int _nMissionCode, const nlohmann::json* _jd);
  void Increase_Reward();
  void Refresh_ObjectiveText();
  /// The slot stops counting, shows its mark and reports to the controller.
  void Success_Mission(bool _isWaveEnd, int _nReward_RJ, int _nReward_JP);
  bool Get_IsUsing() const { return m_isUsing; }
  int Get_MissionCode() const { return m_nMissionCode; }
  InGameMission_Base* Get_Mission() const { return m_inGameMission.get(); }

  void Tick_Time();
  void Check_Mission(int _nAddNum);
  void Check_Wave_End();

  // Screen elements, set with the scene.
  engine::Text* m_nameText = nullptr;
  engine::Text* m_objectiveText = nullptr;
  engine::Text* m_redJellyText = nullptr;
  engine::Text* m_jellyPieceText = nullptr;
  engine::Object* m_clearObj = nullptr;

 private:
  void Refresh_RewardText();

  int m_nMissionCode = -1;
  std::unique_ptr<InGameMission_Base> m_inGameMission;
  bool m_isUsing = false;
};
