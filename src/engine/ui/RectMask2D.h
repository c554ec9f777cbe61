// Clips a UI subtree to this object's rectangle: parts outside are neither drawn nor touched
// (the viewport of a scroll view).
#pragma once

#include "engine/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kRectMaskKind;
  using KindOwner = RectMask2D;
  RectMask2D() { AddKind(kKind); }
};

}  // namespace engine
