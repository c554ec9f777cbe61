#include "app/StartScene.h"

#include <cstdio>

#include "app/FrameLoop.h"

#include "battle/GameScene.h"
#include "core/services/GameScenes.h"
#include "core/services/SceneLoadManager.h"
#include "engine/SceneManager.h"
#include "lobby/root/LobbyScene.h"
#include "server/login/LoginManager.h"

namespace app {

namespace {
const std::string kStart = LoginManager::kSceneName;
// The longest the start-up may take to sign in, download and load the player: a minute of game time.
constexpr long long kStartUpFrames = 60 * 60;
}  // namespace

void RegisterScenes() {
  game::RegisterGameScenes();
  RegisterBattleScenes();  // the battle's "Game" replaces the core's shell
  RegisterLobbyScenes();   // and the lobby's "Lobby" its own
  engine::SceneManager::Register(LoginManager::kSceneName, LoginManager::BuildScene);
}

const std::string& StartSceneName() { return kStart; }

std::vector<std::string> OpenableScenes() {
  std::vector<std::string> names = engine::SceneManager::Names();
  std::erase(names, std::string(SceneLoadManager::kLoadingScene));
  return names;
}

bool EnterFirstScene(FrameDriver& driver, const std::string& asked) {
  const bool showsPlayer = asked == "Lobby" || asked == "Game";
  if (showsPlayer) LoginManager::s_sceneAfterLoad = asked;
  engine::SceneManager::LoadSceneImmediate(asked.empty() || showsPlayer ? kStart : asked);
  if (!showsPlayer) return true;
  const bool reached = RunFramesUntil(driver, kStartUpFrames, [&] { return engine::SceneManager::ActiveSceneName() == asked; });
  LoginManager::s_sceneAfterLoad.clear();
  if (!reached)
    std::fprintf(stderr, "hillguard: the start-up did not reach the scene '%s' (it stopped in '%s')\n", asked.c_str(),
                 engine::SceneManager::ActiveSceneName().c_str());
  return reached;
}

}  // namespace app
