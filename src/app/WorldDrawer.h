// Draws the world as the main camera sees it: sprites, trails and skeletal figures, in the draw list's order:
// sorting layer, sorting order and depth. A figure is drawn with the sprite of its object's name (else of its
// skeleton), posed by its current animation, so a fight reads without animated art; where art is missing
// it is a labelled placeholder naming its animation.
#pragma once

#include <string>
#include <vector>

#include "app/Painter.h"

namespace engine {
class Camera;
class Object;
class SkeletonAnimation;
class TrailRenderer;
}  // namespace engine

namespace app {

class DrawList;
class TextureCache;
struct SpriteTexture;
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
  void DrawTrail(const engine::Camera& camera, const engine::TrailRenderer& trail);
  Painter& painter_;
  TextureCache& textures_;
};

/// How a figure's sprite is moved by its animation: a bob while walking, a lunge while attacking, a fade
/// while dying. Offsets are fractions of the figure's width (toward the way it faces) and height (up).
struct FigurePose {
  float forward = 0;
  float up = 0;
  float alpha = 1;
};
FigurePose PoseFor(const std::string& animation, float time, float duration);

/// A figure's art: the sprite named as its object, else as its skeleton ("X" for "X_SkeletonData");
/// nullptr when neither has one.
SpriteTexture* FigureArt(TextureCache& textures, const engine::Object& o, const std::string& skeletonName);

/// A skeletal figure without art: its name, its current animation and a mark on the side it faces.
void DrawFigurePlaceholder(Painter& painter, const PaintRect& r, const std::string& name, const std::string& animation,
                           float alpha, bool facingLeft);

}  // namespace app
