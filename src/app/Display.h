// The surface the presenter draws on: a resizable window on a desktop, or an image in memory with no display.
// Either way the game draws in a 1280x720 (16:9) space that is letterboxed into the real size.
#pragma once

#include <memory>
#include <string>

#include "engine/Vector.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace app {

class Display {
 public:
  static constexpr int kLogicalWidth = 1280;
  static constexpr int kLogicalHeight = 720;

  /// A window of the given size (or the desktop's, full screen); nullptr with `error` set when it fails.
  static std::unique_ptr<Display> OpenWindow(int width, int height, bool fullscreen, std::string& error);
  /// An image of the given size drawn by SDL's software renderer; needs no display.
  static std::unique_ptr<Display> OpenOffscreen(int width, int height, std::string& error);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* window() const { return window_; }
  bool offscreen() const { return window_ == nullptr; }
  /// The offscreen image (ARGB8888), nullptr for a window.
  SDL_Surface* surface() const { return surface_; }

  /// Clears to the letterbox colour; the frame is then drawn in logical coordinates.
  void BeginDraw();
  void Present();
  /// Writes what was drawn last as a PNG.
  bool SavePng(const std::string& path, std::string& error) const;
  /// Converts a point in window pixels to the logical 1280x720 space.
  engine::Vec2 ToLogical(int x, int y) const;

 private:
  Display() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the offscreen image
};

}  // namespace app
