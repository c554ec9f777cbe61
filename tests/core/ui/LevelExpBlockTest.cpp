// The level and experience block: the share of the level done, its progress and the top level's MAX.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/LevelExpBlock.h"

namespace {

TEST(LevelExpBlockTest, ReadsTheShareOfTheCurrentLevel) {
  struct Case {
    int level, exp, prev, need;
    std::string percent, progress;
    float fill;
  };
  const std::vector<Case> cases = {
      {4, 500, 500, 700, "0%", "0 / 200", 0},  // exactly at the start of the level
      {4, 550, 500, 700, "25%", "50 / 200", 0.25f},
      {7, 1000, 0, 3000, "33.33%", "1,000 / 3,000", 1.0f / 3},
      {2, 1234, 1000, 1000, "100%", "234 / 0", 1},  // a chart whose level spans nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    const LevelExpBlock block = LevelExpBlock::Make(c.level, 30, c.exp, c.prev, c.need);
    EXPECT_EQ(block.sLevel, "Lv." + std::to_string(c.level));
    EXPECT_EQ(block.sPercent, c.percent);
    EXPECT_EQ(block.sProgress, c.progress);
    EXPECT_FLOAT_EQ(block.fFill, c.fill);
  }
  EXPECT_EQ(LevelExpBlock::Make(7, 30, 1500, 0, 3000, false).sProgress, "1500 / 3000");
  EXPECT_EQ(LevelExpBlock::Format_Percent(12.345f), "12.35");
  EXPECT_EQ(LevelExpBlock::Format_Percent(12.5f), "12.5");
}

TEST(LevelExpBlockTest, TheTopLevelReadsMaxTwiceWithAFullBarWhateverTheExperience) {
  for (int exp : {0, 99999}) {
    const LevelExpBlock block = LevelExpBlock::Make(30, 30, exp, 5000, 6000);
    EXPECT_EQ(block.sLevel, "Lv.30");
    EXPECT_EQ(block.sPercent, "MAX");
    EXPECT_EQ(block.sProgress, "MAX");
    EXPECT_FLOAT_EQ(block.fFill, 1);
  }
}

}  // namespace
