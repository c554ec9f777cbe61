/*
 * Registers the service behaviours and then the scene builders by name, so that the scene manager
 * can look up the loading and demo scenes.
 */
#include "core/GameScenes.h"

#include "core/NoticeDemoController.h"
#include "core/SceneLoadController.h"
#include "core/SceneLoadManager.h"
#include "core/ServiceBehaviours.h"
#include "engine/SceneManager.h"

namespace game {

void RegisterGameScenes() {
  RegisterServiceBehaviours();
  // Each scene module adds its registration here.
  engine::SceneManager::Register(SceneLoadManager::kLoadingScene, SceneLoadController::BuildScene);
  engine::SceneManager::Register("Demo", NoticeDemoController::BuildScene);
}

}  // namespace game
