// A uniform whole number with both ends included, as the reward and option charts state their ranges
// (the engine's integer range leaves its top out).
#pragma once

#include <climits>

#include "engine/Random.h"

namespace draw_range {

/// From min to max, both included; min when max is not above it.
inline int Int(int min, int max) {
  if (max <= min) return min;
  // The top of the int range cannot be passed as an excluded end; it stays out of reach.
  return engine::Random::Range(min, max == INT_MAX ? max : max + 1);
}

}  // namespace draw_range
