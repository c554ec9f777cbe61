#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Offsets are measured in the view's space, assuming the content is a child of the view:
// vertically how far the content's top is above the view's top, horizontally how far its left
// edge is left of the view's left edge.
RectTransform* ScrollRect::View() const {
  return viewport ? viewport : (gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr);
}

float ScrollRect::Range(int axis) const {
  RectTransform* view = View();
  if (!content || !view) return 0;
  float c = axis == 0 ? content->size().x : content->size().y;
  float v = axis == 0 ? view->size().x : view->size().y;
  return std::max(0.0f, c - v);
}

float ScrollRect::Offset(int axis) const {
  RectTransform* view = View();
  if (!content || !view || !content->gameObject()) return 0;
  Rect cr = content->rect(), vr = view->rect();
  Vec3 lp = content->gameObject()->localPosition;
  if (axis == 0) return vr.x - (lp.x + cr.x);
  return (lp.y + cr.y + cr.height) - (vr.y + vr.height);
}

void ScrollRect::SetOffset(int axis, float offset) {
  if (!content || !content->gameObject()) return;
  float range = Range(axis);
  offset = std::clamp(offset, 0.0f, range);
  float delta = offset - Offset(axis);
  if (delta == 0) return;
  Vec3& lp = content->gameObject()->localPosition;
  if (axis == 0) lp.x -= delta;
  else lp.y += delta;
  onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
  float range = Range(0);
  return range <= 0 ? 0.0f : std::clamp(Offset(0) / range, 0.0f, 1.0f);
}

float ScrollRect::verticalNormalizedPosition() const {
  float range = Range(1);
  return range <= 0 ? 1.0f : std::clamp(1.0f - Offset(1) / range, 0.0f, 1.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float value) { SetOffset(0, std::clamp(value, 0.0f, 1.0f) * Range(0)); }

void ScrollRect::setVerticalNormalizedPosition(float value) {
  SetOffset(1, (1.0f - std::clamp(value, 0.0f, 1.0f)) * Range(1));
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setHorizontalNormalizedPosition(p.x);
  setVerticalNormalizedPosition(p.y);
}

void ScrollRect::Scroll(Vec2 delta) {
  // Dragging the content right shows more of its left part; dragging it up shows more of its bottom.
  if (horizontal) SetOffset(0, Offset(0) - delta.x);
  if (vertical) SetOffset(1, Offset(1) + delta.y);
}

void ScrollRect::KeepInRange() {
  if (horizontal) SetOffset(0, Offset(0));
  if (vertical) SetOffset(1, Offset(1));
}

bool ScrollRect::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "content") return prop::ReadRef(value, content);
  if (name == "viewport") return prop::ReadRef(value, viewport);
  if (name == "horizontal") return prop::Read(value, horizontal);
  if (name == "vertical") return prop::Read(value, vertical);
  return false;
}

}  // namespace engine
