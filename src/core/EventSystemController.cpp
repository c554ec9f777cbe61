/*
 * Turns a drag threshold in centimetres into whole pixels of the current screen on awaking.
 */
#include "core/EventSystemController.h"

#include "engine/Screen.h"

int EventSystemController::ToPixels(float centimetres, float dpi) {
  return static_cast<int>(centimetres * dpi / inchToCm);
}

void EventSystemController::Awake() { s_nPixelDragThreshold = ToPixels(dragThresholdCM, engine::Screen::dpi()); }
