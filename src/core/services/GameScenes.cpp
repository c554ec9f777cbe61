#include "core/services/GameScenes.h"

#include "core/ui/NoticeDemoController.h"
#include "core/services/SceneLoadController.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/ServiceBehaviours.h"
#include "engine/SceneManager.h"
#include "physics/PhysicsBehaviours.h"

namespace game {

void RegisterGameScenes() {
  RegisterServiceBehaviours();
  physics::RegisterBehaviours();
  // Each scene module adds its registration here.
  engine::SceneManager::Register(SceneLoadManager::kLoadingScene, SceneLoadController::BuildScene);
  engine::SceneManager::Register("Demo", NoticeDemoController::BuildScene);
  // Shells that the lobby and the battle fill.
  engine::SceneManager::Register("Lobby", [] {});
  engine::SceneManager::Register("Game", [] {});
}

}  // namespace game
