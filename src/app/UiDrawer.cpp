/*
 * Paints a prepared draw list: the interface items in list order, then the open dropdown lists
 * over them, and in a separate call the images that stand in the world. Each item's drawables go
 * by kind to a routine that takes sprites from the texture cache and text from the layout cache.
 * The engine measures y upward and the painter downward, so rectangles, particles and radial fills
 * each turn y over once. The runs, points and uvs are scratch buffers refilled at each use to
 * spare allocations.
 */
#include "app/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "app/Display.h"
#include "app/DrawList.h"
#include "app/DropdownList.h"
#include "app/TextLayout.h"
#include "app/TextureCache.h"
#include "app/WorldDrawer.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// The point where a ray from the centre of a box at `angle` (radians, y up, 0 = right) leaves the box.
engine::Vec2 EdgePoint(engine::Vec2 centre, engine::Vec2 boxMin, engine::Vec2 boxMax, float angle) {
  float dx = std::cos(angle), dy = std::sin(angle);
  // t becomes the distance to the nearest side the ray heads for. In a box 4 wide and 2 high, seen
  // from its middle at 45 degrees, the right side is 2.83 away and the top 1.41, so the ray leaves
  // through the top. Near-zero components are skipped: cos(kPi / 2) is tiny but not 0, and from a
  // corner it would yield distance 0 and collapse the point.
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
  // y + h is the top edge measured from the bottom. With both heights at 1000, y = 100 and h = 50
  // give 850.
  return {x * sx, float(Display::kLogicalHeight) - (y + h) * sy, w * sx, h * sy};
}

void UiDrawer::Draw(const DrawList& list) {
  // Swept before any layout is fetched, so no block in use during this draw is erased.
  layouts_.Sweep(painter_.frame());
  for (const UiItem& item : list.ui()) DrawItem(item, list);
  for (const engine::Dropdown* d : list.openDropdowns()) DrawDropdownList(*d);
}

void UiDrawer::DrawDropdownList(const engine::Dropdown& d) {
  std::vector<engine::Rect> rows = DropdownOptionRects(d);
  int size = d.captionText ? d.captionText->fontSize : 24;
  engine::Color ink = d.captionText ? d.captionText->color : engine::Color::White();
  for (size_t i = 0; i < rows.size(); ++i) {
    PaintRect r = ToLogical(rows[i].x, rows[i].y, rows[i].width, rows[i].height);
    bool chosen = static_cast<int>(i) == d.value();
    painter_.FillRect(r, chosen ? engine::Color{0.30f, 0.36f, 0.50f, 0.97f} : engine::Color{0.16f, 0.18f, 0.23f, 0.97f});
    painter_.FrameRect(r, {0.6f, 0.65f, 0.75f, 1}, 1);
    PaintRect inner{r.x + 10, r.y, r.w - 20, r.h};
    runs_.assign(1, {d.options[i].text, ink, float(size), false, false});
    // The dropdown's address and the row number form the cache key, so each row keeps its own
    // layout.
    const TextBlock& block = layouts_.Layout(painter_, &d, i, runs_, inner, engine::TextAnchor::MiddleLeft, false);
    // The text does not wrap, so the clip is what cuts a long option off at the edge of its row.
    painter_.PushClip(r);
    for (const TextPiece& p : block.pieces) painter_.DrawText(p.text, {p.x, p.y}, p.size, p.color, p.style);
    painter_.PopClip();
  }
}

void UiDrawer::DrawItem(const UiItem& item, const DrawList& list) {
  // Pushed once for all the item's drawables; the cases below leave with break, never return, so
  // the matching pop is reached.
  if (item.clipped) painter_.PushClip(item.clip);
  // Drawables of all items lie in one array, and an item owns a consecutive stretch of it.
  const UiDrawable* d = list.drawables().data() + item.firstDrawable;
  for (const UiDrawable* end = d + item.drawableCount; d != end; ++d) {
    switch (d->kind) {
      case UiDrawable::Kind::kImage:
        DrawImage(static_cast<const engine::Image&>(*d->behaviour), item.rect, item.alpha);
        break;
      case UiDrawable::Kind::kText:
        DrawLabel(static_cast<const engine::Text&>(*d->behaviour), item.rect, item.alpha, item.textScale);
        break;
      case UiDrawable::Kind::kParticles:
        DrawParticles(static_cast<const engine::ParticleEmitter&>(*d->behaviour), item.rect, item.alpha);
        break;
      case UiDrawable::Kind::kFigure: {
        auto& figure = const_cast<engine::SkeletonGraphic&>(static_cast<const engine::SkeletonGraphic&>(*d->behaviour));
        engine::Color tint = figure.skeleton().color;
        tint.a *= item.alpha;
        // A figure with art is drawn as one still texture filling the item's rectangle; otherwise
        // a placeholder names the figure and its current animation.
        if (SpriteTexture* art = FigureArt(textures_, *item.object, figure.skeletonDataName)) {
          painter_.DrawTexture(art->texture, item.rect, 0, tint, nullptr, figure.skeleton().flipX, false);
          break;
        }
        DrawFigurePlaceholder(painter_, item.rect,
                              figure.skeletonDataName.empty() ? item.object->name() : figure.skeletonDataName,
                              figure.currentAnimationName(), tint.a, figure.skeleton().flipX);
        break;
      }
    }
  }
  if (item.clipped) painter_.PopClip();
}

void UiDrawer::DrawWorldImages(const DrawList& list) {
  const engine::Camera* camera = engine::Camera::main();
  const float perPixel = camera ? camera->UnitsPerPixel() : 0;
  // Without a camera, or with no usable scale, there is no size to draw at, and the divisions
  // below need a positive value.
  if (perPixel <= 0) return;
  for (const WorldImage& item : list.worldImages()) {
    const engine::Image& image = *item.image;
    const engine::Object& o = *image.gameObject();
    const SpriteTexture* art = textures_.Get(image.sprite);
    const float unitsW = art ? art->w / WorldDrawer::kPixelsPerUnit : WorldDrawer::kPlaceholderUnits;
    const float unitsH = art ? art->h / WorldDrawer::kPixelsPerUnit : WorldDrawer::kPlaceholderUnits;
    const engine::Vec3 scale = o.lossyScale();
    // Pixels become world units and then screen pixels: at 100 pixels per unit, 200 pixels at
    // scale 1.5 are 3 units, which at 0.01 units per pixel cover 300. The absolute value keeps a
    // negative scale from giving a negative size, which DrawImage would skip.
    const float w = unitsW * std::abs(scale.x) / perPixel, h = unitsH * std::abs(scale.y) / perPixel;
    const engine::Vec3 screen = camera->WorldToScreenPoint(o.position());
    const float cx = screen.x, cy = float(Display::kLogicalHeight) - screen.y;
    // Compares with the full size although the image reaches just half of it from its centre, so
    // one that touches the screen is not dropped.
    if (cx + w < 0 || cy + h < 0 || cx - w > Display::kLogicalWidth || cy - h > Display::kLogicalHeight) continue;
    DrawImage(image, {cx - w / 2, cy - h / 2, w, h}, 1);
  }
}

void UiDrawer::DrawImage(const engine::Image& image, const PaintRect& r, float alpha) {
  engine::Color tint = image.color;
  tint.a *= alpha;
  // Also guards the division by dst.h further down.
  if (tint.a <= 0.001f || r.w <= 0 || r.h <= 0) return;
  SpriteTexture* art = textures_.Get(image.sprite);
  // A name without an image gets a placeholder, while an empty name means a plain coloured
  // rectangle and carries on below.
  if (!art && !image.sprite.empty()) {
    // A partly filled image keeps its fill even without art, so a bar still shows its amount; the
    // frame marks its full extent.
    if (image.type == engine::Image::Type::Filled && image.fillAmount() < 1) {
      painter_.CountFallback(image.sprite);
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
    // Art of 200 x 100 has aspect 2. In a box of 300 x 100 (aspect 3) the height limits it: the
    // width becomes 200 and it is moved in by 50 to stay centred.
    if (dst.w / dst.h > aspect) {
      float w = dst.h * aspect;
      dst = {dst.x + (dst.w - w) / 2, dst.y, w, dst.h};
    } else {
      float h = dst.w / aspect;
      dst = {dst.x, dst.y + (dst.h - h) / 2, dst.w, h};
    }
  }
  // Comes before the test for missing art, so that plain colours can be filled too. A full image
  // falls through and is drawn whole by its type.
  if (image.type == engine::Image::Type::Filled && image.fillAmount() < 1) {
    DrawFilled(image, dst, tint, art);
    return;
  }
  if (!art) {
    painter_.FillRect(dst, tint);
    return;
  }
  if (image.type == engine::Image::Type::Sliced &&
      (image.border[0] > 0 || image.border[1] > 0 || image.border[2] > 0 || image.border[3] > 0)) {
    DrawSliced(image, dst, tint, *art);
    return;
  }
  if (image.type == engine::Image::Type::Tiled) {
    DrawTiled(dst, tint, *art);
    return;
  }
  // Sized copies have whole-pixel sizes and are drawn at whole-pixel positions, hence the
  // rounding. When no copy is given, the texture is stretched at draw time.
  int pw = static_cast<int>(std::lround(dst.w)), ph = static_cast<int>(std::lround(dst.h));
  if (const SpriteTexture::Copy* sized = textures_.Sized(*art, pw, ph, false, false))
    painter_.DrawCopy(sized->texture, sized->pixels, {std::round(dst.x), std::round(dst.y)}, tint);
  else
    painter_.DrawTexture(art->texture, dst, 0, tint);
}

// Nine parts: the corners at the border's size (scaled down together where the rectangle is smaller than
// two borders), the edges stretched along their side and the middle both ways.
void UiDrawer::DrawSliced(const engine::Image& image, const PaintRect& r, engine::Color tint, const SpriteTexture& art) {
  // The border is read as left, bottom, right, top. The second side of each pair gets at most what
  // the first leaves: for art 50 wide, borders of 30 and 30 become 30 and 20, so the source
  // columns never overlap.
  const float left = std::min(image.border[0], float(art.w)), right = std::min(image.border[2], float(art.w) - left);
  const float top = std::min(image.border[3], float(art.h)), bottom = std::min(image.border[1], float(art.h) - top);
  // Borders of 20 and 20 in a width of 30 shrink by 0.75 to 15 each. The middle column is then 0
  // wide and is skipped in the loop.
  const float shrinkX = left + right > r.w ? r.w / (left + right) : 1;
  const float shrinkY = top + bottom > r.h ? r.h / (top + bottom) : 1;
  // Four cuts along each axis bound three strips; source and target use the same indexes, so part
  // (row, col) of the art lands in the same part of the rectangle.
  const float srcX[4] = {0, left, float(art.w) - right, float(art.w)};
  const float srcY[4] = {0, top, float(art.h) - bottom, float(art.h)};
  const float dstX[4] = {r.x, r.x + left * shrinkX, r.x + r.w - right * shrinkX, r.x + r.w};
  const float dstY[4] = {r.y, r.y + top * shrinkY, r.y + r.h - bottom * shrinkY, r.y + r.h};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const PaintRect src{srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const PaintRect part{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      if (src.w <= 0 || src.h <= 0 || part.w <= 0 || part.h <= 0) continue;
      painter_.DrawTexture(art.texture, part, 0, tint, &src);
    }
}

// The sprite at its own size, repeated from the top left corner; the last row and column are cut to fit.
void UiDrawer::DrawTiled(const PaintRect& r, engine::Color tint, const SpriteTexture& art) {
  if (art.w <= 0 || art.h <= 0) return;
  constexpr int kMaxTiles = 4096;  // a tiny sprite over a huge rectangle draws stretched instead
  // The added 1 allows for a cut tile on each axis. A 2 x 2 sprite over 200 x 200 counts 101 * 101
  // = 10201, above the limit.
  if ((r.w / art.w + 1) * (r.h / art.h + 1) > kMaxTiles) {
    painter_.DrawTexture(art.texture, r, 0, tint);
    return;
  }
  // The small margin stops rounding errors in the running sum from adding a sliver of a tile at
  // the far edge.
  for (float y = r.y; y < r.y + r.h - 0.01f; y += art.h)
    for (float x = r.x; x < r.x + r.w - 0.01f; x += art.w) {
      // A width of 100 with 40-wide art gives tiles of 40, 40 and 20. Source and target are cut
      // alike, so the last one is not squeezed.
      const float w = std::min(float(art.w), r.x + r.w - x), h = std::min(float(art.h), r.y + r.h - y);
      const PaintRect src{0, 0, w, h};
      painter_.DrawTexture(art.texture, {x, y, w, h}, 0, tint, &src);
    }
}

void UiDrawer::DrawParticles(const engine::ParticleEmitter& emitter, const PaintRect& r, float alpha) {
  SpriteTexture* art = textures_.Get(emitter.sprite);
  if (!art && !emitter.sprite.empty()) painter_.CountFallback(emitter.sprite);
  for (const engine::ParticleEmitter::Particle& p : emitter.particles()) {
    engine::Color c = p.color;
    // The emitter's value replaces the alpha held in p.color.
    c.a = emitter.AlphaOf(p) * alpha;
    if (c.a <= 0.001f) continue;
    // The position is a fraction of the rectangle, but the size is used as it is: (0.5, 1) centres
    // the particle on the middle of the top edge, whatever the rectangle's size.
    const float size = emitter.SizeOf(p);
    // The particle's place in the rectangle (y up) in the logical space (y down).
    const PaintRect at{r.x + p.position.x * r.w - size / 2, r.y + (1 - p.position.y) * r.h - size / 2, size, size};
    if (art) painter_.DrawTexture(art->texture, at, p.rotation, c);
    else painter_.FillRect(at, c);
  }
}

void UiDrawer::DrawFilled(const engine::Image& image, const PaintRect& r, engine::Color tint, const SpriteTexture* art) {
  using M = engine::Image::FillMethod;
  float f = image.fillAmount();
  if (f <= 0) return;
  if (image.fillMethod == M::Horizontal || image.fillMethod == M::Vertical) {
    bool horizontal = image.fillMethod == M::Horizontal;
    bool fromFar = image.fillOrigin == 1;  // from the right, or from the top
    // The target and the source lose the same share on the same side, so the picture is uncovered
    // and not squashed. At 0.25 from the right, a bar 100 wide draws its last 25, taken from x =
    // 150 to 200 of art 200 wide.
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
  // With y negated, mn is the lower left corner and mx the upper right.
  engine::Vec2 centre;
  float start = 0, sweep = 0;
  bool cw = image.fillClockwise;
  if (image.fillMethod == M::Radial90) {
    // Origin 1 turns about the lower right corner, any other about the lower left. Clockwise
    // starts at the far end of the same quarter, so both directions cover the same area when full.
    centre = image.fillOrigin == 1 ? engine::Vec2{mx.x, mn.y} : mn;
    start = image.fillOrigin == 1 ? (cw ? kPi : kPi / 2) : (cw ? kPi / 2 : 0);
    sweep = kPi / 2;
  } else if (image.fillMethod == M::Radial180) {
    bool top = image.fillOrigin == 1;
    centre = {(mn.x + mx.x) / 2, top ? mx.y : mn.y};
    // From the top edge both directions sweep the lower half plane, from 0 down to -kPi or from
    // kPi up to 2 * kPi; from the bottom edge they sweep the upper one.
    start = top ? (cw ? 0 : kPi) : (cw ? kPi : 0);
    sweep = kPi;
  } else {
    centre = {(mn.x + mx.x) / 2, (mn.y + mx.y) / 2};
    start = image.fillOrigin == 1 ? -kPi / 2 : kPi / 2;  // bottom or top
    sweep = 2 * kPi;
  }
  float dir = cw ? -1.0f : 1.0f;
  float total = sweep * f;
  std::vector<engine::Vec2>& points = points_;
  points.assign(1, centre);
  // Steps of at most kPi / 16, and at least two of them. A half-full circle spans kPi, which makes
  // 16 steps: 17 points on the rim after the centre.
  int steps = std::max(2, static_cast<int>(std::ceil(total / (kPi / 16))));
  for (int i = 0; i <= steps; ++i) points.push_back(EdgePoint(centre, mn, mx, start + dir * total * float(i) / float(steps)));
  std::vector<engine::Vec2>& uvs = uvs_;
  uvs.clear();
  for (engine::Vec2& p : points) {
    // Worked out while p is still in the y-up frame, so it has to come before the sign change. The
    // upper left corner maps to (0, 0), the texture's first row.
    uvs.push_back({(p.x - mn.x) / r.w, 1 - (p.y - mn.y) / r.h});
    p.y = -p.y;
  }
  if (art) painter_.DrawTexturedPolygon(art->texture, points, uvs, tint);
  else painter_.FillPolygon(points, tint);
}

void UiDrawer::DrawLabel(const engine::Text& text, const PaintRect& r, float alpha, float scale) {
  const TextBlock& block = layouts_.Layout(painter_, text, r, scale);
  // At least one pixel when switched on, so that a width of 1 at scale 0.3 does not round to
  // nothing.
  int outline = text.outline ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * scale))) : 0;
  engine::Color outlineColor = text.outlineColor;
  for (const TextPiece& p : block.pieces) {
    engine::Color c = p.color;
    // Alpha is applied to a copy while drawing, so a fading label keeps its cached layout.
    c.a *= alpha;
    painter_.DrawText(p.text, {p.x, p.y}, p.size, c, p.style, outline, outlineColor);
  }
  engine::InputField* field = engine::UI::focused();
  // Doubling the time gives half a second shown and half a second hidden. Unscaled time keeps the
  // caret blinking when the game's time is slowed or stopped.
  if (field && field->textComponent == &text && static_cast<int64_t>(engine::Time::unscaledTime() * 2) % 2 == 0) {
    // The caret blinks after the last character.
    float h = painter_.Metrics(std::max(1, static_cast<int>(std::lround(text.fontSize * scale)))).lineSkip;
    // An empty field has no piece to follow, so its caret stands at the top left of the box.
    engine::Vec2 at{r.x, r.y};
    if (!block.pieces.empty()) at = {block.pieces.back().x + block.pieces.back().w, block.pieces.back().y};
    painter_.FillRect({at.x + 1, at.y, 2, h}, {text.color.r, text.color.g, text.color.b, alpha});
  }
}

}  // namespace app
