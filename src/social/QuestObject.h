// One row of the quest panel: a quest's name, progress bar and text, reward icon and count, and its claim
// button, enabled only while the quest is claimable. The row keeps the quest's code and reads the
// player's record of it at each redraw.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"

class QuestPanel;
class Quest_Info;
namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

class QuestObject : public engine::Behaviour {
 public:
  /// The meta quest of a period: claiming another quest of the period adds 1 to it.
  static int Get_MetaQuestCode(int nPeriod) { return nPeriod * 100 + 99; }

  void Init(QuestPanel* panel, int code, const nlohmann::json& row);
  /// Redraws progress and the claim state; a claimable row not yet counted is counted once.
  void Refresh_Progress();
  /// After a day change: uncounted, then redrawn (which counts it again while it is claimable).
  void Reset_NextDay();
  /// Takes the reward, completes the quest and feeds the period's meta quest; only while claimable.
  void OnClick_Get();

  int Get_Code() const { return m_nCode; }
  const nlohmann::json& Get_Chart() const { return m_jd; }
  /// The period index of the player's record; 0 when the player holds no record of the code.
  int Get_Period() const;
  bool Get_IsAlarm() const { return m_isAlarm; }
  bool Get_IsClaimable() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  // --- Scene references ---
  engine::Text* m_nameText = nullptr;
  engine::Text* m_progressText = nullptr;
  engine::Image* m_progressBar = nullptr;
  engine::Image* m_rewardImage = nullptr;
  engine::Image* m_leftBottomImage = nullptr;
  engine::Text* m_numText = nullptr;
  engine::Object* m_lockObj = nullptr;
  engine::Object* m_checkObj = nullptr;
  engine::Button* m_getButton = nullptr;

 protected:
  void Awake() override;

 private:
  Quest_Info* Record() const;
  int Get_Objective() const;

  QuestPanel* m_panel = nullptr;
  int m_nCode = 0;
  nlohmann::json m_jd;
  bool m_isAlarm = false;
};
