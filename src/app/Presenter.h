// Draws the engine's state each frame: the world through the camera, then the UI tree over it.
#pragma once

#include "app/DrawList.h"
#include "app/FontLibrary.h"
#include "app/Painter.h"
#include "app/TextureCache.h"
#include "app/UiDrawer.h"
#include "app/WorldDrawer.h"

namespace app {

class Display;

class Presenter {
 public:
  explicit Presenter(Display& display);

  /// Draws one frame into the display (without presenting it).
  void DrawFrame();
  Painter& painter() { return painter_; }
  /// The labelled boxes the last frame drew for sprites without art (none when every sprite has its picture).
  int fallbacks() const { return painter_.fallbacks(); }
  FontLibrary& fonts() { return fonts_; }

 private:
  Display& display_;
  FontLibrary fonts_;
  Painter painter_;
  TextureCache textures_;
  WorldDrawer world_;
  UiDrawer ui_;
  DrawList list_;
};

}  // namespace app
