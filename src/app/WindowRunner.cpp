#include "app/WindowRunner.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/HeadlessRunner.h"
#include "app/InputBridge.h"
#include "app/MixerAudio.h"
#include "app/PackageTextures.h"
#include "app/Presenter.h"
#include "app/RealTimeSteps.h"
#include "app/Screenshot.h"
#include "app/SdlSession.h"
#include "app/StartScene.h"
#include "engine/AppLifecycle.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/Links.h"
#include "engine/Screen.h"

namespace app {

namespace {

// An offscreen run without --frames draws this many frames, enough for a scene to settle.
constexpr long long kDefaultOffscreenFrames = 60;

class WindowDriver : public FrameDriver {
 public:
  WindowDriver(Display& display, Presenter& presenter) : display_(display), presenter_(presenter) {}

  bool BeginFrame() override {
    engine::Screen::SetSize(Display::kLogicalWidth, Display::kLogicalHeight);
    input_.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      SendPause(e);
      input_.Handle(e);
    }
    return true;
  }

  // An offscreen run draws what each step shows; a window keeps real time.
  int StepsThisFrame() override { return display_.offscreen() ? 1 : steps_.Take(); }

  void EndFrame() override {
    package_.Follow();
    presenter_.DrawFrame();
    display_.Present();
    if (display_.offscreen()) return;
    // Wait for the next step's turn; a frame that took longer runs the steps it owes at the next frame.
    const double wait = steps_.UntilNextStep();
    if (wait > 0) SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000)));
  }

 private:
  // A minimised window is the desktop's background: the game is told as a phone would tell it.
  void SendPause(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT) return;
    const bool minimised = e.window.event == SDL_WINDOWEVENT_MINIMIZED;
    if ((minimised || e.window.event == SDL_WINDOWEVENT_RESTORED) && minimised != paused_) {
      paused_ = minimised;
      engine::AppLifecycle::OnPause().Invoke(paused_);
    }
  }

  Display& display_;
  Presenter& presenter_;
  InputBridge input_;
  PackageTextures package_;
  RealTimeSteps steps_;
  bool paused_ = false;
};

}  // namespace

int RunWindow(const Options& options, bool offscreen) {
  auto sdl = std::make_unique<SdlSession>(!offscreen);
  std::string error = sdl->error();
  std::unique_ptr<Display> display;
  if (sdl->ok())
    display = offscreen ? Display::OpenOffscreen(options.width, options.height, error)
                        : Display::OpenWindow(options.width, options.height, options.fullscreen, error);
  if (!display) {
    if (offscreen) {
      std::fprintf(stderr, "hillguard: cannot draw offscreen: %s\n", error.c_str());
      return 1;
    }
    // A desktop that does not answer: play on without the window.
    std::fprintf(stderr, "hillguard: no window can be shown (%s); running headless\n", error.c_str());
    sdl.reset();
    return options.screenshot.empty() ? RunHeadless(options) : RunWindow(options, true);
  }
  if (!offscreen) {
    if (auto mixer = MixerAudioDriver::Open(false, error)) engine::Audio::SetDriver(std::move(mixer));
    else engine::Log::Warning("No sound device ({0}); playing silently", error);
    platform::Links::SetOpener(platform::Links::DesktopOpener());
  }
  int code = 0;
  {
    PackageTextures::UseAsSource();
    Presenter presenter(*display);
    WindowDriver driver(*display, presenter);
    if (!EnterFirstScene(driver, options.scene)) {
      code = 1;
    } else {
      long long frames = options.frames >= 0 ? options.frames : offscreen ? kDefaultOffscreenFrames : -1;
      long long ran = RunFrameLoop(driver, frames);
      if (!options.screenshot.empty()) code = SaveLastFrame(presenter, *display, options.screenshot, ran);
    }
  }
  engine::Audio::SetDriver(nullptr);  // the mixer closes before SDL does
  display.reset();
  return code;
}

}  // namespace app
