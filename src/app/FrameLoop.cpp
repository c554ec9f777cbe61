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

namespace {
// One frame of the driver; false when the driver ends the loop.
bool RunFrame(FrameDriver& driver) {
  if (!driver.BeginFrame()) return false;
  for (int steps = driver.StepsThisFrame(); steps > 0 && !engine::Engine::QuitRequested(); --steps)
    engine::Engine::Step(kFrameDelta);
  driver.EndFrame();
  return true;
}
}  // namespace

long long RunFrameLoop(FrameDriver& driver, long long frames) {
  long long ran = 0;
  while ((frames < 0 || ran < frames) && !engine::Engine::QuitRequested() && RunFrame(driver)) ++ran;
  engine::AppLifecycle::OnQuit().Invoke();
  return ran;
}

bool RunFramesUntil(FrameDriver& driver, long long limit, const std::function<bool()>& done) {
  for (long long ran = 0; ran < limit && !engine::Engine::QuitRequested(); ++ran) {
    if (done()) return true;
    if (!RunFrame(driver)) return false;
  }
  return done();
}

}  // namespace app
