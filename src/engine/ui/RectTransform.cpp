/*
 * Works out the size and place of a UI rectangle from its anchors, pivot and sizeDelta. The full
 * size is not stored: size() asks the parent's size() in turn, up to a root canvas or an object
 * whose parent has no rect, so a change higher up shows in the next read. The position lives in
 * the object's localPosition; anchoredPosition subtracts the anchor reference point from it and
 * setAnchoredPosition adds it back. LocalToScreen climbs the parents to turn local points into
 * pixels, and ScreenRect builds on it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

RectTransform* ParentRect(const Object* o) {
  return o && o->parent() ? o->parent()->GetComponent<RectTransform>() : nullptr;
}

// Where the anchors put this object's pivot, in the parent's local space.
Vec2 AnchorReference(const RectTransform& r) {
  // A parent of 200 by 100 with a centred pivot has its bottom-left corner at (-100, -50). Anchors
  // (0, 0) and (1, 0) with a centred pivot give t = (0.5, 0), so the reference is (0, -50).
  RectTransform* parent = ParentRect(r.gameObject());
  if (!parent) return {};
  Vec2 ps = parent->size();
  Vec2 min{-parent->pivot.x * ps.x, -parent->pivot.y * ps.y};
  Vec2 t = Lerp(r.anchorMin, r.anchorMax, r.pivot);
  return {min.x + ps.x * t.x, min.y + ps.y * t.y};
}

Vec2 Rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(rad), s = std::sin(rad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

RectTransform* RectTransform::Of(Object* object) {
  if (!object) return nullptr;
  if (auto* r = object->GetComponent<RectTransform>()) return r;
  return object->AddComponent<RectTransform>();
}

Vec2 RectTransform::parentSize() const {
  RectTransform* parent = ParentRect(gameObject());
  return parent ? parent->size() : Vec2{};
}

Vec2 RectTransform::size() const {
  // A root canvas supplies its own size, so anchors and sizeDelta don't count there and SetSize
  // does not change what this returns.
  if (gameObject())
    if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) return canvas->size();
  Vec2 ps = parentSize();
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Solves size() for sizeDelta: under a parent 200 wide with anchors at 0 and 1, a width of 150
// stores -50.
void RectTransform::SetSize(Vec2 value) {
  Vec2 ps = parentSize();
  sizeDelta = {value.x - ps.x * (anchorMax.x - anchorMin.x), value.y - ps.y * (anchorMax.y - anchorMin.y)};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float value) {
  Vec2 s = size();
  if (horizontal) s.x = value;
  else s.y = value;
  SetSize(s);
}

Vec2 RectTransform::anchoredPosition() const {
  if (!gameObject()) return {};
  Vec2 ref = AnchorReference(*this);
  return gameObject()->localPosition.xy() - ref;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  if (!gameObject()) return;
  Vec2 p = AnchorReference(*this) + position;
  gameObject()->localPosition.x = p.x;
  gameObject()->localPosition.y = p.y;
}

void RectTransform::Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 sizeValue) {
  // Anchors and pivot must be set before setAnchoredPosition, which measures from them.
  anchorMin = anchorMax = anchor;
  pivot = pivotPoint;
  sizeDelta = sizeValue;
  setAnchoredPosition(position);
}

void RectTransform::Stretch(Vec2 minInset, Vec2 maxInset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-(minInset.x + maxInset.x), -(minInset.y + maxInset.y)};
  // The pivot sits between the two insets by its own share. With insets 10 left and 30 right, a
  // centred pivot and a centred parent 200 wide, the width is 160 and x is -10, so the rectangle
  // spans -90 to 70.
  setAnchoredPosition({minInset.x * (1 - pivot.x) - maxInset.x * pivot.x, minInset.y * (1 - pivot.y) - maxInset.y * pivot.y});
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  // Climbs to the top without stopping at the first hit, so the outermost canvas wins over nested
  // ones.
  for (const Object* o = gameObject(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  Vec2 p = local;
  for (const Object* o = gameObject(); o; o = o->parent()) {
    if (auto* canvas = o->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
      RectTransform* r = o->GetComponent<RectTransform>();
      Vec2 s = canvas->size();
      Vec2 pv = r ? r->pivot : Vec2{0.5f, 0.5f};
      float k = canvas->scaleFactor();
      // Shifts the origin from the canvas's pivot to its bottom-left corner, then scales to
      // pixels. The root canvas's own localPosition, rotation and scale take no part.
      return {(p.x + pv.x * s.x) * k, (p.y + pv.y * s.y) * k};
    }
    // Scale, then rotation about the pivot, then position: this order carries the point from the
    // object's space into its parent's.
    Vec2 scaled{p.x * o->localScale.x, p.y * o->localScale.y};
    p = Rotate(scaled, o->localEulerAngles.z) + o->localPosition.xy();
  }
  return p;
}

Rect RectTransform::ScreenRect() const {
  Rect r = rect();
  // Rotation can make any corner the outermost one, so all four are compared.
  Vec2 corners[4] = {LocalToScreen({r.x, r.y}), LocalToScreen({r.x + r.width, r.y}),
                     LocalToScreen({r.x, r.y + r.height}), LocalToScreen({r.x + r.width, r.y + r.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool RectTransform::SetProperty(const std::string& name, const nlohmann::json& value) {
  bool ok = false;
  if (name == "anchorMin") ok = prop::Read(value, anchorMin);
  else if (name == "anchorMax") ok = prop::Read(value, anchorMax);
  else if (name == "pivot") ok = prop::Read(value, pivot);
  else if (name == "sizeDelta") ok = prop::Read(value, sizeDelta);
  else if (name == "anchoredPosition") {
    Vec2 p;
    ok = prop::Read(value, p);
    // Kept after this call, so that a pivot or anchor read later places the object again. A failed
    // read leaves the earlier value in force.
    if (ok) templateAnchored_ = p;
  } else {
    return false;
  }
  // Properties come in any order; the anchored position is measured with the final anchors and pivot.
  if (ok && templateAnchored_) setAnchoredPosition(*templateAnchored_);
  return ok;
}

}  // namespace engine
