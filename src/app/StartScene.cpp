#include "app/StartScene.h"

#include "core/services/GameScenes.h"

namespace app {

namespace {
// Until the start-up scene exists the program opens on the notice demo, the one screen there is to try.
const std::string kStart = "Demo";
}  // namespace

void RegisterScenes() { game::RegisterGameScenes(); }

const std::string& StartSceneName() { return kStart; }

}  // namespace app
