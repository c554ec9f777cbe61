// What one frame draws, gathered in a single walk of the loaded trees: the world's sprites, trails and
// skeletal figures in draw order, the images that hang in the world, the UI's widgets (with their groups'
// fading, sort order, clipping and root canvas) in the order the UI's hit test ranks them, and the dropdowns
// whose lists are open. The buffers are kept from frame to frame, and behaviours are told apart by a table of
// their types, not a cast per type.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "app/Painter.h"

namespace engine {
class Behaviour;
class Canvas;
class Dropdown;
class Image;
class Object;
class SkeletonAnimation;
class SkeletonGraphic;
class SpriteRenderer;
class Text;
class TrailRenderer;
}  // namespace engine

namespace app {

/// Which of the behaviours the presenter draws or follows a behaviour is, by its type (a bit each).
class BehaviourKinds {
 public:
  enum : uint32_t {
    kCanvas = 1u << 0,
    kCanvasGroup = 1u << 1,
    kRectTransform = 1u << 2,
    kRectMask = 1u << 3,
    kImage = 1u << 4,
    kText = 1u << 5,
    kSkeletonGraphic = 1u << 6,
    kSkeleton = 1u << 7,  // any skeletal figure, SkeletonGraphic included
    kSprite = 1u << 8,
    kDropdown = 1u << 9,
    kTrail = 1u << 10,
    kParticles = 1u << 11,
  };
  /// The kinds of a behaviour; worked out once per type.
  uint32_t Of(const engine::Behaviour& b);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    uint32_t kinds = 0;
  };
  static size_t Hash(const std::type_info* t, size_t mask);
  void Grow();
  std::vector<Slot> slots_ = std::vector<Slot>(64);
  size_t used_ = 0;
};

struct WorldItem {
  // One of these three.
  const engine::SpriteRenderer* sprite = nullptr;
  engine::SkeletonAnimation* figure = nullptr;
  const engine::TrailRenderer* trail = nullptr;
  int layer = 0;
  int order = 0;
  float z = 0;
  /// Tree order: the roots in turn, each root's sprites and trails before its figures.
  uint64_t sequence = 0;
};

/// An image that hangs in the world rather than on a canvas (a unit's HP bar): the camera places it, and
/// it is drawn over the world's sprites and figures, under the UI.
struct WorldImage {
  const engine::Image* image = nullptr;
};

/// A widget's image, label, skeletal figure or particles.
struct UiDrawable {
  enum class Kind : uint8_t { kImage, kText, kFigure, kParticles };
  Kind kind;
  const engine::Behaviour* behaviour;
};

struct UiItem {
  const engine::Object* object = nullptr;
  int sortingOrder = 0;
  PaintRect rect;  // logical space
  float alpha = 1;
  bool clipped = false;
  PaintRect clip;
  /// Logical pixels per canvas unit of text sizes, from the root canvas above.
  float textScale = 1;
  uint32_t firstDrawable = 0, drawableCount = 0;
  // Ties of sortingOrder keep the order of the root canvases (by their own order, then tree order),
  // then tree order.
  int canvasRank = 0;
  uint32_t sequence = 0;
};

class DrawList {
 public:
  /// Walks the persistent and the scene root once (run the UI's layout first).
  void Collect();

  /// Enabled sprites, trails and world figures (not SkeletonGraphics) of active objects, in draw order.
  const std::vector<WorldItem>& world() const { return world_; }
  /// Enabled images of active objects under no canvas and without a rectangle, in tree order.
  const std::vector<WorldImage>& worldImages() const { return worldImages_; }
  /// Widgets of active root canvases that have something to draw, in draw order.
  const std::vector<UiItem>& ui() const { return ui_; }
  const std::vector<UiDrawable>& drawables() const { return drawables_; }
  /// Open dropdowns, in tree order.
  const std::vector<const engine::Dropdown*>& openDropdowns() const { return dropdowns_; }

 private:
  struct Walk;
  struct RootCanvas {
    int sortingOrder;
    int treeIndex;
  };
  void Visit(const engine::Object& o, Walk walk);

  BehaviourKinds kinds_;
  std::vector<WorldItem> world_;
  std::vector<WorldImage> worldImages_;
  std::vector<UiItem> ui_;
  std::vector<UiDrawable> drawables_;
  std::vector<const engine::Dropdown*> dropdowns_;
  std::vector<RootCanvas> canvases_;
  std::vector<int> canvasRanks_;
  uint64_t sequenceBase_ = 0;
  uint32_t sprites_ = 0, figures_ = 0;
};

}  // namespace app
