#include "app/StartScene.h"

#include "core/GameScenes.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"

namespace app {

namespace {
const std::string kStart = "Start";
}

void RegisterScenes() {
  game::RegisterGameScenes();
  if (!engine::SceneManager::IsRegistered(kStart)) {
    engine::SceneManager::Register(kStart, [] { engine::Object::Create("StartRoot"); });
  }
}

const std::string& StartSceneName() { return kStart; }

}  // namespace app
