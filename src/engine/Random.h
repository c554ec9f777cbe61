// The one seedable random source of the game. Its sequence depends only on the seed, never on the
// standard library's distributions, so a battle with a fixed seed replays exactly on every machine.
#pragma once

#include <cstdint>

#include "engine/Vector.h"

namespace engine {

class Random {
 public:
  /// Restarts the sequence from a seed; Engine::Reset restarts it from kDefaultSeed.
  static void InitState(uint64_t seed);
  /// A seed taken from the clock and the system's entropy, for runs without a chosen seed.
  static uint64_t EntropySeed();
  /// A whole number in [min, max); max <= min gives min.
  static int Range(int min, int max);
  /// A number in [min, max], both ends included.
  static float Range(float min, float max);
  /// A number in [0, 1], both ends included.
  static float value();
  /// A point inside (or on) the sphere of radius 1.
  static Vec3 insideUnitSphere();
  static Vec2 insideUnitCircle();
  /// The next raw 32 bits of the sequence.
  static uint32_t NextUInt();

  static constexpr uint64_t kDefaultSeed = 0x48474C44u;
};

}  // namespace engine
