// The level formulas that equipment and runes share, in single-precision floats: main values grow 5 % of
// the base at every fifth level; sub values 1 % per level and 5 % at every fifth level.
#pragma once

namespace GearAbility {

/// Main value at the level.
inline float Main(float base, int level) {
  if (level <= 0) return base;
  const int q = level / 5;
  return base + (base * 0.01f) * static_cast<float>(5 * q);
}

/// Sub value at the level.
inline float Sub(float base, int level) {
  if (level <= 0) return base;
  const int q = level / 5, r = level % 5;
  return base + static_cast<float>(5 * q + 4 * q + r) * (base * 0.01f);
}

/// Fifth levels crossed going from the level up by n.
inline int FifthsCrossed(int level, int n) { return (level + n) / 5 - level / 5; }

/// Main value gained by n more levels.
inline float AddMain(float base, int level, int n) {
  if (n <= 0) return 0.0f;
  const int k = FifthsCrossed(level, n);
  return k > 0 ? static_cast<float>(k * 5) * (base * 0.01f) : 0.0f;
}

/// Sub value gained by n more levels.
inline float AddSub(float base, int level, int n) {
  if (n <= 0) return 0.0f;
  const int k = FifthsCrossed(level, n);
  return static_cast<float>(n - k + 5 * k) * (base * 0.01f);
}

}  // namespace GearAbility
