// Draws the UI's widgets over the world in the order the draw list ranks them (the UI's hit test's order:
// sort order, then tree order, later siblings on top), with fading groups, clipping viewports, images (fill
// amounts, nine-sliced and tiled sprites, placeholders for missing sprites), particles, rich texts laid out once while they stay the same, the caret
// of the focused field and open dropdown lists; and, under the widgets, the images that hang in the world.
#pragma once

#include <string>
#include <vector>

#include "app/Painter.h"
#include "app/TextLayout.h"

namespace engine {
class Canvas;
class Dropdown;
class Image;
class Object;
class ParticleEmitter;
class Text;
}  // namespace engine

namespace app {

class DrawList;
class TextureCache;
struct UiItem;

class UiDrawer {
 public:
  UiDrawer(Painter& painter, TextureCache& textures) : painter_(painter), textures_(textures) {}

  /// Draws the list's widgets, then the open dropdown lists over them.
  void Draw(const DrawList& list);
  /// Draws the images that hang in the world where the main camera sees them, each its sprite's size in
  /// world units (as a sprite of the world) times its object's scale, centred on the object and never
  /// mirrored, so a bar over a unit that faces left still fills from the left; nothing without a camera.
  void DrawWorldImages(const DrawList& list);
  /// A screen rectangle of the engine (pixels, y up) in the logical space (y down).
  static PaintRect ToLogical(float x, float y, float w, float h);

 private:
  void DrawItem(const UiItem& item, const DrawList& list);
  void DrawImage(const engine::Image& image, const PaintRect& r, float alpha);
  void DrawSliced(const engine::Image& image, const PaintRect& r, engine::Color tint, const struct SpriteTexture& art);
  void DrawTiled(const PaintRect& r, engine::Color tint, const struct SpriteTexture& art);
  void DrawParticles(const engine::ParticleEmitter& emitter, const PaintRect& r, float alpha);
  void DrawFilled(const engine::Image& image, const PaintRect& r, engine::Color tint, const struct SpriteTexture* art);
  void DrawLabel(const engine::Text& text, const PaintRect& r, float alpha, float scale);
  void DrawDropdownList(const engine::Dropdown& dropdown);

  Painter& painter_;
  TextureCache& textures_;
  TextLayoutCache layouts_;
  std::vector<engine::Vec2> points_, uvs_;
  std::vector<engine::TextRun> runs_;
};

}  // namespace app
