// Draws the engine's state each frame: the world through the camera, then the UI tree over it.
#pragma once

#include <memory>

#include "app/FontLibrary.h"
#include "app/Painter.h"

namespace app {

class Display;

class Presenter {
 public:
  explicit Presenter(Display& display);
  ~Presenter();

  /// Draws one frame into the display (without presenting it).
  void DrawFrame();
  Painter& painter() { return painter_; }

 private:
  Display& display_;
  FontLibrary fonts_;
  Painter painter_;
};

}  // namespace app
