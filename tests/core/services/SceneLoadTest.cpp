/*
 * Drives SceneLoadManager from one stub scene to another through the "Loading" scene and checks
 * which scene comes out, what the label shows and whether the back key works meanwhile. Load_Scene
 * only asks for the change: the loading scene becomes active at the end of the frame, and its
 * routine then loads the named scene. Some tests set m_nAsyncLoadFrames to make that wait long or
 * short.
 */
#include "core/services/GameScenes.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/UtilManager.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/Prefs.h"
#include "support/EngineTest.h"

namespace {

class SceneLoadTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Prefs::UseMemory();
    game::RegisterGameScenes();
    for (const char* name : {"Lobby", "Game"}) {
      std::string scene = name;
      // Each stub scene builds one root object named after it, so a test can tell that the scene
      // was really built. The name is captured by copy because the builder can run after this loop
      // pass has ended.
      engine::SceneManager::Register(scene, [scene] { engine::Object::Create(scene + "Root"); });
    }
    engine::SceneManager::LoadSceneImmediate("Lobby");
  }
  std::string Label() {
    auto* text = engine::UI::Find<engine::Text>("LoadingCanvas/LoadText");
    return text ? text->text : "<none>";
  }
  SceneLoadManager& M() { return SceneLoadManager::Instance(); }
};

TEST_F(SceneLoadTest, TheSecondOfTwoLoadsWins) {
  M().Load_Scene("Game");
  M().Load_Scene("Lobby");
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");  // switches at the end of the frame
  Frames(1);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
  // Waits for any scene but the loading one, so a wrong winner is caught by the next check.
  ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::SceneManager::ActiveSceneName() != "Loading"; }, 100));
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Lobby");
  EXPECT_EQ(M().Get_SceneName(), "Lobby");
  EXPECT_NE(engine::Object::Find("LobbyRoot"), nullptr);
}

TEST_F(SceneLoadTest, NameAskedWhileWaitingIsTheOneLoaded) {
  M().Load_Scene("Lobby");
  Frames(2);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
  M().m_nAsyncLoadFrames = 1;
  M().Load_Scene("Game");  // the routine reads the name only when it starts the background load
  ASSERT_TRUE(engine::Engine::RunUntil([] { return engine::SceneManager::ActiveSceneName() == "Game"; }, 100));
}

TEST_F(SceneLoadTest, LabelCyclesEveryElevenFrames) {
  // Eight changes 11 frames apart span about 88 frames, which fits in both the 200 frame load and
  // the 150 watched frames.
  M().m_nAsyncLoadFrames = 200;
  M().Load_Scene("Game");
  Frames(2);  // built at the end of the first frame, started in the second
  EXPECT_EQ(Label(), "Loading");
  std::vector<std::pair<int, std::string>> changes;
  std::string last = Label();
  for (int frame = 0; frame < 150 && engine::SceneManager::ActiveSceneName() == "Loading"; ++frame) {
    Frames(1, 1.0f / 30);  // the frame's duration does not matter
    if (Label() != last) changes.push_back({frame, last = Label()});
  }
  ASSERT_GE(changes.size(), 8u);
  const std::vector<std::string> want = {"Loading.", "Loading..", "Loading...", "Loading....", "Loading.....",
                                         "Loading", "Loading.", "Loading.."};
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(changes[i].second, want[i]);
    if (i > 0) {
      EXPECT_EQ(changes[i].first - changes[i - 1].first, 11) << i;
    }
  }
}

TEST_F(SceneLoadTest, QuickLoadShowsOnlyTheWord) {
  // Five frames are fewer than the 11 between label changes, so no dot has time to appear.
  M().m_nAsyncLoadFrames = 5;
  M().Load_Scene("Game");
  Frames(2);
  std::vector<std::string> seen;
  while (engine::SceneManager::ActiveSceneName() == "Loading" && seen.size() < 100) {
    // Read before the frame is stepped, so the last label recorded still belongs to the loading
    // scene.
    seen.push_back(Label());
    Frames(1);
  }
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
  for (const auto& label : seen) EXPECT_EQ(label, "Loading");
}

TEST_F(SceneLoadTest, BackKeyIsOffWhileLoading) {
  int presses = 0;
  UtilManager::Instance().Set_FinalEscape(UtilManager::void_void([&presses] { ++presses; }));
  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_EQ(presses, 1);

  // The 30 frame wait outlasts the 2 + 10 frames stepped below, so the presses all fall within
  // loading.
  M().m_nAsyncLoadFrames = 30;
  M().Load_Scene("Game");
  Frames(2);
  ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
  for (int i = 0; i < 10; ++i) {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    Frames(1);
  }
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(UtilManager::Instance().Get_IsEscape());
}

}  // namespace
