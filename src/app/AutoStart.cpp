/*
 * Drives the start-up without a window by calling the login code directly instead of sending
 * touches. RunAutoStart loads the first scene and runs the frame loop with a driver that answers
 * the download panel and the tap prompt. The driver records in two strings how the run ended, and
 * RunAutoStart turns them into the exit code; both empty means neither end was seen.
 */
#include "app/AutoStart.h"

#include <cstdio>
#include <string>

#include "app/FrameLoop.h"
#include "app/StartScene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "server/login/LoginManager.h"
#include "server/login/Login_TapToStart.h"

namespace app {

namespace {
// Enough frames for every wait of the start-up many times over; the run can never hang a script.
constexpr long long kAutoFrames = 60 * 60 * 5;

class AutoStartDriver : public HeadlessDriver {
 public:
  // Returning false ends the run. The end conditions are checked before the base class begins its
  // frame, so a frame that finds one does no further work.
  bool BeginFrame() override {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (scene == "Lobby" || scene == "Game") {
      reached = scene;
      return false;
    }
    LoginManager* login = LoginManager::Instance;
    // While no login manager exists there is nothing to answer, so the loop just goes on to the
    // next frame.
    if (!login) return true;
    if (!login->Get_StopText().empty()) {
      stopText = login->Get_StopText();
      return false;
    }
    if (login->Get_IsDownloadPanelOpen()) {
      std::puts("hillguard: download accepted");
      login->OnClick_DownloadBundle();
    }
    HeadlessDriver::BeginFrame();
    Login_TapToStart* tap = login->Get_TapToStart();
    // The tapped check keeps a prompt that stays open after its tap from being tapped again.
    if (tap && tap->Get_IsOpen() && !tap->Get_IsTapped()) {
      std::puts("hillguard: tap");
      tap->Onclick_TaptoStart();
    }
    return true;
  }

  std::string reached, stopText;
};
}  // namespace

int RunAutoStart(const Options& options) {
  // Set before the first scene is loaded, so that steps reported during loading are printed too.
  LoginManager::s_onStep = [](const std::string& step) {
    std::printf("hillguard: %s\n", step.c_str());
    std::fflush(stdout);
  };
  engine::SceneManager::LoadSceneImmediate(options.scene.empty() ? StartSceneName() : options.scene);
  AutoStartDriver driver;
  // A negative frame count selects the default of 60 * 60 * 5 = 18000 frames; 0 is passed on as a
  // limit of zero.
  long long ran = RunFrameLoop(driver, options.frames >= 0 ? options.frames : kAutoFrames);
  LoginManager::s_onStep = nullptr;
  if (!driver.reached.empty()) {
    std::printf("hillguard: scene '%s' loaded after %lld frames (%.2f s)\n", driver.reached.c_str(), ran,
                engine::Time::realtimeSinceStartup());
    return 0;
  }
  if (!driver.stopText.empty()) {
    std::fprintf(stderr, "hillguard: the start-up stopped: %s\n", driver.stopText.c_str());
    return 1;
  }
  std::fprintf(stderr, "hillguard: the start-up did not reach the next scene in %lld frames (scene '%s')\n", ran,
               engine::SceneManager::ActiveSceneName().c_str());
  return 1;
}

}  // namespace app
