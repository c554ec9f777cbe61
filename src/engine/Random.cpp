/*
 * Produces all random values from one shared state, created on first use. Every draw advances it,
 * so an added or dropped draw changes all values that follow until the next seeding.
 */
#include "engine/Random.h"

#include <chrono>
#include <random>

#include "engine/Engine.h"

namespace engine {

namespace {

// xoshiro128** seeded through splitmix64: small, fast and fully specified.
struct RandomState {
  uint32_t s[4] = {};
  RandomState() {
    Seed(Random::kDefaultSeed);
    // Capturing this is sound because R() never deletes the state.
    Engine::OnReset([this] { Seed(Random::kDefaultSeed); });
  }
  // Each of the two rounds yields 64 bits, which fill two of the four state words.
  void Seed(uint64_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 2; ++i) {
      uint64_t z = (x += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      z ^= z >> 31;
      s[2 * i] = static_cast<uint32_t>(z);
      s[2 * i + 1] = static_cast<uint32_t>(z >> 32);
    }
    // From an all-zero state Next would return 0 for ever, as shifts, xors and rotations cannot
    // leave it.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
  }
  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  uint32_t Next() {
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }
};

RandomState& R() {
  static RandomState* r = new RandomState;
  return *r;
}

}  // namespace

void Random::InitState(uint64_t seed) { R().Seed(seed); }

uint64_t Random::EntropySeed() {
  std::random_device device;
  uint64_t clock = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return (static_cast<uint64_t>(device()) << 32) ^ device() ^ clock;
}

uint32_t Random::NextUInt() { return R().Next(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened to 64 bits because max - min can overflow an int. For Range(10, 20) and a draw of
  // 0x80000000, the span 10 gives a pick of 5 and the result 15. An empty range returns earlier,
  // without a draw.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Multiply-shift keeps the result unbiased enough for game spans and needs one draw.
  uint64_t pick = (static_cast<uint64_t>(R().Next()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(pick));
}

float Random::value() {
  // 24 bits fill a float's mantissa; dividing by 2^24 - 1 lets both 0 and 1 come up.
  return static_cast<float>(R().Next() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  float t = value();
  float r = min + (max - min) * t;
  // Rounding in the line above could miss max slightly.
  if (t >= 1.0f) r = max;
  return r;
}

// Redraws until the point falls inside, about 52% of tries, so the number of draws used varies in
// steps of three.
Vec3 Random::insideUnitSphere() {
  for (;;) {
    Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace engine
