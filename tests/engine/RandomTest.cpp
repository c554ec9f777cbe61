// The random source's sequence for one seed, pinned: a replayed battle draws exactly these numbers, so a
// change to the generator or to how a range maps the raw bits shows here before it breaks a replay.
// Floats are written in hexadecimal so that they compare exactly.
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/EngineTest.h"

namespace {

using engine::Random;
using RandomSequenceTest = hgtest::EngineTest;

// The lists passed to Draws' comparisons belong to this seed; with another one they all have to be
// recorded again.
constexpr unsigned long long kSeed = 20240611;

// Seeds anew on each call, so every list begins at the same first raw number, whatever ran before.
// The lists can therefore be compared place by place with the raw bits.
template <class T, class Draw>
std::vector<T> Draws(size_t n, Draw draw) {
  Random::InitState(kSeed);
  std::vector<T> out;
  for (size_t i = 0; i < n; ++i) out.push_back(draw());
  return out;
}

TEST_F(RandomSequenceTest, RawBitsForOneSeed) {
  EXPECT_EQ(Draws<uint32_t>(10, Random::NextUInt),
            (std::vector<uint32_t>{0xBD86C687u, 0x770FB0FAu, 0x5A4EB7DDu, 0x4A04FE71u, 0x20991982u, 0x723BE2FFu,
                                   0x1C010D7Eu, 0xE2BA910Du, 0xA9A7746Fu, 0xE9AC9294u}));
  // Engine::Reset starts again from the default seed.
  engine::Engine::Reset();
  // These numbers differ from the start of the list above, so the reset has to replace the state
  // that Draws left behind.
  std::vector<uint32_t> afterReset;
  for (int i = 0; i < 5; ++i) afterReset.push_back(Random::NextUInt());
  EXPECT_EQ(afterReset, (std::vector<uint32_t>{0x69536E4Cu, 0x5C350390u, 0x15804951u, 0x9CC34840u, 0x6A6FCB68u}));
}

TEST_F(RandomSequenceTest, WholeNumberRangesMaxExclusive) {
  // The raw number is scaled to the range, not reduced by a remainder: 0xBD86C687 is about 0.7403
  // of 2^32, 100 * 0.7403 is 74.03, and 74 - 50 gives the first value, 24.
  EXPECT_EQ(Draws<int>(10, [] { return Random::Range(-50, 50); }),
            (std::vector<int>{24, -4, -15, -22, -38, -6, -40, 38, 16, 41}));
  EXPECT_EQ(Draws<int>(10, [] { return Random::Range(0, 7); }), (std::vector<int>{5, 3, 2, 2, 0, 3, 0, 6, 4, 6}));
}

TEST_F(RandomSequenceTest, FloatRangesAndValueMaxInclusive) {
  // The same fraction stretched over a width of 6.5: 6.5 * 0.7403 - 2.5 is about 2.312, the first
  // value here.
  EXPECT_EQ(Draws<float>(10, [] { return Random::Range(-2.5f, 4.0f); }),
            (std::vector<float>{0x1.27f608p+1f, 0x1.0bcbf8p-1f, -0x1.a802cp-3f, -0x1.3dbf14p-1f, -0x1.ac1cdcp+0f,
                                0x1.9a15p-2f, -0x1.c9f92cp+0f, 0x1.a0de5cp+1f, 0x1.cec078p+0f, 0x1.b770dcp+1f}));
  EXPECT_EQ(Draws<float>(10, Random::value),
            (std::vector<float>{0x1.7b0d8ep-1f, 0x1.dc3ec2p-2f, 0x1.693adep-2f, 0x1.2813fap-2f, 0x1.04c8cap-3f,
                                0x1.c8ef8ap-2f, 0x1.c010d2p-4f, 0x1.c57524p-1f, 0x1.534eeap-1f, 0x1.d35926p-1f}));
}

TEST_F(RandomSequenceTest, PointsInsideTheUnitCircleAndSphere) {
  // Each coordinate is a fraction mapped to -1..1, so 0.7403 becomes 0.4807. A pair outside the
  // circle is thrown away: the seventh and eighth raw numbers give about (-0.781, 0.771), whose
  // squares add up to more than 1, so the fourth point comes from the ninth and tenth.
  EXPECT_EQ(Draws<engine::Vec2>(5, Random::insideUnitCircle),
            (std::vector<engine::Vec2>{{0x1.ec3638p-2f, -0x1.1e09fp-4f},
                                       {-0x1.2d8a44p-2f, -0x1.afd80cp-2f},
                                       {-0x1.7d9b9cp-1f, -0x1.b883bp-4f},
                                       {0x1.4d3ba8p-2f, 0x1.a6b24cp-1f},
                                       {-0x1.3c15p-8f, -0x1.a728d8p-1f}}));
  // Three numbers go into each point, so the first two points hold the same six coordinates as the
  // circle's first three.
  EXPECT_EQ(Draws<engine::Vec3>(5, Random::insideUnitSphere),
            (std::vector<engine::Vec3>{{0x1.ec3638p-2f, -0x1.1e09fp-4f, -0x1.2d8a44p-2f},
                                       {-0x1.afd80cp-2f, -0x1.7d9b9cp-1f, -0x1.b883bp-4f},
                                       {-0x1.ff11d8p-3f, 0x1.614eep-2f, -0x1.c82fb8p-1f},
                                       {-0x1.c03738p-3f, 0x1.1fdd48p-2f, -0x1.cce16p-1f},
                                       {0x1.198994p-1f, 0x1.908e7p-1f, -0x1.0c9418p-3f}}));
}

}  // namespace
