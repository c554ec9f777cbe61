#include "app/StartScene.h"

#include "battle/GameScene.h"
#include "core/services/GameScenes.h"
#include "core/services/SceneLoadManager.h"
#include "engine/SceneManager.h"

namespace app {

namespace {
// Until the start-up scene exists the program opens on the notice demo, the one screen there is to try.
const std::string kStart = "Demo";
}  // namespace

void RegisterScenes() {
  game::RegisterGameScenes();
  RegisterBattleScenes();
}

const std::string& StartSceneName() { return kStart; }

std::vector<std::string> OpenableScenes() {
  std::vector<std::string> names = engine::SceneManager::Names();
  std::erase(names, std::string(SceneLoadManager::kLoadingScene));
  return names;
}

}  // namespace app
