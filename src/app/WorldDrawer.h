// Draws the world as the main camera sees it: sprites and skeletal figures (and, where art is missing,
// labelled placeholders; figures also name their current animation), in the draw list's order: sorting layer,
// sorting order and depth.
#pragma once

#include <string>
#include <vector>

#include "app/Painter.h"

namespace engine {
class Camera;
class Object;
class SkeletonAnimation;
}  // namespace engine

namespace app {

class DrawList;
class TextureCache;
struct WorldItem;

class WorldDrawer {
 public:
  /// World units per sprite pixel, and the size of a placeholder for a sprite without art.
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float kPlaceholderUnits = 1;
  /// The stand-in of a skeletal figure whose data gives no size, in world units; it stands on the figure's position.
  static constexpr engine::Vec2 kFigureUnits{1.2f, 1.6f};

  WorldDrawer(Painter& painter, TextureCache& textures) : painter_(painter), textures_(textures) {}

  /// Clears to the camera's background and draws the list's world items; false (and nothing drawn)
  /// without a camera.
  bool Draw(const DrawList& list);
  /// Position of a sorting layer in draw order: the known layers in order, any other name as "Default".
  static int SortingLayerIndex(const std::string& name);

 private:
  void DrawItem(const engine::Camera& camera, const WorldItem& item);
  void DrawFigure(const engine::Camera& camera, engine::SkeletonAnimation& figure);

  Painter& painter_;
  TextureCache& textures_;
};

/// A skeletal figure without art: its name, its current animation and a mark on the side it faces.
void DrawFigurePlaceholder(Painter& painter, const PaintRect& r, const std::string& name, const std::string& animation,
                           float alpha, bool facingLeft);

}  // namespace app
