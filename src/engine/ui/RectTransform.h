// The rectangle of a UI object: anchors in its parent's rectangle, a pivot and a size. The object's
// localPosition places the pivot relative to the parent's pivot; anchoredPosition reads and writes the
// same position measured from the anchors. Under a screen-space canvas, screen points are pixels with
// the origin at the bottom left.
#pragma once

#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool operator==(const Rect&) const = default;
};

class Canvas;

class RectTransform : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kRectTransformKind;
  using KindOwner = RectTransform;
  RectTransform() { AddKind(kKind); }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  /// The size beyond what the anchors span: the whole size when both anchors meet.
  Vec2 sizeDelta{100, 100};

  /// The rect transform on an object, added when it has none.
  static RectTransform* Of(Object* object);

  Vec2 size() const;
  /// Changes sizeDelta so that the size becomes the given one.
  void SetSize(Vec2 size);
  void SetSizeWithCurrentAnchors(bool horizontal, float value);
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);
  /// Anchors, pivot and size in one call; both anchors at one point.
  void Place(Vec2 anchor, Vec2 pivotPoint, Vec2 position, Vec2 sizeValue);
  /// Anchors spanning the parent, inset by the given margins (left, bottom) and (right, top).
  void Stretch(Vec2 minInset = {}, Vec2 maxInset = {});

  /// The rectangle in local coordinates, relative to the pivot.
  Rect rect() const;
  /// The size of the parent's rectangle (the canvas for a canvas's children, 0 without a rect parent).
  Vec2 parentSize() const;
  /// A point in this object's local space, in screen pixels.
  Vec2 LocalToScreen(Vec2 local) const;
  /// The axis-aligned bounds of the rectangle on the screen.
  Rect ScreenRect() const;
  /// The root canvas above (or on) this object, if any.
  Canvas* rootCanvas() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 private:
  std::optional<Vec2> templateAnchored_;
};

}  // namespace engine
