// Draws the world as the main camera sees it: sprites (and, where art is missing, labelled placeholders),
// ordered by sorting layer, sorting order and depth.
#pragma once

#include <vector>

#include "app/Painter.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace app {

class TextureCache;

class WorldDrawer {
 public:
  /// World units per sprite pixel, and the size of a placeholder for a sprite without art.
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float kPlaceholderUnits = 1;

  WorldDrawer(Painter& painter, TextureCache& textures) : painter_(painter), textures_(textures) {}

  /// Clears to the camera's background and draws every visible world item; false (and nothing drawn)
  /// without a camera.
  bool Draw();
  /// Position of a sorting layer in draw order: the known layers in order, any other name as "Default".
  static int SortingLayerIndex(const std::string& name);

 private:
  struct Item;
  void Collect(engine::Object& root, std::vector<Item>& out);
  void DrawItem(const engine::Camera& camera, const Item& item);

  Painter& painter_;
  TextureCache& textures_;
  std::vector<Item*> order_;
};

}  // namespace app
