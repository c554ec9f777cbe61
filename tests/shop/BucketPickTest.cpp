// The bucket pick: where a roll falls on a percentage table, and where it falls on none.
#include <gtest/gtest.h>

#include <vector>

#include "core/data/ItemCodeManager.h"
#include "shop/BucketPick.h"

namespace {

struct Case {
  std::vector<float> table;
  float r;
  int expected;
};

TEST(BucketPickTest, TheFirstOutcomeWhoseShareHoldsTheRollAndNoneOutsideTheTable) {
  const std::vector<float> grades = ItemCodeManager::Get_Gacha_GradeProbability();
  const std::vector<float> stoneOrItem = ItemCodeManager::Get_Gacha_StoneOrItem_Probability();
  const Case cases[] = {
      {stoneOrItem, 0.0f, -1},           // 0 lies in no share: the caller's fallback
      {stoneOrItem, 0.5f, 0},            // inside the stone share
      {stoneOrItem, 0.8f, 0},            // a share's top end belongs to it
      {stoneOrItem, 0.80001f, 1},        // just above it is the next share
      {stoneOrItem, 100.0f, 1},          // the top end of a table that totals exactly 100
      {grades, 63.9f, 0},
      {grades, 90.0f, 1},
      {grades, 95.0f, 2},
      {grades, 98.5f, 3},                // 63.9 + 27 + 7.5 lies below
      {grades, 100.0f, 3},               // the fixed grade table totals exactly 100 in single precision
      {{0.0f, 50.0f, 0.0f}, 0.0001f, 1}, // a 0 % outcome is never picked, even first
      {{0.0f, 50.0f, 0.0f}, 50.0f, 1},
      {{0.0f, 50.0f, 0.0f}, 50.5f, -1},  // the table totals less than the roll
      {{}, 10.0f, -1},                   // an empty table matches nothing
      {{-5.0f, 100.0f}, 1.0f, 1},        // a negative share holds nothing
  };
  for (const Case& c : cases) EXPECT_EQ(bucket::Pick(c.table, c.r), c.expected) << "r = " << c.r;
}

}  // namespace
