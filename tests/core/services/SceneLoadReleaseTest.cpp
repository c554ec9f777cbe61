// The loading scene between the lobby and the battle, with the shipped asset package: what only the lobby
// used is let go on the way, and what is still held survives the change.
// The suite's name puts it with the threaded lobby suites (the package and the backend's answers).
#include <gtest/gtest.h>

#include "battle/GameScene.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/SceneLoadManager.h"
#include "engine/SceneManager.h"
#include "lobby/root/LobbyScene.h"
#include "lobby/LobbySceneFixture.h"

namespace {

class LobbyToBattleReleaseTest : public hgtest::LobbySceneTest {
 protected:
  void SetUp() override {
    LobbySceneTest::SetUp();
    RegisterBattleScenes();
  }
  static bool Loaded(const char* name) {
    return AssetBundleManager::Instance().IsLoaded(AssetBundleManager::kKindGameObject, name);
  }
  /// Templates that only the lobby builds from.
  static constexpr const char* kLobbyOnly[] = {"Lobby", "UI_InventoryPanel", "UI_BoxPanel", "UI_QuestPanel",
                                               "UI_PostPanel", "UI_ChatPanel"};
};

TEST_F(LobbyToBattleReleaseTest, TheLobbysTemplatesAreGoneOnceTheBattleHasLoaded) {
  OpenLobby();
  for (const char* name : kLobbyOnly) EXPECT_TRUE(Loaded(name)) << name;
  // A holder that outlives the lobby keeps its template through the change.
  auto kept = AssetBundleManager::Instance().LoadGameObject("UI_QuestPanel");
  ASSERT_NE(kept, nullptr);

  SceneLoadManager::Instance().Load_Scene(GameScene::kSceneName);
  Frames(1);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), SceneLoadManager::kLoadingScene);
  ASSERT_TRUE(engine::Engine::RunUntil([] { return Loaded(GameScene::kSceneName); }, 200));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), GameScene::kSceneName);
  for (const char* name : kLobbyOnly)
    EXPECT_EQ(Loaded(name), std::string(name) == "UI_QuestPanel") << name;
  EXPECT_EQ(AssetBundleManager::Instance().LoadGameObject("UI_QuestPanel"), kept);
}

}  // namespace
