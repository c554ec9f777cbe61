// The battle scene opened on its own: the shipped asset package, the default charts of the battle, an
// owned commander 0 with one card of its own, and a player past the first battle's tutorial.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle_systems/Card.h"
#include "battle_systems/CardController.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/UI.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/RecordingServerLink.h"

namespace hgtest {

class GameSceneFixture : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleScenes();
    folders_ = std::make_unique<TempFolders>();
    UseShippedPackage(*folders_, {"Stage_0_Info", "Stage_Info", "Ant_Info", "CardStar_Coefficient", "Commander_0", "Enemy_Info", "Boss_Info"});
    Commander owned;
    owned.Init(0, 0, 0, 0, std::nullopt, {1001, -1, -1});
    Player::Instance().Add_Commander(owned);
    Player::Instance().Set_Tutorial_Level(1);  // past the first battle's tutorial
  }
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }

  static constexpr float kSceneStep = 1.0f / 60.0f;

  /// Caches every default chart of data/charts that the test has not set itself.
  static void Load_AllDefaultCharts() {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_DIR) + "/data/charts")) {
      const std::string name = entry.path().stem().string();
      if (entry.path().extension() != ".json" || ChartManager::Instance().GetChart(name)) continue;
      ChartManager::Instance().SetChart(name, engine::ParseJson(ReadFile(entry.path().string())).value);
    }
  }

  /// Owns ants of grades 0 and 1, which random card grants draw from.
  static void Own_Ants() {
    for (auto [code, grade] : {std::pair{0, 0}, {1000, 0}, {2000, 0}, {100, 1}}) {
      Ant_Info ant;
      ant.Init(code, grade, 0, 0, -1, true);
      Player::Instance().Add_AntInfo(ant);
    }
  }
  /// Holds a relic of the code whose values are 100 and 7, so its chance tests always pass.
  static void Hold_Relic(int code) {
    Relic relic;
    relic.Set_Code(code);
    relic.Set_UUID(code);
    relic.Set_Grade(code / 100);
    relic.Set_Ability({100, 7});
    Player::Instance().Add_Relic(relic);
  }

  /// Opens the stage to a fixed seed, keeps commander 0 and the opening hand, and waits for the
  /// countdown of the first wave.
  void Open_Stage(int main = 0, int sub = 1, uint64_t seed = 19) {
    engine::Random::InitState(seed);
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(main, sub);
    ASSERT_TRUE(Open_Battle());
  }
  /// Loads the battle of the stage chosen now, picks the first commander and keeps the dealt hand, as a
  /// person would; true once the hand takes touches before the first wave.
  bool Open_Battle() {
    engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
    for (int i = 0; i < 4000 && !Ready(); ++i) {
      Frames(1, kSceneStep);
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/OkBtn");
      engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn");
      engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn");
    }
    hub = GameManager::Instance();
    return Ready();
  }
  static bool Ready() {
    engine::Object* o = engine::Object::Find("GameScene");
    GameScene* scene = o ? o->GetComponent<GameScene>() : nullptr;
    return scene && scene->Get_IsReady() && GameManager::Instance() &&
           GameManager::Instance()->Get_StageStatus() == GameManager::eStatus::E_READY &&
           GameManager::Instance()->m_cardController->Get_IsCardCanTouch();
  }
  /// Taps the hand's card at the index and sends it to a side.
  void Summon(const char* sideButton, size_t index = 0) {
    CardController* hand = hub->m_cardController;
    Card* card = hand->Get_Hand()[index];
    card->OnPointer_Down();
    Frames(1, kSceneStep);
    card->OnPointer_Up();
    ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch() && hand->Get_SelectCard() == card; }));
    ASSERT_TRUE(engine::UI::Click(std::string("CardCanvas/CardSelectPanel/") + sideButton));
    ASSERT_TRUE(RunUntil([&] { return hand->Get_IsCardCanTouch() && !hand->Get_SelectCard(); }))
        << "the summon of ant " << card->Get_AntCode() << " was refused";
  }
  /// Runs frames until the condition holds; false after the given seconds of battle time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10) {
    for (int i = 0; i < static_cast<int>(seconds / kSceneStep); ++i) {
      if (done()) return true;
      Frames(1, kSceneStep);
    }
    return done();
  }

  GameManager* hub = nullptr;
  std::unique_ptr<TempFolders> folders_;
  RecordingServerLink link_;
};

}  // namespace hgtest
