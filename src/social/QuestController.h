// The quest window's controller, as far as the game core needs it today: the quest periods and
// achievement types, and the redraw hooks the player state calls while the window exists.
// The quest window itself fills this class in; until then nothing registers an instance.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Service.h"

/// The quest panel of the quest window.
class QuestPanel {
 public:
  virtual ~QuestPanel() = default;
  /// After a day change: clears the alarm counts and marks and redraws every quest's progress.
  virtual void Reset_NextDay() {}
};

class QuestController : public engine::Behaviour, public engine::SceneSingleton<QuestController> {
 public:
  /// Also the index of the quest panel's tab and of its alarm counter.
  enum class ePeriod { E_DAILY = 0, E_WEEKLY = 1, E_MONTHLY = 2, E_TOTAL = 3 };
  /// Also the index of the achievement type tab and of its alarm counter.
  enum class eAchievementType { E_NORMAL = 0, E_BATTLE = 1, E_TOTAL = 2 };

  /// At lobby start: the quest and achievement panels, tab 0 and the alarm.
  virtual void Init() {}
  /// Redraws the progress of one quest or achievement in the window.
  virtual void Refresh_Quest_Progress(int /*code*/) {}
  virtual void Refresh_Achievement_Progress(int /*code*/) {}

  /// The window's quest panel; nullptr until the window has built it.
  QuestPanel* m_questPanel = nullptr;
};
