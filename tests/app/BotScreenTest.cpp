// How the bot reads the numbers the screen shows: grouped thousands, a count out of a limit, no number.
#include "app/BotScreen.h"

#include <gtest/gtest.h>

namespace {

TEST(BotScreenTest, NumbersAreReadAsTheScreenShowsThem) {
  struct Case {
    const char* text;
    int first, second;
  };
  const Case cases[] = {
      {"1,250", 1250, -1}, {"3 / 15", 3, 15}, {"+ 23", 23, -1},
      {"", -1, -1}, {"MAX", -1, -1}, {"99999999999", 2000000000, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(app::bot::NumberIn(c.text), c.first);
    EXPECT_EQ(app::bot::TwoNumbersIn(c.text), std::make_pair(c.first, c.second));
  }
}

}  // namespace
