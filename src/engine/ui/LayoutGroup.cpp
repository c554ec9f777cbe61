/*
 * Arranges child rectangles in rows, columns or grids, and fits an object to its content. Items
 * gathers the children that take part with their sizes; each SetLayout turns those into offsets
 * from the top-left corner, and PlaceChild converts the offsets into local positions. The
 * preferredSize methods measure the same items without moving them, and ContentSizeFitter applies
 * that measurement to the rectangle on its own object.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool LayoutElement::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "ignoreLayout") return prop::Read(value, ignoreLayout);
  if (name == "preferredWidth") return prop::Read(value, preferredWidth);
  if (name == "preferredHeight") return prop::Read(value, preferredHeight);
  return false;
}

// Children that are inactive, destroyed, without a RectTransform or marked ignoreLayout are left
// out, so they take up neither space nor a gap. The order of the children is the order of the
// layout.
std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
  std::vector<Item> items;
  if (!gameObject()) return items;
  for (const auto& child : gameObject()->children()) {
    if (!child->activeSelf() || child->destroyed()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    Vec2 size = rect->size();
    if (auto* e = child->GetComponent<LayoutElement>()) {
      if (e->ignoreLayout) continue;
      // A negative preferred size means none is given and the rectangle's own size stands; 0 is a
      // real size.
      if (e->preferredWidth >= 0) size.x = e->preferredWidth;
      if (e->preferredHeight >= 0) size.y = e->preferredHeight;
    }
    items.push_back({rect, size});
  }
  return items;
}

// Takes x rightward and y downward from the group's top-left corner, while local positions grow
// upward, hence the flip. The pivot terms move from the child's corner to its pivot. In a rect at
// (-100, -50) sized 200x100, a 40x20 child with a centred pivot at offset (10, 5) lands at (-70,
// 35).
void LayoutGroup::PlaceChild(RectTransform* child, float x, float y, Vec2 size, bool setSize) const {
  auto* self = gameObject()->GetComponent<RectTransform>();
  Rect r = self ? self->rect() : Rect{};
  if (setSize) {
    // A sized child is anchored at the top-left corner, as layout groups do.
    child->anchorMin = child->anchorMax = {0, 1};
    child->sizeDelta = size;
  }
  Vec3& lp = child->gameObject()->localPosition;
  lp.x = r.x + x + child->pivot.x * size.x;
  lp.y = r.y + r.height - y - (1 - child->pivot.y) * size.y;
}

// The alignment value is read as a cell of a 3x3 table, column by remainder and row by quotient: 5
// gives 1 across and 0.5 down.
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(childAlignment) % 3) * 0.5f; }
float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(childAlignment) / 3) * 0.5f; }

bool LayoutGroup::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "childAlignment") return prop::Read(value, childAlignment);
  if (name == "padding") {
    std::vector<float> p;
    // Anything but four numbers is refused and leaves the padding as it was.
    if (!prop::Read(value, p) || p.size() != 4) return false;
    padding = {p[0], p[1], p[2], p[3]};
    return true;
  }
  return false;
}

// One routine serves both directions: "main" is the axis along which children follow each other,
// "cross" the other one.
void HorizontalOrVerticalLayoutGroup::SetLayout() {
  auto* self = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!self) return;
  std::vector<Item> items = Items();
  Vec2 size = self->size();
  float availW = size.x - padding.left - padding.right, availH = size.y - padding.top - padding.bottom;
  float n = static_cast<float>(items.size());
  float gaps = items.empty() ? 0 : spacing * (n - 1);
  bool controlMain = horizontal_ ? childControlWidth : childControlHeight;
  bool controlCross = horizontal_ ? childControlHeight : childControlWidth;
  float mainAvail = horizontal_ ? availW : availH, crossAvail = horizontal_ ? availH : availW;
  if (controlMain && !items.empty()) {
    // Equal shares of what the gaps leave: 320 wide with three children and spacing 10 gives (320
    // - 20) / 3 = 100 each. The floor of 0 applies when the gaps alone exceed the space.
    float each = std::max(0.0f, (mainAvail - gaps) / n);
    for (auto& it : items) (horizontal_ ? it.size.x : it.size.y) = each;
  }
  if (controlCross)
    for (auto& it : items) (horizontal_ ? it.size.y : it.size.x) = crossAvail;
  float total = gaps;
  for (auto& it : items) total += horizontal_ ? it.size.x : it.size.y;
  float mainAlign = horizontal_ ? AlignX() : AlignY(), crossAlign = horizontal_ ? AlignY() : AlignX();
  // Spare room is placed by the alignment. If the children overflow, this is negative and a
  // centred group sticks out equally at both ends.
  float cursor = (mainAvail - total) * mainAlign;
  for (auto& it : items) {
    float mainSize = horizontal_ ? it.size.x : it.size.y, crossSize = horizontal_ ? it.size.y : it.size.x;
    float cross = (crossAvail - crossSize) * crossAlign;
    float x = padding.left + (horizontal_ ? cursor : cross), y = padding.top + (horizontal_ ? cross : cursor);
    // Controlling either axis writes both sizes, so the uncontrolled one gets the size measured by
    // Items. With neither controlled, the child is only moved.
    PlaceChild(it.rect, x, y, it.size, controlMain || controlCross);
    cursor += mainSize + spacing;
  }
}

// Adds up sizes along the main axis and takes the largest across it: three 50-wide children with
// spacing 10 need 170 plus padding. Child control is not considered.
Vec2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
  std::vector<Item> items = Items();
  float main = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1), cross = 0;
  for (auto& it : items) {
    main += horizontal_ ? it.size.x : it.size.y;
    cross = std::max(cross, horizontal_ ? it.size.y : it.size.x);
  }
  float w = horizontal_ ? main : cross, h = horizontal_ ? cross : main;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

bool HorizontalOrVerticalLayoutGroup::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "spacing") return prop::Read(value, spacing);
  if (name == "childControlWidth") return prop::Read(value, childControlWidth);
  if (name == "childControlHeight") return prop::Read(value, childControlHeight);
  return LayoutGroup::SetProperty(name, value);
}

// Divisions round up so that a partly filled line counts: 7 items in 3 fixed columns need (7 + 2)
// / 3 = 3 rows. Fewer items than the constraint shrink the grid to the items there are.
void GridLayoutGroup::Cells(int count, int& columns, int& rows) const {
  columns = rows = 0;
  if (count <= 0) return;
  int k = std::max(1, constraintCount);
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::min(k, count);
    rows = (count + k - 1) / k;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::min(k, count);
    columns = (count + k - 1) / k;
  } else {
    auto* self = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    float availW = (self ? self->size().x : 0) - padding.left - padding.right;
    // n cells have only n - 1 gaps, so one spacing is added before dividing: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps float rounding from losing
    // a column that just fits.
    int fit = cellSize.x + spacing.x > 0 ? static_cast<int>(std::floor((availW + spacing.x + 0.001f) / (cellSize.x + spacing.x))) : 1;
    // At least one column even when none fits, which also keeps the division below from dividing
    // by zero.
    columns = std::clamp(fit, 1, count);
    rows = (count + columns - 1) / columns;
  }
}

void GridLayoutGroup::SetLayout() {
  auto* self = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
  if (!self) return;
  std::vector<Item> items = Items();
  int columns = 0, rows = 0;
  Cells(static_cast<int>(items.size()), columns, rows);
  Vec2 size = self->size();
  float availW = size.x - padding.left - padding.right, availH = size.y - padding.top - padding.bottom;
  float blockW = static_cast<float>(columns) * cellSize.x + static_cast<float>(std::max(0, columns - 1)) * spacing.x;
  float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
  float x0 = padding.left + (availW - blockW) * AlignX(), y0 = padding.top + (availH - blockH) * AlignY();
  for (size_t i = 0; i < items.size(); ++i) {
    int idx = static_cast<int>(i);
    // With 3 columns and 2 rows, item 4 lands in column 1, row 1 when filling by rows, and in
    // column 2, row 0 when filling by columns. Without items both counts are 0, but the loop never
    // gets here.
    int col = startAxis == Axis::Horizontal ? idx % columns : idx / rows;
    int row = startAxis == Axis::Horizontal ? idx / columns : idx % rows;
    // Each child takes the cell size; its own and its preferred size play no part in a grid.
    PlaceChild(items[i].rect, x0 + static_cast<float>(col) * (cellSize.x + spacing.x),
               y0 + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize, true);
  }
}

Vec2 GridLayoutGroup::preferredSize() const {
  int columns = 0, rows = 0;
  // Without a fixed count the columns follow the current width, so the preferred height depends on
  // it too.
  Cells(static_cast<int>(Items().size()), columns, rows);
  float w = static_cast<float>(columns) * cellSize.x + static_cast<float>(std::max(0, columns - 1)) * spacing.x;
  float h = static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

bool GridLayoutGroup::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "cellSize") return prop::Read(value, cellSize);
  if (name == "spacing") return prop::Read(value, spacing);
  if (name == "startAxis") return prop::Read(value, startAxis);
  if (name == "constraint") return prop::Read(value, constraint);
  if (name == "constraintCount") return prop::Read(value, constraintCount);
  return LayoutGroup::SetProperty(name, value);
}

void ContentSizeFitter::SetLayout() {
  if (!gameObject()) return;
  auto* rect = gameObject()->GetComponent<RectTransform>();
  auto* group = gameObject()->GetComponent<LayoutGroup>();
  if (!rect || !group) return;
  // Measured once, before either axis is resized, so a new width does not affect the height
  // applied in this call.
  Vec2 preferred = group->preferredSize();
  if (horizontalFit != FitMode::Unconstrained) rect->SetSizeWithCurrentAnchors(true, preferred.x);
  if (verticalFit != FitMode::Unconstrained) rect->SetSizeWithCurrentAnchors(false, preferred.y);
}

bool ContentSizeFitter::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "horizontalFit") return prop::Read(value, horizontalFit);
  if (name == "verticalFit") return prop::Read(value, verticalFit);
  return false;
}

}  // namespace engine
