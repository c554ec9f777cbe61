/*
 * Paints the world back to front: the main camera is fetched once per call, its background fills
 * the screen, and the list's items are painted in the order they come, so a later item covers an
 * earlier one. Every item follows the same path from world to screen: sizes are divided by the
 * camera's units per pixel, positions go through the camera, and y is turned over because the
 * painter counts downwards. Sprites, figures and trails then part ways; a figure also looks up its
 * art and is shifted or faded by a pose computed from its current animation.
 */
#include "app/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/Display.h"
#include "app/DrawList.h"
#include "app/TextureCache.h"
#include "engine/AnimationState.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"

namespace app {

int WorldDrawer::SortingLayerIndex(const std::string& name) {
  static const std::array<const char*, 6> kLayers = {"Background", "Back", "Default", "Unit", "Effect", "Front"};
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (name == kLayers[i]) return static_cast<int>(i);
  // The index of "Default" in kLayers, written as a number; it must be changed when a layer is
  // inserted before that one.
  return 2;
}

bool WorldDrawer::Draw(const DrawList& list) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Color bg = camera->backgroundColor;
  // Alpha is forced to 1, whatever the camera's colour carries, so the fill is opaque.
  painter_.FillRect({0, 0, float(Display::kLogicalWidth), float(Display::kLogicalHeight)}, {bg.r, bg.g, bg.b, 1});
  for (const WorldItem& item : list.world()) DrawItem(*camera, item);
  return true;
}

// The figure is tested first, then the trail; an item with neither must have a sprite, because it
// is dereferenced without a test.
void WorldDrawer::DrawItem(const engine::Camera& camera, const WorldItem& item) {
  if (item.figure) {
    DrawFigure(camera, *item.figure);
    return;
  }
  if (item.trail) {
    DrawTrail(camera, *item.trail);
    return;
  }
  const engine::SpriteRenderer& s = *item.sprite;
  const engine::Object& o = *s.gameObject();
  SpriteTexture* art = textures_.Get(s.sprite);
  engine::Vec3 scale = o.lossyScale();
  // A sprite 50 pixels wide is 0.5 units; at scale 2 and 0.01 units per pixel it comes out 100
  // logical pixels wide.
  float unitsW = art ? art->w / kPixelsPerUnit : kPlaceholderUnits;
  float unitsH = art ? art->h / kPixelsPerUnit : kPlaceholderUnits;
  float perPixel = camera.UnitsPerPixel();
  if (perPixel <= 0) return;
  float w = unitsW * std::abs(scale.x) / perPixel, h = unitsH * std::abs(scale.y) / perPixel;
  engine::Vec3 screen = camera.WorldToScreenPoint(o.position());
  float cx = screen.x, cy = float(Display::kLogicalHeight) - screen.y;
  PaintRect dst{cx - w / 2, cy - h / 2, w, h};
  // Cull what lies wholly off the screen (with room for a turned sprite's corners).
  float reach = std::max(w, h);
  // The reach is the whole longer side, measured from the centre. A 100 by 100 sprite turned by 45
  // degrees extends about 71 pixels from its centre, so its corners stay within it.
  if (cx + reach < 0 || cy + reach < 0 || cx - reach > Display::kLogicalWidth || cy - reach > Display::kLogicalHeight)
    return;
  if (!art) {
    painter_.DrawPlaceholder(dst, s.sprite.empty() ? o.name() : s.sprite, {}, s.color.a);
    return;
  }
  // A mirrored scale and a set flip cancel out: flipX with scale.x of -1 draws the sprite
  // unflipped. The sizes above use the absolute scale, so the sign matters only here.
  bool flipX = s.flipX != (scale.x < 0), flipY = s.flipY != (scale.y < 0);
  // Turning the y axis over reverses the sense of a rotation, hence the minus.
  float angle = -o.worldRotationZ();
  // Unturned sprites use a copy made for their size in whole pixels, placed on whole pixels. When
  // there is no such copy, control falls through to the stretched draw below, which also serves
  // every turned sprite.
  if (angle == 0) {
    int pw = static_cast<int>(std::lround(w)), ph = static_cast<int>(std::lround(h));
    if (const SpriteTexture::Copy* sized = textures_.Sized(*art, pw, ph, flipX, flipY)) {
      painter_.DrawCopy(sized->texture, sized->pixels, {std::round(dst.x), std::round(dst.y)}, s.color);
      return;
    }
  }
  painter_.DrawTexture(art->texture, dst, angle, s.color, nullptr, flipX, flipY);
}

void WorldDrawer::DrawFigure(const engine::Camera& camera, engine::SkeletonAnimation& figure) {
  const engine::Object& o = *figure.gameObject();
  float perPixel = camera.UnitsPerPixel();
  if (perPixel <= 0) return;
  engine::Vec3 scale = o.lossyScale();
  const engine::SkeletonData* data = figure.skeleton().data();
  engine::Vec2 units = data && data->size.x > 0 && data->size.y > 0 ? data->size : kFigureUnits;
  float w = units.x * std::abs(scale.x) / perPixel, h = units.y * std::abs(scale.y) / perPixel;
  engine::Vec3 screen = camera.WorldToScreenPoint(o.position());
  // The figure stands on its object's position.
  PaintRect dst{screen.x - w / 2, float(Display::kLogicalHeight) - screen.y - h, w, h};
  if (dst.x + w < 0 || dst.y + h < 0 || dst.x > Display::kLogicalWidth || dst.y > Display::kLogicalHeight) return;
  const std::string& name = figure.skeletonDataName.empty() ? o.name() : figure.skeletonDataName;
  const bool facingLeft = figure.skeleton().flipX != (scale.x < 0);
  engine::Color tint = figure.skeleton().color;
  SpriteTexture* art = FigureArt(textures_, o, name);
  if (!art) {
    DrawFigurePlaceholder(painter_, dst, name, figure.currentAnimationName(), tint.a, facingLeft);
    return;
  }
  FigurePose pose;
  // Only track 0 poses the figure. Without a track or an animation the default pose leaves it in
  // place and opaque.
  if (engine::TrackEntryPtr track = figure.state().GetCurrent(0); track && track->animation)
    pose = PoseFor(track->animationName(), track->animationTime(), track->duration());
  // The pose is in fractions of the drawn size: a figure 80 pixels wide at the peak of its lunge
  // (0.25) moves 20 pixels, to the left when it faces left. Up is subtracted because screen y
  // grows downwards.
  dst.x += (facingLeft ? -pose.forward : pose.forward) * w;
  dst.y -= pose.up * h;
  tint.a *= pose.alpha;
  painter_.DrawTexture(art->texture, dst, 0, tint, nullptr, facingLeft, false);
}

// The strip runs from the object back through its places, one quad per stretch, each as wide and as
// faded as the newer end of it.
void WorldDrawer::DrawTrail(const engine::Camera& camera, const engine::TrailRenderer& trail) {
  const std::vector<engine::TrailRenderer::Point>& points = trail.points();
  float perPixel = camera.UnitsPerPixel();
  if (points.empty() || perPixel <= 0) return;
  auto toScreen = [&](engine::Vec3 world) {
    engine::Vec3 s = camera.WorldToScreenPoint(world);
    return engine::Vec2{s.x, float(Display::kLogicalHeight) - s.y};
  };
  engine::Vec2 newer = toScreen(trail.gameObject()->position());
  float newerAge = 0;
  std::vector<engine::Vec2> quad(4);
  // Walks from the back of the list to the front, taking the last point as the newest; the first
  // stretch joins it to the object's present position at age 0.
  for (size_t i = points.size(); i-- > 0;) {
    engine::Vec2 older = toScreen(points[i].position);
    float olderAge = trail.Age(points[i]);
    engine::Vec2 along = older - newer;
    float length = along.Length();
    // The lower bound also keeps the divisions below away from a zero length when two places
    // coincide.
    if (length >= 0.5f) {
      engine::Vec2 across{-along.y / length, along.x / length};
      // Half the width goes to each side of the line: 0.2 units at 0.01 units per pixel gives 10
      // pixels each way.
      engine::Vec2 near = across * (trail.WidthAt(newerAge) / perPixel / 2);
      engine::Vec2 far = across * (trail.WidthAt(olderAge) / perPixel / 2);
      // The corners go round the outline, down one side and back up the other; another order would
      // make the edges cross.
      quad = {newer + near, older + far, older - far, newer - near};
      engine::Color c = trail.ColorAt(newerAge);
      if (c.a > 0) painter_.FillPolygon(quad, c);
    }
    newer = older;
    newerAge = olderAge;
  }
}

SpriteTexture* FigureArt(TextureCache& textures, const engine::Object& o, const std::string& skeletonName) {
  if (SpriteTexture* own = textures.Get(o.name())) return own;
  const std::string suffix = "_SkeletonData";
  // "Orc_SkeletonData" yields "Orc". A name without the suffix, or one that is nothing but the
  // suffix, is not looked up and gives nullptr.
  const bool named = skeletonName.size() > suffix.size() &&
                     skeletonName.compare(skeletonName.size() - suffix.size(), suffix.size(), suffix) == 0;
  return named ? textures.Get(skeletonName.substr(0, skeletonName.size() - suffix.size())) : nullptr;
}

FigurePose PoseFor(const std::string& animation, float time, float duration) {
  constexpr float kPi = 3.14159265f;
  constexpr float kBob = 0.06f, kLunge = 0.25f;
  // A duration of zero or less counts as phase 0, which avoids the division and leaves a dying
  // figure opaque.
  const float phase = duration > 0 ? std::clamp(time / duration, 0.0f, 1.0f) : 0.0f;
  FigurePose pose;
  // Names must match exactly; others keep the default pose. Walking bobs twice per cycle, with
  // peaks of 0.06 at phases 0.25 and 0.75; an attack peaks at 0.25 halfway and returns to 0; dying
  // at phase 0.25 has alpha 0.75.
  if (animation == "Walk" || animation == "Move") pose.up = kBob * std::abs(std::sin(phase * 2 * kPi));
  else if (animation == "Attack" || animation == "Skill") pose.forward = kLunge * std::sin(phase * kPi);
  else if (animation == "Die") pose.alpha = 1 - phase;
  return pose;
}

void DrawFigurePlaceholder(Painter& painter, const PaintRect& r, const std::string& name, const std::string& animation,
                           float alpha, bool facingLeft) {
  painter.DrawPlaceholder(r, name, animation.empty() ? "-" : animation, alpha);
  // A small mark on the side the figure faces.
  float s = std::min(r.w, r.h) / 6;
  // For a 60 by 120 rectangle the mark is 10 pixels square, 10 below the top and 10 in from the
  // left or right edge.
  float y = r.y + s;
  float x = facingLeft ? r.x + s : r.x + r.w - 2 * s;
  painter.FillRect({x, y, s, s}, {1, 1, 1, alpha});
}

}  // namespace app
