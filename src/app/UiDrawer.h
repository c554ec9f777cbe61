// Draws the UI trees over the world in the order the UI's hit test ranks them (sort order, then tree
// order: later siblings on top), with fading groups, clipping viewports, images (fill amounts, placeholders
// for missing sprites), rich texts, the caret of the focused field and open dropdown lists.
#pragma once

#include <string>
#include <vector>

#include "app/Painter.h"

namespace engine {
class Canvas;
class Dropdown;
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
  struct Item {
    const engine::Object* object;
    int sortingOrder;
    PaintRect rect;
    float alpha;
    bool clipped;
    PaintRect clip;
  };
  void Collect(const engine::Object& object, float alpha, int sortingOrder, bool clipped, PaintRect clip);
  void DrawItem(const Item& item);
  void DrawImage(const engine::Image& image, const PaintRect& r, float alpha);
  void DrawFilled(const engine::Image& image, const PaintRect& r, engine::Color tint, const struct SpriteTexture* art);
  void DrawLabel(const engine::Text& text, const PaintRect& r, float alpha);
  void DrawDropdownList(const engine::Dropdown& dropdown);

  Painter& painter_;
  TextureCache& textures_;
  std::vector<Item> items_;
};

}  // namespace app
