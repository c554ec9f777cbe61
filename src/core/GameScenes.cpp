#include "core/GameScenes.h"

#include "core/SceneLoadController.h"
#include "core/SceneLoadManager.h"
#include "engine/SceneManager.h"

namespace game {

void RegisterGameScenes() {
  // Each scene module adds its registration here.
  engine::SceneManager::Register(SceneLoadManager::kLoadingScene, SceneLoadController::BuildScene);
}

}  // namespace game
