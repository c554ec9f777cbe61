// Shared fixture of the player-state tests: a small account level chart, the save requests the player
// asks for, and recording doubles of the windows and boxes the player calls.
#pragma once

#include <string>
#include <vector>

#include "battle/InGameTutorialController.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "engine/Object.h"
#include "lobby/LobbyManager.h"
#include "support/RecordingServerLink.h"
#include "shop/Box_Base.h"
#include "shop/InventoryConrtoller.h"
#include "social/QuestController.h"
#include "support/ItemCodeManagerFixture.h"

namespace hgtest {

/// Every account level needs 10 experience; the stamina cap is 50 + level.
inline void SetAccountLevelChart() {
  nlohmann::json chart = {{"rows", nlohmann::json::array()}};
  for (int level = 0; level <= 30; ++level)
    chart["rows"].push_back({{"Need_Exp", {{"S", "10"}}}, {"Max_Stamina", {{"S", std::to_string(50 + level)}}}});
  ChartManager::Instance().SetChart("Account_Level", chart);
}

struct RecordingLobby : LobbyManager {
  int gold = 0, rainbowJelly = 0, stamina = 0;
  void Set_GoldText() override { ++gold; }
  void Set_RainbowJellyText() override { ++rainbowJelly; }
  void Set_StaminaText() override { ++stamina; }
};

struct RecordingQuestWindow : QuestController {
  std::vector<int> quests, achievements;
  void Refresh_Quest_Progress(int code) override { quests.push_back(code); }
  void Refresh_Achievement_Progress(int code) override { achievements.push_back(code); }
};

struct RecordingInventoryWindow : InventoryConrtoller {
  int alarms = 0;
  void Check_Alarm() override { ++alarms; }
};

struct RunningTutorial : InGameTutorialController {
  bool Get_IsTutorial(int) const override { return true; }
};

/// A stored box whose states are set by the test; counts the player's calls.
struct TestBox : Box_Base {
  TestBox(int uuid, bool opening, bool opened) : uuid(uuid), opening(opening), opened(opened) {}
  int uuid;
  bool opening, opened;
  int ticks = 0, checks = 0;
  int Get_UUID() const override { return uuid; }
  int Get_Grade() const override { return 0; }
  bool Get_IsOpening() const override { return opening; }
  bool Get_IsSuccessOpen() const override { return opened; }
  void Tick_Time() override { ++ticks; }
  void Check_Open() override { ++checks; }
};

class PlayerTestBase : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetAccountLevelChart();
  }
  static Player& P() { return Player::Instance(); }
  const std::vector<std::string>& Saves() const { return server_.saves; }
  RecordingServerLink server_;
  /// A scene object carrying the window or controller T.
  template <class T>
  static T* Make() {
    engine::Object* object = engine::Object::Create(engine::TypeName<T>(), &engine::Engine::SceneRoot());
    return object->AddComponent<T>();
  }
};

}  // namespace hgtest
