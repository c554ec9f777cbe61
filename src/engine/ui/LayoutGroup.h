// Layout groups place their active children in rows, columns or a grid inside their rectangle,
// with padding, spacing and an alignment of the block; ContentSizeFitter sizes a rectangle to the
// preferred size of its layout group. Layout runs in LateUpdate and whenever UI::RefreshLayout asks.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// Per-child layout settings: leave the child out, or give it a preferred size (below 0: its own size).
class LayoutElement : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kLayoutElementKind;
  using KindOwner = LayoutElement;
  LayoutElement() { AddKind(kKind); }

  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

class LayoutGroup : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kLayoutGroupKind;
  using KindOwner = LayoutGroup;
  LayoutGroup() { AddKind(kKind); }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  /// Places the children now.
  virtual void SetLayout() = 0;
  /// The size the group needs for its children, padding included.
  virtual Vec2 preferredSize() const = 0;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void LateUpdate() override { SetLayout(); }
  /// The active children that take part, with their sizes.
  struct Item {
    RectTransform* rect;
    Vec2 size;
  };
  std::vector<Item> Items() const;
  /// Puts a child's top-left corner at (x, y) measured from this rectangle's top-left corner, x right, y down.
  void PlaceChild(RectTransform* child, float x, float y, Vec2 size, bool setSize) const;
  float AlignX() const;
  float AlignY() const;  // 0 top, 0.5 middle, 1 bottom
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  /// Sizes the children: along the main axis they share the space equally, across it they fill it.
  bool childControlWidth = false;
  bool childControlHeight = false;

  void SetLayout() override;
  Vec2 preferredSize() const override;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  bool horizontal_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  /// Fill rows first (Horizontal) or columns first.
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
  Vec2 preferredSize() const override;
  /// Columns and rows for a number of children.
  void Cells(int count, int& columns, int& rows) const;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

class ContentSizeFitter : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kContentSizeFitterKind;
  using KindOwner = ContentSizeFitter;
  ContentSizeFitter() { AddKind(kKind); }

  // Scene files number the modes 0, 1, 2; a layout group's smallest size is its preferred one.
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

 protected:
  void LateUpdate() override { SetLayout(); }
};

}  // namespace engine
