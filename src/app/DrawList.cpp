/*
 * Flattens the loaded object trees into sorted lists for the world and the UI. Visit takes its
 * Walk state by value, so what an object changes (fading, clip, canvas) reaches its descendants
 * but not its siblings, while the results and counters gather in the DrawList's members. Collect
 * empties the lists, visits the persistent root and then the scene root, and only afterwards ranks
 * the canvases and sorts. BehaviourKinds tells Visit what each behaviour is, from a hash table
 * that fills as new types turn up.
 */
#include "app/DrawList.h"

#include <algorithm>
#include <cmath>

#include "app/Display.h"
#include "app/UiDrawer.h"
#include "app/WorldDrawer.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

PaintRect Intersect(const PaintRect& a, const PaintRect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The cast is unchecked: call it only after the behaviour's kinds, or a dynamic_cast, have shown
// that it is a T.
template <class T>
const T& As(const engine::Behaviour& b) {
  return static_cast<const T&>(b);
}

// std::sort is not stable, so the unique sequence has to settle every tie. A NaN z would break the
// ordering, which is why Visit stores 0 in its place.
bool DrawsBefore(const WorldItem& a, const WorldItem& b) {
  // Lower layers and orders first; within one, farther (larger z) first, then the tree's order.
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;
  return a.sequence < b.sequence;
}

// Gives the right order only once Collect has replaced the tree index in canvasRank with the real
// rank.
bool RanksBelow(const UiItem& a, const UiItem& b) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  if (a.canvasRank != b.canvasRank) return a.canvasRank < b.canvasRank;
  return a.sequence < b.sequence;
}

}  // namespace

// The multiplication spreads the address over the high bits, and the shift picks those, as the low
// bits of aligned addresses vary little. The mask must be a power of two less one, which holds
// because the table starts at 64 slots and only doubles.
size_t BehaviourKinds::Hash(const std::type_info* t, size_t mask) {
  return static_cast<size_t>((reinterpret_cast<uintptr_t>(t) * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// Probes from the hashed slot until it meets the type or an empty slot. At least half the slots
// stay empty, so the search ends. A type of no interest is stored too, with kinds 0, so its casts
// are not repeated.
uint32_t BehaviourKinds::Of(const engine::Behaviour& b) {
  const std::type_info* type = &typeid(b);
  size_t mask = slots_.size() - 1;
  for (size_t i = Hash(type, mask);; i = (i + 1) & mask) {
    if (slots_[i].type == type) return slots_[i].kinds;
    if (!slots_[i].type) break;
  }
  uint32_t k = 0;
  if (dynamic_cast<const engine::Canvas*>(&b)) k |= kCanvas;
  if (dynamic_cast<const engine::CanvasGroup*>(&b)) k |= kCanvasGroup;
  if (dynamic_cast<const engine::RectTransform*>(&b)) k |= kRectTransform;
  if (dynamic_cast<const engine::RectMask2D*>(&b)) k |= kRectMask;
  if (dynamic_cast<const engine::Image*>(&b)) k |= kImage;
  if (dynamic_cast<const engine::Text*>(&b)) k |= kText;
  if (dynamic_cast<const engine::SkeletonGraphic*>(&b)) k |= kSkeletonGraphic;
  if (dynamic_cast<const engine::SkeletonAnimation*>(&b)) k |= kSkeleton;
  if (dynamic_cast<const engine::SpriteRenderer*>(&b)) k |= kSprite;
  if (dynamic_cast<const engine::Dropdown*>(&b)) k |= kDropdown;
  if (dynamic_cast<const engine::TrailRenderer*>(&b)) k |= kTrail;
  if (dynamic_cast<const engine::ParticleEmitter*>(&b)) k |= kParticles;
  // Keeps the table at most half full: 64 slots take 32 types, and the 33rd doubles them to 128
  // first.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  mask = slots_.size() - 1;
  // Probed afresh because Grow may have changed the mask and moved the entries.
  size_t i = Hash(type, mask);
  while (slots_[i].type) i = (i + 1) & mask;
  slots_[i] = {type, k};
  ++used_;
  return k;
}

void BehaviourKinds::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  // After the swap slots_ is the larger, empty table and old holds the entries. Each is placed
  // again, since its slot depends on the mask; used_ stays as it was.
  old.swap(slots_);
  size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (!s.type) continue;
    size_t i = Hash(s.type, mask);
    while (slots_[i].type) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

// State handed down the tree. The canvas, sort order, fading and text scale get their real values
// where a root canvas switches ui to kCollect; until then canvas is -1.
struct DrawList::Walk {
  // Looking for root canvases, inside one (collecting its widgets), or in a part of the tree whose
  // widgets are not drawn (destroyed, faded out, not a rectangle).
  enum class Ui : uint8_t { kSearch, kCollect, kNone };
  Ui ui = Ui::kSearch;
  bool canvasAbove = false;  // some ancestor has a Canvas, so no canvas below is a root
  uint32_t root = 0;
  float alpha = 1;
  int sortingOrder = 0;
  bool clipped = false;
  PaintRect clip;
  int canvas = -1;
  float textScale = 1;
};

// The lists hold plain pointers into the trees, so they must not be used after an object or
// behaviour in them is destroyed.
void DrawList::Collect() {
  world_.clear();
  worldImages_.clear();
  ui_.clear();
  drawables_.clear();
  dropdowns_.clear();
  canvases_.clear();
  uint32_t root = 0;
  for (const engine::Object* o : {&engine::Engine::PersistentRoot(), &engine::Engine::SceneRoot()}) {
    // The counters can restart for each root because the upper half of a sequence number keeps the
    // roots apart.
    sprites_ = figures_ = 0;
    Walk walk;
    walk.root = root++;
    Visit(*o, walk);
  }
  if (!std::is_sorted(world_.begin(), world_.end(), DrawsBefore)) std::sort(world_.begin(), world_.end(), DrawsBefore);

  // Root canvases are drawn lowest sort order first, keeping tree order among equals; a widget's own
  // sort order (a nested canvas may override it) comes first.
  canvasRanks_.resize(canvases_.size());
  if (canvases_.size() > 1) {
    std::vector<RootCanvas>& byOrder = canvases_;
    std::sort(byOrder.begin(), byOrder.end(), [](const RootCanvas& a, const RootCanvas& b) {
      return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.treeIndex < b.treeIndex;
    });
    // Canvases with sort orders 5, 0, 5 in tree order are sorted to tree indices 1, 0, 2, so
    // canvasRanks_ becomes 1, 0, 2.
    for (size_t i = 0; i < byOrder.size(); ++i) canvasRanks_[byOrder[i].treeIndex] = static_cast<int>(i);
    for (UiItem& item : ui_) item.canvasRank = canvasRanks_[item.canvasRank];
  } else {
    for (UiItem& item : ui_) item.canvasRank = 0;
  }
  if (!std::is_sorted(ui_.begin(), ui_.end(), RanksBelow)) std::sort(ui_.begin(), ui_.end(), RanksBelow);
}

void DrawList::Visit(const engine::Object& o, Walk w) {
  if (!o.activeInHierarchy()) return;
  const engine::Canvas* canvas = nullptr;      // the first, as GetComponent finds it
  const engine::RectTransform* rect = nullptr;
  uint32_t seen = 0;
  for (const auto& owned : o.behaviours()) {
    const engine::Behaviour& b = *owned;
    uint32_t k = kinds_.Of(b);
    if (!k) continue;
    // Disabled behaviours count here as well, so the later passes test enabled() again before
    // using one.
    seen |= k;
    if ((k & BehaviourKinds::kCanvas) && !canvas) canvas = &As<engine::Canvas>(b);
    if ((k & BehaviourKinds::kRectTransform) && !rect) rect = &As<engine::RectTransform>(b);
    if (!b.enabled()) continue;
    if (k & BehaviourKinds::kSprite) {
      const auto& s = As<engine::SpriteRenderer>(b);
      float z = o.position().z;
      // The upper half of the sequence is 0 for sprites and trails under the persistent root and 2
      // under the scene root; figures get 1 and 3.
      world_.push_back({&s, nullptr, nullptr, WorldDrawer::SortingLayerIndex(s.sortingLayerName), s.sortingOrder,
                        std::isnan(z) ? 0.0f : z, (uint64_t(2 * w.root) << 32) | sprites_++});
    }
    if (k & BehaviourKinds::kTrail) {
      const auto& t = As<engine::TrailRenderer>(b);
      float z = o.position().z;
      world_.push_back({nullptr, nullptr, &t, WorldDrawer::SortingLayerIndex(t.sortingLayerName), t.sortingOrder,
                        std::isnan(z) ? 0.0f : z, (uint64_t(2 * w.root) << 32) | sprites_++});
    }
    if ((k & BehaviourKinds::kSkeleton) && !(k & BehaviourKinds::kSkeletonGraphic)) {  // UI figures belong to the UI
      auto& f = const_cast<engine::SkeletonAnimation&>(As<engine::SkeletonAnimation>(b));
      float z = o.position().z;
      world_.push_back({nullptr, &f, nullptr, WorldDrawer::SortingLayerIndex(f.sortingLayerName), f.sortingOrder,
                        std::isnan(z) ? 0.0f : z, (uint64_t(2 * w.root + 1) << 32) | figures_++});
    }
    if ((k & BehaviourKinds::kDropdown) && As<engine::Dropdown>(b).expanded())
      dropdowns_.push_back(&As<engine::Dropdown>(b));
  }

  // An image outside every canvas and without a widget's rectangle hangs in the world.
  if ((seen & BehaviourKinds::kImage) && w.ui == Walk::Ui::kSearch && !w.canvasAbove && !canvas && !rect &&
      !o.destroyed())
    for (const auto& owned : o.behaviours())
      if (owned->enabled() && (kinds_.Of(*owned) & BehaviourKinds::kImage))
        worldImages_.push_back({&As<engine::Image>(*owned)});

  if (w.ui == Walk::Ui::kSearch) {
    if (o.destroyed()) {
      w.ui = Walk::Ui::kNone;
    } else if (canvas && canvas->enabled() && !w.canvasAbove) {
      // The block below runs in this same visit, so the canvas's own object can be a widget too.
      w.ui = Walk::Ui::kCollect;
      // Starts from the parent because the groups on this object are multiplied in below.
      w.alpha = o.parent() ? engine::CanvasGroup::EffectOn(o.parent()).alpha : 1;
      w.sortingOrder = canvas->sortingOrder;
      w.canvas = static_cast<int>(canvases_.size());
      canvases_.push_back({canvas->sortingOrder, w.canvas});
      // On a screen 1440 high with a scale factor of 2 this is 2 * 720 / 1440 = 1 logical pixel
      // per canvas unit.
      w.textScale = canvas->scaleFactor() * float(Display::kLogicalHeight) / float(engine::Screen::height());
    }
  }
  if (w.ui == Walk::Ui::kCollect) {
    if (o.destroyed()) {
      w.ui = Walk::Ui::kNone;
    } else {
      if (seen & (BehaviourKinds::kCanvasGroup | BehaviourKinds::kCanvas)) {
        for (const auto& owned : o.behaviours()) {
          const engine::Behaviour& b = *owned;
          if (!b.enabled()) continue;
          uint32_t k = kinds_.Of(b);
          if (k & BehaviourKinds::kCanvasGroup) {
            const auto& g = As<engine::CanvasGroup>(b);
            // A group at 0.5 below one at 0.5 gives 0.25, or 0.5 when it ignores its parents.
            w.alpha = g.ignoreParentGroups ? g.alpha : w.alpha * g.alpha;
          }
          if (k & BehaviourKinds::kCanvas) {
            const auto& c = As<engine::Canvas>(b);
            // canvasAbove still speaks of the ancestors only, so a root canvas passes here without
            // overrideSorting.
            if (c.overrideSorting || !w.canvasAbove) w.sortingOrder = c.sortingOrder;
          }
        }
      }
      // The walk stops collecting here, so even a descendant group that ignores its parents stays
      // hidden. An object without a rectangle also ends collection for everything below it.
      if (w.alpha <= 0.001f || !rect) {
        w.ui = Walk::Ui::kNone;  // a faded-out group hides its whole subtree
      } else {
        engine::Rect s = rect->ScreenRect();
        PaintRect r = UiDrawer::ToLogical(s.x, s.y, s.width, s.height);
        // This object's drawables are added before its children are visited, so they form one
        // unbroken range from here.
        uint32_t first = static_cast<uint32_t>(drawables_.size());
        if (seen & (BehaviourKinds::kImage | BehaviourKinds::kText | BehaviourKinds::kSkeletonGraphic |
                    BehaviourKinds::kParticles)) {
          for (const auto& owned : o.behaviours()) {
            const engine::Behaviour& b = *owned;
            if (!b.enabled()) continue;
            uint32_t k = kinds_.Of(b);
            if (k & BehaviourKinds::kImage) drawables_.push_back({UiDrawable::Kind::kImage, &b});
            else if (k & BehaviourKinds::kText) drawables_.push_back({UiDrawable::Kind::kText, &b});
            else if (k & BehaviourKinds::kSkeletonGraphic) drawables_.push_back({UiDrawable::Kind::kFigure, &b});
            else if (k & BehaviourKinds::kParticles) drawables_.push_back({UiDrawable::Kind::kParticles, &b});
          }
        }
        uint32_t count = static_cast<uint32_t>(drawables_.size()) - first;
        if (count > 0) {
          UiItem item;
          item.object = &o;
          item.sortingOrder = w.sortingOrder;
          item.rect = r;
          item.alpha = w.alpha;
          item.clipped = w.clipped;
          item.clip = w.clip;
          item.textScale = w.textScale;
          item.firstDrawable = first;
          item.drawableCount = count;
          item.canvasRank = w.canvas;  // the tree index until Collect ranks the canvases
          item.sequence = static_cast<uint32_t>(ui_.size());
          ui_.push_back(item);
        }
        // Done after the item is stored, so a mask clips the widgets below it and not its own
        // graphics. Nested masks narrow the clip to what they share.
        if (seen & BehaviourKinds::kRectMask) {
          w.clip = w.clipped ? Intersect(w.clip, r) : r;
          w.clipped = true;
        }
      }
    }
  }
  // Updated last because the tests above need the ancestors' value. A disabled canvas counts too,
  // and keeps those below it from becoming roots.
  w.canvasAbove = w.canvasAbove || canvas;
  for (const auto& child : o.children()) Visit(*child, w);
}

}  // namespace app
