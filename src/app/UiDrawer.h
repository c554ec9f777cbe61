// Draws the UI trees over the world: root canvases by sort order, each subtree in child order (later
// siblings on top), with fading groups, clipping viewports, images (fill amounts, placeholders for missing
// sprites) and rich texts.
#pragma once

#include <string>
#include <vector>

#include "app/Painter.h"

namespace engine {
class Canvas;
class Image;
class Object;
class Text;
}  // namespace engine

namespace app {

class TextureCache;

class UiDrawer {
 public:
  UiDrawer(Painter& painter, TextureCache& textures) : painter_(painter), textures_(textures) {}

  void Draw();
  /// A screen rectangle of the engine (pixels, y up) in the logical space (y down).
  static PaintRect ToLogical(float x, float y, float w, float h);

 private:
  void DrawTree(const engine::Object& object, float alpha, bool isCanvasRoot);
  void DrawImage(const engine::Image& image, const PaintRect& r, float alpha);
  void DrawFilled(const engine::Image& image, const PaintRect& r, engine::Color tint, const struct SpriteTexture* art);
  void DrawLabel(const engine::Text& text, const PaintRect& r, float alpha);

  Painter& painter_;
  TextureCache& textures_;
  std::vector<const engine::Canvas*> canvases_;
};

}  // namespace app
