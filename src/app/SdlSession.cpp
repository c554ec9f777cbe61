/*
 * Brings SDL up in stages (core, video when asked, fonts, PNG images) and stops at the first
 * failure with the reason in error_. Each optional stage sets its flag once it has started, so the
 * destructor can undo just those stages, in reverse order, even after a partial start.
 */
#include "app/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

namespace app {

bool SdlSession::DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::string SdlSession::DescribeDisplay() {
  std::string named;
  for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v && *v) named += (named.empty() ? "" : " and ") + std::string(name) + "=" + v;
  }
  return named.empty() ? "no display" : named;
}

SdlSession::SdlSession(bool video) {
  if (SDL_Init(0) != 0) {
    error_ = SDL_GetError();
    return;
  }
  if (video) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = DescribeDisplay() + " did not answer: " + SDL_GetError();
      return;
    }
    // Set before the driver is judged, so the destructor still stops a driver that is turned down;
    // video() can then be true while ok() is false.
    video_ = true;
    // With no display answering, SDL may fall back to a driver that shows nothing; that is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    if (name == "offscreen" || name == "dummy" || name.empty()) {
      error_ = DescribeDisplay() + " did not answer: SDL fell back to its '" + name +
               "' video driver, which shows nothing";
      return;
    }
  }
  if (TTF_Init() != 0) {
    error_ = TTF_GetError();
    return;
  }
  ttf_ = true;
  // IMG_Init returns a mask of loaded formats, hence the test of the PNG bit.
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    error_ = IMG_GetError();
    return;
  }
  img_ = true;
  ok_ = true;
}

SdlSession::~SdlSession() {
  if (img_) IMG_Quit();
  if (ttf_) TTF_Quit();
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
}

}  // namespace app
