#include "app/FrameLoop.h"

#include <chrono>

#include "backend/BackendService.h"
#include "core/services/AssetBundleManager.h"
#include "engine/AppLifecycle.h"
#include "engine/Engine.h"
#include "server/BackendManager.h"

namespace app {

// A server that holds a request unanswered does not hold the frames: the game's own time-outs, in real
// time, still come.
bool HeadlessDriver::BeginFrame() {
  if (backend::BackendService* service = BackendManager::Get_Service())
    service->WaitForPendingCallsFor(std::chrono::milliseconds(1000));
  if (AssetBundleManager::HasInstance())
    AssetBundleManager::Instance().WaitForDownload(std::chrono::milliseconds(100));
  return true;
}

long long RunFrameLoop(FrameDriver& driver, long long frames) {
  long long ran = 0;
  while ((frames < 0 || ran < frames) && !engine::Engine::QuitRequested()) {
    if (!driver.BeginFrame()) break;
    for (int steps = driver.StepsThisFrame(); steps > 0 && !engine::Engine::QuitRequested(); --steps)
      engine::Engine::Step(kFrameDelta);
    driver.EndFrame();
    ++ran;
  }
  engine::AppLifecycle::OnQuit().Invoke();
  return ran;
}

}  // namespace app
