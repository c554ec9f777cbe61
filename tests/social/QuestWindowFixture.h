// The lobby scene with its quest window, built from the shipped templates over the default quest chart
// and, unless a test names its own, the default achievement chart; a player without records is given
// every chart row's, as a lobby opened on its own gives them.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbySceneFixture.h"
#include "lobby/root/LobbyGetItemController.h"
#include "social/AchievementObject.h"
#include "social/AchievementPanel.h"
#include "social/QuestController.h"
#include "social/QuestObject.h"
#include "social/QuestPanel.h"

namespace hgtest {

class QuestWindowTest : public LobbySceneTest {
 protected:
  static constexpr const char* kQuestButton = "LobbyCanvas/QuestButton";

  /// Opens the lobby over these charts (null: the default one).
  void OpenWith(const nlohmann::json& achievements = nullptr) {
    ChartManager::Instance().SetChart("Quest_Info", DefaultChart("Quest_Info"));
    ChartManager::Instance().SetChart("Achievement_Info",
                                      achievements.is_null() ? DefaultChart("Achievement_Info") : achievements);
    OpenLobby();
    ASSERT_NE(Window(), nullptr);
    ASSERT_NE(Window()->m_questPanel, nullptr);
    ASSERT_NE(Window()->m_achievementPanel, nullptr);
  }
  static QuestController* Window() { return QuestController::Instance(); }
  static QuestPanel* Quests() { return Window()->m_questPanel; }
  static AchievementPanel* Achievements() { return Window()->m_achievementPanel; }
  static QuestObject* QuestRow(int code) {
    for (QuestObject* row : Quests()->Get_Rows())
      if (row->Get_Code() == code) return row;
    ADD_FAILURE() << "no row of quest " << code;
    return nullptr;
  }
  static AchievementObject* AchievementRow(int code) {
    for (AchievementObject* row : Achievements()->Get_Rows())
      if (row->Get_Code() == code) return row;
    ADD_FAILURE() << "no row of achievement " << code;
    return nullptr;
  }
  /// A press as a person makes it: nothing happens on a button that cannot be pressed.
  static void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    if (button->IsInteractable()) button->onClick.Invoke();
  }
  /// Opens the window on the quest tab and the period, as a person would.
  static void Show_Period(int period) {
    if (!Window()->Get_IsOpen()) Click(kQuestButton);
    Press(Window()->m_arrTabButton[QuestController::kQuestTab]);
    Press(Quests()->m_arrTabButton[period]);
  }
  static bool Shown(engine::Object* o) { return o && o->activeInHierarchy(); }
  static bool ButtonDot() { return Shown(Window()->m_alarmObj); }
  static LobbyGetItemController* Popup() { return LobbyGetItemController::Instance(); }
};

}  // namespace hgtest
