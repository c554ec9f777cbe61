#include "app/HeadlessRunner.h"

#include <cstdio>

#include "app/FrameLoop.h"
#include "app/StartScene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace app {

namespace {
// Without --frames a headless run ends after this long, so it can never hang a script.
constexpr long long kDefaultHeadlessFrames = 60 * 60 * 10;
}  // namespace

int RunHeadless(const Options& options) {
  HeadlessDriver driver;
  if (!EnterFirstScene(driver, options.scene)) return 1;
  long long ran = RunFrameLoop(driver, options.frames >= 0 ? options.frames : kDefaultHeadlessFrames);
  std::printf("hillguard: ran %lld frames (%.2f s) headless, scene '%s'\n", ran,
              engine::Time::realtimeSinceStartup(), engine::SceneManager::ActiveSceneName().c_str());
  return 0;
}

}  // namespace app
