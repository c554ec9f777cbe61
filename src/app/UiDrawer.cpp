#include "app/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/Display.h"
#include "app/TextLayout.h"
#include "app/TextureCache.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

void GatherCanvases(const engine::Object& root, std::vector<const engine::Canvas*>& out) {
  std::vector<engine::Canvas*> all;
  root.GetComponentsInChildren(all);
  for (const engine::Canvas* c : all)
    if (c->enabled() && (c->overrideSorting || c->isRootCanvas())) out.push_back(c);
}

// The point where a ray from the centre of a box at `angle` (radians, y up, 0 = right) leaves the box.
engine::Vec2 EdgePoint(engine::Vec2 centre, engine::Vec2 boxMin, engine::Vec2 boxMax, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e9f;
  if (dx > 1e-6f) t = std::min(t, (boxMax.x - centre.x) / dx);
  if (dx < -1e-6f) t = std::min(t, (boxMin.x - centre.x) / dx);
  if (dy > 1e-6f) t = std::min(t, (boxMax.y - centre.y) / dy);
  if (dy < -1e-6f) t = std::min(t, (boxMin.y - centre.y) / dy);
  return {centre.x + dx * t, centre.y + dy * t};
}

}  // namespace

PaintRect UiDrawer::ToLogical(float x, float y, float w, float h) {
  // The engine's screen is the logical space, measured from the bottom.
  float sy = float(Display::kLogicalHeight) / float(engine::Screen::height());
  float sx = float(Display::kLogicalWidth) / float(engine::Screen::width());
  return {x * sx, float(Display::kLogicalHeight) - (y + h) * sy, w * sx, h * sy};
}

void UiDrawer::Draw() {
  canvases_.clear();
  GatherCanvases(engine::Engine::SceneRoot(), canvases_);
  GatherCanvases(engine::Engine::PersistentRoot(), canvases_);  // services' overlays win ties
  std::stable_sort(canvases_.begin(), canvases_.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
    return a->effectiveSortingOrder() < b->effectiveSortingOrder();
  });
  for (const engine::Canvas* c : canvases_) {
    const engine::Object* o = c->gameObject();
    float alpha = o->parent() ? engine::CanvasGroup::EffectOn(o->parent()).alpha : 1;
    DrawTree(*o, alpha, true);
  }
}

void UiDrawer::DrawTree(const engine::Object& object, float alpha, bool isCanvasRoot) {
  if (!object.activeInHierarchy()) return;
  if (!isCanvasRoot) {
    // A nested canvas with its own sort order is drawn in its own turn.
    if (auto* c = object.GetComponent<engine::Canvas>(); c && c->enabled() && c->overrideSorting) return;
  }
  for (const auto& b : object.behaviours()) {
    auto* g = dynamic_cast<const engine::CanvasGroup*>(b.get());
    if (g && g->enabled()) alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
  }
  if (alpha <= 0.001f) return;
  const auto* rt = object.GetComponent<engine::RectTransform>();
  PaintRect r;
  if (rt) {
    engine::Rect s = rt->ScreenRect();
    r = ToLogical(s.x, s.y, s.width, s.height);
    for (const auto& b : object.behaviours()) {
      if (!b->enabled()) continue;
      if (auto* image = dynamic_cast<const engine::Image*>(b.get())) DrawImage(*image, r, alpha);
      else if (auto* text = dynamic_cast<const engine::Text*>(b.get())) DrawLabel(*text, r, alpha);
    }
  }
  for (const auto& child : object.children()) DrawTree(*child, alpha, false);
}

void UiDrawer::DrawImage(const engine::Image& image, const PaintRect& r, float alpha) {
  engine::Color tint = image.color;
  tint.a *= alpha;
  if (tint.a <= 0.001f || r.w <= 0 || r.h <= 0) return;
  const SpriteTexture* art = textures_.Get(image.sprite);
  if (!art && !image.sprite.empty()) {
    if (image.type == engine::Image::Type::Filled && image.fillAmount() < 1) {
      engine::Color shade = Painter::ColorFor(image.sprite);
      shade.a = 0.8f * tint.a;
      DrawFilled(image, r, shade, nullptr);
      painter_.FrameRect(r, {1, 1, 1, tint.a}, 1);
    } else {
      painter_.DrawPlaceholder(r, image.sprite, {}, tint.a);
    }
    return;
  }
  PaintRect dst = r;
  if (art && image.preserveAspect && art->h > 0) {
    float aspect = float(art->w) / float(art->h);
    if (dst.w / dst.h > aspect) {
      float w = dst.h * aspect;
      dst = {dst.x + (dst.w - w) / 2, dst.y, w, dst.h};
    } else {
      float h = dst.w / aspect;
      dst = {dst.x, dst.y + (dst.h - h) / 2, dst.w, h};
    }
  }
  if (image.type == engine::Image::Type::Filled && image.fillAmount() < 1) {
    DrawFilled(image, dst, tint, art);
    return;
  }
  if (art) painter_.DrawTexture(art->texture, dst, 0, tint);
  else painter_.FillRect(dst, tint);
}

void UiDrawer::DrawFilled(const engine::Image& image, const PaintRect& r, engine::Color tint, const SpriteTexture* art) {
  using M = engine::Image::FillMethod;
  float f = image.fillAmount();
  if (f <= 0) return;
  if (image.fillMethod == M::Horizontal || image.fillMethod == M::Vertical) {
    bool horizontal = image.fillMethod == M::Horizontal;
    bool fromFar = image.fillOrigin == 1;  // from the right, or from the top
    PaintRect part = r;
    PaintRect src{0, 0, art ? float(art->w) : 0, art ? float(art->h) : 0};
    if (horizontal) {
      part.w = r.w * f;
      if (fromFar) part.x = r.x + r.w - part.w;
      src.w *= f;
      if (fromFar && art) src.x = art->w - src.w;
    } else {
      part.h = r.h * f;
      if (!fromFar) part.y = r.y + r.h - part.h;  // logical y grows downward: the bottom part
      src.h *= f;
      if (!fromFar && art) src.y = art->h - src.h;
    }
    if (art) painter_.DrawTexture(art->texture, part, 0, tint, &src);
    else painter_.FillRect(part, tint);
    return;
  }
  // Radial fills sweep about a corner (90), the middle of an edge (180) or the centre (360), working in
  // a y-up frame and drawn as a fan.
  engine::Vec2 mn{r.x, -(r.y + r.h)}, mx{r.x + r.w, -r.y};
  engine::Vec2 centre;
  float start = 0, sweep = 0;
  bool cw = image.fillClockwise;
  if (image.fillMethod == M::Radial90) {
    centre = image.fillOrigin == 1 ? engine::Vec2{mx.x, mn.y} : mn;
    start = image.fillOrigin == 1 ? (cw ? kPi : kPi / 2) : (cw ? kPi / 2 : 0);
    sweep = kPi / 2;
  } else if (image.fillMethod == M::Radial180) {
    bool top = image.fillOrigin == 1;
    centre = {(mn.x + mx.x) / 2, top ? mx.y : mn.y};
    start = top ? (cw ? 0 : kPi) : (cw ? kPi : 0);
    sweep = kPi;
  } else {
    centre = {(mn.x + mx.x) / 2, (mn.y + mx.y) / 2};
    start = image.fillOrigin == 1 ? -kPi / 2 : kPi / 2;  // bottom or top
    sweep = 2 * kPi;
  }
  float dir = cw ? -1.0f : 1.0f;
  float total = sweep * f;
  std::vector<engine::Vec2> points{centre};
  int steps = std::max(2, static_cast<int>(std::ceil(total / (kPi / 16))));
  for (int i = 0; i <= steps; ++i) points.push_back(EdgePoint(centre, mn, mx, start + dir * total * float(i) / float(steps)));
  std::vector<engine::Vec2> uvs;
  for (engine::Vec2& p : points) {
    uvs.push_back({(p.x - mn.x) / r.w, 1 - (p.y - mn.y) / r.h});
    p.y = -p.y;
  }
  if (art) painter_.DrawTexturedPolygon(art->texture, points, uvs, tint);
  else painter_.FillPolygon(points, tint);
}

void UiDrawer::DrawLabel(const engine::Text& text, const PaintRect& r, float alpha) {
  if (text.text.empty()) return;
  const engine::Canvas* canvas = nullptr;
  if (auto* rt = text.gameObject()->GetComponent<engine::RectTransform>()) canvas = rt->rootCanvas();
  float scale = (canvas ? canvas->scaleFactor() : 1) * float(Display::kLogicalHeight) / float(engine::Screen::height());
  TextBlock block = LayoutText(painter_, text.Runs(), r, text.alignment, text.wrap, scale);
  int outline = text.outline ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale))) : 0;
  engine::Color outlineColor = text.outlineColor;
  for (const TextPiece& p : block.pieces) {
    engine::Color c = p.color;
    c.a *= alpha;
    painter_.DrawText(p.text, {p.x, p.y}, p.size, c, p.style, outline, outlineColor);
  }
}

}  // namespace app
