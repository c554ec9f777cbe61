// The ray every unit searches its targets with: the nearest unit of the layers along it that is still
// alive, so a unit fading out after its death is never picked, never blocks and is never sensed.
#pragma once

#include <cstdint>

#include "engine/Vector.h"

class AI_Base;

struct LiveTargetHit {
  AI_Base* unit = nullptr;
  float distance = -1;  // from the origin; -1 with no unit
  explicit operator bool() const { return unit != nullptr; }
};

/// The nearest live unit in the layer mask along the ray, or no unit (also outside a battle's world).
LiveTargetHit First_LiveTarget(engine::Vec2 origin, engine::Vec2 direction, float length, uint32_t layerMask);
