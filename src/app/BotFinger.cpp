#include "app/BotFinger.h"

#include <cmath>

#include "engine/Screen.h"

namespace app {

void BotFinger::BeginFrame() {
  bridge_.BeginFrame();
  if (wait_ > 0) --wait_;
}

void BotFinger::Looked(bool tapped) { wait_ = tapped ? kFramesAfterTap : kFramesBetweenLooks; }

void BotFinger::Tap(engine::Vec2 screenPoint) {
  SDL_Event e{};
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = 0;
  // The window's events come in its coordinates: y grows downwards.
  e.button.x = static_cast<int>(std::lround(screenPoint.x));
  e.button.y = static_cast<int>(std::lround(static_cast<float>(engine::Screen::height()) - screenPoint.y));
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.state = SDL_PRESSED;
  bridge_.Handle(e);
  // A release in the frame of its press is held back by the bridge until the next frame.
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  bridge_.Handle(e);
}

}  // namespace app
