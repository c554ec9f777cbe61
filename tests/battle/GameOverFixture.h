// A battle result for the result tests: the result screen as the battle builds it over a bare hub, two
// main stages of three sub stages with fixed experience and rewards, the draw engine's small ant
// charts, a commander, and a server link that holds each save's completion until the test lets it go.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameOverController.h"
#include "battle/GameOverScreen.h"
#include "battle/GameOver_RewardItem.h"
#include "battle/InGameTutorialController.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Object.h"
#include "core/data/ItemCodeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/Analytics.h"
#include "shop/ShopFixture.h"
#include "support/RecordingAnalyticsSink.h"

namespace hgtest {

/// A link whose saves complete only when the test says so; records what analytics held at each save.
class DeferredServerLink final : public ServerLink {
 public:
  explicit DeferredServerLink(RecordedAnalytics& analytics) : analytics_(analytics) { Install(this); }
  ~DeferredServerLink() override { Uninstall(this); }

  std::vector<std::string> saves;
  std::vector<size_t> eventsAtSave;
  std::vector<std::pair<std::string, nlohmann::json>> logs;
  std::vector<void_void> pending;

  void Async_Start_DataSave(const std::string& sections, void_void done, bool withSaveTime) override {
    saves.push_back(withSaveTime ? "SaveTime/" + sections : sections);
    eventsAtSave.push_back(analytics_.Recorded().size());
    pending.push_back(std::move(done));
  }
  void Start_DataSave(const std::string& sections, void_void done) override { Async_Start_DataSave(sections, done, true); }
  void Async_Insert_Log(const std::string& type, nlohmann::json param) override { logs.emplace_back(type, param); }
  TimePoint Get_ServerTime() override { return {}; }
  std::string Get_UserIndate() const override { return "test-player"; }
  platform::AnalyticsEvent& Get_AnalyticsEvent() override { return event_; }

  /// Runs the completions asked so far, as the wrapper does whatever the save's outcome.
  void CompleteSaves() {
    std::vector<void_void> done;
    done.swap(pending);
    for (void_void& d : done)
      if (d) d();
  }

 private:
  RecordedAnalytics& analytics_;
  platform::AnalyticsEvent event_;
};

struct ResultTutorial : InGameTutorialController {
  bool Get_IsTutorial(int) const override { return true; }
};

class GameOverTest : public ShopTest {
 protected:
  static constexpr float kStep = 1.0f / 64;  // exact in binary, so waits end on the frame they name
  static constexpr const char* kPanel = "GameOverCanvas/ResultPanel/";

  /// One stage row: every range has equal ends, so the amounts are fixed.
  static ChartRow StageRow(const std::string& stamina, const std::string& victoryReward = "GOLD,100,100/CARD,2,2",
                           const std::string& defeatReward = "GOLD,40,40/CARD,1,1") {
    return {{"Account_Exp", "4,4/12,12"},       {"Commander_Exp", "3,3/7,7"},
            {"Fail_Reward_Wave", "2"},           {"Victory_Reward", victoryReward},
            {"Defeat_Reward", defeatReward},     {"Card_Grade_Probability", "100/0/0/0"},
            {"Box_Grade_Probability", "0/100"},  {"Stamina", stamina}};
  }

  void SetUp() override {
    ShopTest::SetUp();
    for (int code : {158, 4005, 4006, 4007}) LanguageManager::m_dicLanguage["Eng"][code] = "text " + std::to_string(code);
    SetChart("Stage_Info", {{{"StageNum", "3"}, {"Name_Eng", "Meadow"}}, {{"StageNum", "3"}, {"Name_Eng", "Forest"}}});
    SetChart("Stage_0_Info", {StageRow("3"), StageRow("5"), StageRow("7")});
    SetChart("Stage_1_Info", {StageRow("1200"), StageRow("9"), StageRow("11")});
    nlohmann::json levels = {{"rows", nlohmann::json::array()}};
    for (int level = 0; level < 30; ++level) levels["rows"].push_back({{"Need_Exp", {{"S", "10"}}}});
    ChartManager::Instance().SetChart("Commander_Level", levels);
    SetChart("Commander_0", {{{"Name_Eng", "Captain"}}});
    Commander commander;
    commander.Init(0, 0, 0, 0, std::nullopt, {});
    P().Add_Commander(commander);
    P().Add_Stamina(20);
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_NONE);
    hub = engine::Object::Create("GameManager")->AddComponent<GameManager>();
    engine::Object* canvas = engine::UI::CreateCanvas("Notices");
    canvas->AddComponent<NoticeController>()->BuildDefaultViews(canvas);
    result = Build_GameOverScreen(*hub);
    Frames(1, kStep);  // the hub starts idle: nothing to set up
    hub->Set_GameMode(GameManager::eGameMode::E_STAGE);
  }

  /// A fresh result screen for another battle's end, started as the scene starts it.
  void Rebuild() {
    engine::Object::DestroyImmediate(result->gameObject());
    result = Build_GameOverScreen(*hub);
    link.saves.clear();
    Frames(1, kStep);
  }
  /// Ends the battle and runs frames until the result's save is asked (false after 20 seconds).
  bool RunToSave(bool isWin, int main = 0, int sub = 0, int clearWave = 3, int playTime = 100, bool isQuit = false) {
    result->GameOver_Stage(isWin, isQuit, main, sub, clearWave, playTime, 0, 7);
    return RunUntil([&] { return !link.saves.empty(); });
  }
  /// The whole result, its save completed.
  bool Finish(bool isWin, int main = 0, int sub = 0, int clearWave = 3, int playTime = 100, bool isQuit = false) {
    if (!RunToSave(isWin, main, sub, clearWave, playTime, isQuit)) return false;
    link.CompleteSaves();
    Frames(1, kStep);
    return result->Get_IsFinished();
  }
  bool RunUntil(const std::function<bool()>& done, float seconds = 20) {
    return engine::Engine::RunUntil(done, static_cast<int>(seconds / kStep) + 1, kStep);
  }
  static engine::Object* Widget(const std::string& path) { return engine::UI::FindObject(kPanel + path, true); }
  static std::string TextOf(const std::string& path) {
    engine::Object* o = Widget(path);
    auto* label = o ? o->GetComponent<engine::Text>() : nullptr;
    return label ? label->text : "<missing>";
  }
  static bool Shown(const std::string& path) {
    engine::Object* o = Widget(path);
    return o && o->activeInHierarchy();
  }
  /// The reward entries on show, in order.
  std::vector<GameOver_RewardItem*> ShownRewards() const {
    std::vector<GameOver_RewardItem*> out;
    for (const auto& child : result->m_rewardContent->children())
      if (child->activeSelf())
        if (auto* item = child->GetComponent<GameOver_RewardItem>()) out.push_back(item);
    return out;
  }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const nlohmann::json& e : analytics.Recorded()) names.push_back(e.value("event", ""));
    return names;
  }

  RecordedAnalytics analytics;
  DeferredServerLink link{analytics};
  GameManager* hub = nullptr;
  GameOverController* result = nullptr;
};

}  // namespace hgtest
