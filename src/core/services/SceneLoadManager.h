// Every change of play scene goes through here: the target is remembered and the small "Loading" scene
// replaces the current one, then loads the target in the background.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class SceneLoadManager : public engine::Behaviour, public engine::Service<SceneLoadManager> {
 public:
  static constexpr const char* kLoadingScene = "Loading";

  /// Remembers the target and switches to "Loading" at the end of this frame.
  void Load_Scene(const std::string& sceneName);
  /// The scene most recently asked for; after the load, the current play scene.
  const std::string& Get_SceneName() const { return m_sSceneName; }

  /// Frames the engine spends loading the target in the background.
  int m_nAsyncLoadFrames = 3;

 private:
  std::string m_sSceneName;
};
