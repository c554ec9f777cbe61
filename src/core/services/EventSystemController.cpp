/*
 * Converts a drag distance in centimetres to whole pixels when the component wakes: 0.5 cm at 160
 * dpi gives about 31.5, cut to 31.
 */
#include "core/services/EventSystemController.h"

#include "engine/Screen.h"
#include "engine/ui/UI.h"

int EventSystemController::ToPixels(float centimetres, float dpi) {
  return static_cast<int>(centimetres * dpi / inchToCm);
}

void EventSystemController::Awake() {
  engine::UI::setPixelDragThreshold(ToPixels(dragThresholdCM, engine::Screen::dpi()));
}

int EventSystemController::PixelDragThreshold() { return engine::UI::pixelDragThreshold(); }
