#include "app/FrameLoop.h"

#include "engine/AppLifecycle.h"
#include "engine/Engine.h"

namespace app {

long long RunFrameLoop(FrameDriver& driver, long long frames) {
  long long ran = 0;
  while ((frames < 0 || ran < frames) && !engine::Engine::QuitRequested()) {
    if (!driver.BeginFrame()) break;
    engine::Engine::Step(kFrameDelta);
    driver.EndFrame();
    ++ran;
  }
  engine::AppLifecycle::OnQuit().Invoke();
  return ran;
}

}  // namespace app
