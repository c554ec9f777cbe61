// A scroll view: a content rectangle moved inside a viewport. Normalised positions run from 0 to 1:
// vertically 1 shows the content's top, horizontally 0 shows its left edge.
#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Vector.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kScrollRectKind;
  using KindOwner = ScrollRect;
  ScrollRect() { AddKind(kKind); }

  RectTransform* content = nullptr;
  /// The visible window; nullptr uses the scroll view's own rectangle.
  RectTransform* viewport = nullptr;
  bool horizontal = true;
  bool vertical = true;
  Event<Vec2> onValueChanged;

  Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float value);
  /// Moves the content by a drag or wheel delta in canvas units, kept inside its range.
  void Scroll(Vec2 delta);
  void StopMovement() {}
  /// Brings the content back inside its range along the scrolled axes: a list whose content was placed
  /// or resized past its ends shows its start (or its end). Layout runs it before every draw and hit test.
  void KeepInRange();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 private:
  RectTransform* View() const;
  // The content's overhang beyond the view along an axis, and how far it is scrolled.
  float Range(int axis) const;
  float Offset(int axis) const;
  void SetOffset(int axis, float offset);
};

}  // namespace engine
