// Sets the drag threshold of the scene's input: a touch starts a drag only after moving this far.
#pragma once

#include "engine/Behaviour.h"

class EventSystemController : public engine::Behaviour {
 public:
  static constexpr float inchToCm = 2.54f;
  float dragThresholdCM = 0.5f;

  /// The whole part of dragThresholdCM x dots per inch / 2.54.
  static int ToPixels(float centimetres, float dpi);
  /// The threshold in pixels that the input uses now.
  static int PixelDragThreshold();

 protected:
  void Awake() override;
};
