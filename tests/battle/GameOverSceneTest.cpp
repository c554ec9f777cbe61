// The result in the battle scene opened on its own, with the shipped asset package and the default
// charts: a lost battle reaches the result screen, is saved, and its home button leaves for the lobby.
// The suite's name puts it with the threaded scene suites (it loads the asset package).
#include <gtest/gtest.h>

#include <memory>

#include "battle/GameManager.h"
#include "battle/GameOverController.h"
#include "battle/GameScene.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "physics/PhysicsBehaviours.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/RecordingServerLink.h"

namespace {

// Drives a whole lost battle through the real scene: the set-up registers the behaviours and
// battle scenes and gives the player a commander, then the test opens a stage, quits it and
// follows the result to the lobby. The scene can only be loaded after that set-up, and the server
// link held by the fixture records the saves and logs checked at the end.
class GameSceneResultTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterServiceBehaviours();
    physics::RegisterBehaviours();
    RegisterBattleScenes();
    folders_ = std::make_unique<hgtest::TempFolders>();
    hgtest::UseShippedPackage(*folders_, {"Stage_0_Info", "Stage_Info", "Ant_Info", "CardStar_Coefficient", "Commander_0", "Enemy_Info", "Boss_Info", "Account_Level", "Commander_Level", "Card_Reinforce"});
    // One card, code 1001; the two -1 slots stay empty.
    Commander owned;
    owned.Init(0, 0, 0, 0, std::nullopt, {1001, -1, -1});
    Player::Instance().Add_Commander(owned);
    Player::Instance().Set_Tutorial_Level(1);  // past the first battle's tutorial
  }
  void TearDown() override {
    // The engine goes down first, while the folders its package was set up in still exist.
    EngineTest::TearDown();
    folders_.reset();
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
  RecordingServerLink link_;
};

TEST_F(GameSceneResultTest, ASurrenderShowsTheResultSavesItAndHomeLeavesForTheLobby) {
  SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
  SceneMoveDataManager::Set_Stage(0, 1);
  engine::SceneManager::LoadSceneImmediate(GameScene::kSceneName);
  GameScene* scene = nullptr;
  // At most 80 frames of 0.125 s, so 10 seconds of battle time. The clicks are repeated each frame
  // and their results ignored, because each panel opens only after the one before it is confirmed.
  for (int i = 0; i < 80 && !(scene && scene->Get_IsReady()); ++i) {
    Frames(1, 0.125f);
    if (engine::Object* o = engine::Object::Find("GameScene")) scene = o->GetComponent<GameScene>();
    engine::UI::Click("CommanderCanvas/CommanderSelectPanel/OkBtn");
    engine::UI::Click("CommanderCanvas/CommanderSelectPanel/ResultPanel/ConfirmBtn");
    engine::UI::Click("CardCanvas/CardInitPanel/ConfirmBtn");
  }
  ASSERT_TRUE(scene && scene->Get_IsReady());
  GameManager* hub = GameManager::Instance();
  ASSERT_NE(hub->m_gameOverController, nullptr);
  hub->GameOver(false, true);
  const char* home = "GameOverCanvas/ResultPanel/Button_Home";
  // The true also finds inactive objects, needed here because the result panel is still hidden.
  auto* button = engine::UI::Find<engine::Button>(home, true);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsInteractable());
  // 400 frames of 0.05 s give the animation, bars, rewards and save 20 seconds.
  ASSERT_TRUE(engine::Engine::RunUntil([&] { return button->IsInteractable(); }, 400, 0.05f));
  // Without the inactive flag a hidden object is not found, so these two lines check which banner
  // is on show.
  EXPECT_TRUE(engine::UI::FindObject("GameOverCanvas/ResultPanel/Defeat"));
  EXPECT_FALSE(engine::UI::FindObject("GameOverCanvas/ResultPanel/Victory"));
  EXPECT_EQ(link_.saves.back(), "SaveTime/Base/Money/Ant/Box/Battle/Commander/Quest");
  ASSERT_EQ(link_.logs.size(), 1u);
  // Stages count from zero in code and from one in text: main 0, sub 1 gives "1 - 2".
  EXPECT_EQ(link_.logs[0].second["Stage"], "1 - 2");
  EXPECT_FALSE(hub->m_waitPanel->activeSelf());
  ASSERT_TRUE(engine::UI::Click(home));
  EXPECT_EQ(SceneLoadManager::Instance().Get_SceneName(), "Lobby");
}

}  // namespace
