// The quest window of the lobby: two tabs, quests (by period) and achievements (by type), the red dot on
// the window's lobby button, the claim's save and reward popup, and the reward-string grant that quests,
// achievements and the attendance board share. One window lives per lobby scene; the player state
// redraws its rows through it while it exists.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "social/QuestPanel.h"

class AchievementPanel;
namespace platform {
enum class ReferenceKind;
}
class CanvasGroupController;
namespace engine {
class Button;
class Image;
class Object;
}  // namespace engine

class QuestController : public engine::Behaviour, public engine::SceneSingleton<QuestController> {
 public:
  /// Also the index of the quest panel's tab and of its alarm counter.
  enum class ePeriod { E_DAILY = 0, E_WEEKLY = 1, E_MONTHLY = 2, E_TOTAL = 3 };
  /// Also the index of the achievement type tab and of its alarm counter.
  enum class eAchievementType { E_NORMAL = 0, E_BATTLE = 1, E_TOTAL = 2 };
  static constexpr int kQuestTab = 0;
  static constexpr int kAchievementTab = 1;

  /// "E_DAILY", "E_WEEKLY", "E_MONTHLY"; "" for the count.
  static std::string Get_PeriodName(ePeriod period);
  /// "E_NORMAL", "E_BATTLE"; "" for the count.
  static std::string Get_TypeName(eAchievementType type);

  /// At lobby start: the quest and achievement panels, tab 0 and the alarm.
  virtual void Init();
  /// Redraws the progress of one quest or achievement in the window.
  virtual void Refresh_Quest_Progress(int code);
  virtual void Refresh_Achievement_Progress(int code);

  /// Grants the reward string through the reward popup (one entry per reward, each credited at once),
  /// records the save section the reward touches and reports the grant; `extra` adds to gold and
  /// rainbow jelly only. Never fails: unknown kinds grant nothing and `error` is left empty.
  bool Insert_Reward(const std::string& type, const std::string& subType, int code, const std::string& reward,
                     std::string& error, int extra);
  /// How the analytics events of an item grant read: one event with the count, the item named after the
  /// reward's field (quests and the events' rewards), or as the attendance board sends them: one
  /// "ReinforceStone" event whatever the stones' kinds and amount, and one event for each box.
  enum class eItemReport { E_COUNT, E_ATTENDANCE };

  /// Insert_Reward without clearing the popup: the reward's entries follow those already there, and the
  /// grant is reported as coming from `source`. Answers the save section the reward touches ("" for none).
  static std::string Append_Reward(const std::string& type, const std::string& subType, int code,
                                   const std::string& reward, int extra, platform::ReferenceKind source,
                                   eItemReport report = eItemReport::E_COUNT);
  /// Whether a claim's extra amount adds to the reward: gold and rainbow jelly only.
  static bool Get_IsExtraReward(const std::string& reward);
  /// After a claim: saves the reward's section and "Quest" behind the wait panel, then opens the popup.
  void Get_Reward();
  /// The lobby button's dot: shown while any quest or achievement is claimable.
  void Check_Alarm();

  void OnClick_Open();
  void OnClick_Close();
  void OnClick_Tab(int nTab);
  bool Get_IsOpen() const;
  int Get_CurrTab() const { return m_nCurrTab; }
  /// The save section the last grant touched; "" when it named none.
  const std::string& Get_SaveColumn() const { return m_sSaveColumn; }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  /// The window's quest panel; nullptr until the window has built it.
  QuestPanel* m_questPanel = nullptr;
  AchievementPanel* m_achievementPanel = nullptr;

  // --- Scene references ---
  CanvasGroupController* m_cgc = nullptr;
  std::vector<engine::Image*> m_arrTabImage;
  std::vector<engine::Object*> m_arrTabPanelObj;
  engine::Object* m_alarmObj = nullptr;
  engine::Button* m_openButton = nullptr;
  engine::Button* m_closeButton = nullptr;
  std::vector<engine::Button*> m_arrTabButton;

 protected:
  void Awake() override;

 private:
  void Success_Get_Reward();

  int m_nCurrTab = kQuestTab;
  std::string m_sSaveColumn;
};
