#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/StartScene.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace app {

namespace {
constexpr float kFrameDelta = 1.0f / 60.0f;
// Without --frames a headless run ends after this long, so it can never hang a script.
constexpr long long kDefaultHeadlessFrames = 60 * 60 * 10;
}  // namespace

int RunHeadless(const Options& options) {
  engine::SceneManager::LoadSceneImmediate(options.scene.empty() ? StartSceneName() : options.scene);
  long long frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  long long ran = 0;
  while (ran < frames && !engine::Engine::QuitRequested()) {
    engine::Engine::Step(kFrameDelta);
    ++ran;
  }
  std::printf("hillguard: ran %lld frames (%.2f s) headless, scene '%s'\n", ran,
              engine::Time::realtimeSinceStartup(), engine::SceneManager::ActiveSceneName().c_str());
  return 0;
}

}  // namespace app
