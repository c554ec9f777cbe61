/*
 * Opens an SDL renderer over either a window or an image in memory, and writes the finished
 * picture as a PNG. Both openers share one renderer set-up, so drawing code works in the same
 * logical space whichever was used. A frame runs BeginDraw, the caller's drawing through
 * renderer(), then Present. SavePng takes the pixels from the image when there is one and reads
 * them back from the renderer otherwise.
 */
#include "app/Display.h"

#include <SDL.h>
#include <SDL_image.h>

namespace app {

namespace {

bool SetUpRenderer(SDL_Renderer* renderer, std::string& error) {
  if (SDL_RenderSetLogicalSize(renderer, Display::kLogicalWidth, Display::kLogicalHeight) != 0 ||
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(int width, int height, bool fullscreen, std::string& error) {
  // The half-built Display already owns what has been created, so each early return frees it
  // through the destructor.
  std::unique_ptr<Display> d(new Display);
  // SDL reads this hint when a texture is created, so it has to be set before any texture is made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  d->window_ = SDL_CreateWindow("hillguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!d->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(d->window_, kLogicalWidth / 4, kLogicalHeight / 4);
  d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED);
  if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!d->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!SetUpRenderer(d->renderer_, error)) return nullptr;
  return d;
}

std::unique_ptr<Display> Display::OpenOffscreen(int width, int height, std::string& error) {
  std::unique_ptr<Display> d(new Display);
  d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!d->surface_) {
    error = SDL_GetError();
    return nullptr;
  }
  d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
  if (!d->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!SetUpRenderer(d->renderer_, error)) return nullptr;
  return d;
}

Display::~Display() {
  // The renderer goes first because it draws into the window or the surface.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

void Display::BeginDraw() {
  // A clip left over from the last frame's drawing would otherwise cut this one.
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Only the letterbox bars need clearing (the frame covers the rest), opaque black in a window and in
  // the offscreen image alike.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void Display::Present() { SDL_RenderPresent(renderer_); }

namespace {
/// Writes the image without its alpha channel: a screenshot is opaque, as the window is.
bool WriteOpaquePng(SDL_Surface* image, const std::string& path, std::string& error) {
  SDL_Surface* opaque = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGB24, 0);
  if (!opaque) {
    error = SDL_GetError();
    return false;
  }
  bool ok = IMG_SavePNG(opaque, path.c_str()) == 0;
  if (!ok) error = IMG_GetError();
  SDL_FreeSurface(opaque);
  return ok;
}
}  // namespace

bool Display::SavePng(const std::string& path, std::string& error) const {
  if (surface_) return WriteOpaquePng(surface_, path, error);
  // Read the whole output, letterbox included: drop the logical size while reading.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  SDL_RenderSetLogicalSize(renderer_, 0, 0);
  SDL_RenderSetViewport(renderer_, nullptr);
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  if (!ok) error = SDL_GetError();
  // Restored even when the read failed, since later frames and ToLogical depend on the logical
  // size.
  SDL_RenderSetLogicalSize(renderer_, kLogicalWidth, kLogicalHeight);
  if (ok) ok = WriteOpaquePng(shot, path, error);
  SDL_FreeSurface(shot);
  return ok;
}

engine::Vec2 Display::ToLogical(int x, int y) const {
  float lx = 0, ly = 0;
  // In a 1280x800 window without high-DPI scaling the scale is 1 and the bars are 40 high, so
  // (640, 400) becomes (640, 360), and a point in the top bar gets a negative y.
  SDL_RenderWindowToLogical(renderer_, x, y, &lx, &ly);
  return {lx, ly};
}

}  // namespace app
