// The size and density of the screen the game is shown on; the presenter sets it, headless runs keep
// the default 1280x720 at 160 dots per inch.
#pragma once

namespace engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float dpi() { return dpi_; }
  static void SetSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
  }
  static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 160.0f; }
  static void Reset() { width_ = 1280, height_ = 720, dpi_ = 160.0f; }

 private:
  static inline int width_ = 1280, height_ = 720;
  static inline float dpi_ = 160.0f;
};

}  // namespace engine
