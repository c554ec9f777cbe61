/*
 * Redraws the game's state and writes it as a PNG, either through a presenter that is already
 * running or through an offscreen display built for this one picture. The offscreen route starts
 * SDL, the display, the package textures and a presenter in that order, then ends in the same save
 * routine as the other.
 */
#include "app/Screenshot.h"

#include <cstdio>
#include <memory>

#include "app/Display.h"
#include "app/Options.h"
#include "app/PackageTextures.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"

namespace app {

int SaveLastFrame(Presenter& presenter, const Display& display, const std::string& file, long long frames) {
  presenter.DrawFrame();
  std::string error;
  if (!display.SavePng(file, error)) {
    std::fprintf(stderr, "hillguard: could not write %s: %s\n", file.c_str(), error.c_str());
    return 1;
  }
  std::printf("hillguard: wrote %s after %lld frames\n", file.c_str(), frames);
  return 0;
}

int DrawAndSaveLastFrame(const Options& options, long long frames) {
  SdlSession sdl(false);
  std::string error = sdl.error();
  std::unique_ptr<Display> display = sdl.ok() ? Display::OpenOffscreen(options.width, options.height, error) : nullptr;
  if (!display) {
    std::fprintf(stderr, "hillguard: cannot draw offscreen: %s\n", error.c_str());
    return 1;
  }
  PackageTextures::UseAsSource();
  PackageTextures package;
  package.Follow();
  // The presenter draws on *display, so this block ends it before display.reset() destroys the
  // display.
  int code = 0;
  {
    Presenter presenter(*display);
    code = SaveLastFrame(presenter, *display, options.screenshot, frames);
  }
  display.reset();
  return code;
}

}  // namespace app
