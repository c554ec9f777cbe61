#include "app/StartScene.h"

#include "battle/GameScene.h"
#include "core/services/GameScenes.h"
#include "core/services/SceneLoadManager.h"
#include "engine/SceneManager.h"
#include "server/login/LoginManager.h"
#include "shop/ShopBehaviours.h"

namespace app {

namespace {
const std::string kStart = LoginManager::kSceneName;
}  // namespace

void RegisterScenes() {
  game::RegisterGameScenes();
  RegisterBattleScenes();  // the battle's "Game" replaces the core's shell
  RegisterShopBehaviours();
  engine::SceneManager::Register(LoginManager::kSceneName, LoginManager::BuildScene);
}

const std::string& StartSceneName() { return kStart; }

std::vector<std::string> OpenableScenes() {
  std::vector<std::string> names = engine::SceneManager::Names();
  std::erase(names, std::string(SceneLoadManager::kLoadingScene));
  return names;
}

}  // namespace app
