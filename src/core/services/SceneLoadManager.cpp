/*
 * Stores the target's name before the switch, because SceneLoadController reads it afterwards.
 */
#include "core/services/SceneLoadManager.h"

#include "engine/SceneManager.h"

void SceneLoadManager::Load_Scene(const std::string& sceneName) {
  m_sSceneName = sceneName;
  engine::SceneManager::LoadScene(kLoadingScene);
}
