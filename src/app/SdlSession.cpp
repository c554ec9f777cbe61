#include "app/SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace app {

bool SdlSession::DisplayAvailable() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

SdlSession::SdlSession(bool video) {
  if (SDL_Init(0) != 0) {
    error_ = SDL_GetError();
    return;
  }
  if (video) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error_ = SDL_GetError();
      return;
    }
    video_ = true;
  }
  if (TTF_Init() != 0) {
    error_ = TTF_GetError();
    return;
  }
  ttf_ = true;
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
