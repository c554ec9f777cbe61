// A screen-space canvas: the root of a UI tree. It spans the screen at a scale that fits its reference
// resolution (1280x720) to the window, and its sort order decides which canvas lies on top.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kCanvasKind;
  using KindOwner = Canvas;
  Canvas() { AddKind(kKind); }

  int sortingOrder = 0;
  /// A canvas inside another one uses its own sort order only when this is set.
  bool overrideSorting = false;
  Vec2 referenceResolution{1280, 720};
  /// 0 fits the width, 1 the height, between them a blend (in log space, as the usual scalers do).
  float matchWidthOrHeight = 0.5f;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// The canvas's size in canvas units (the screen divided by the scale factor).
  Vec2 size() const;
  /// The sort order that applies to this canvas's widgets.
  int effectiveSortingOrder() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

}  // namespace engine
