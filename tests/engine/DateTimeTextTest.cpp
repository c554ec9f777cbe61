// The one date-time reader: every form the layers write is read back to the same moment, and any text
// that does not name an existing moment, in whole, is refused.
#include "engine/DateTimeText.h"

#include <gtest/gtest.h>

namespace {

using std::chrono::system_clock;

long long Millis(const char* text) {
  auto t = engine::ParseDateTime(text);
  return t ? std::chrono::duration_cast<std::chrono::milliseconds>(t->time_since_epoch()).count() : -1;
}

TEST(DateTimeTextTest, TheFormsOfEveryLayerAreReadAsUtc) {
  constexpr long long kMay1 = 1714521600000;  // 2024-05-01 00:00:00 UTC
  constexpr long long kAt = kMay1 + (10 * 3600 + 20 * 60 + 30) * 1000;
  struct Case {
    const char* text;
    long long millis;
  } cases[] = {
      {"2024-05-01", kMay1},
      {"2024-05-01 10:20:30", kAt},  // the game's stored form
      {"2024-05-01T10:20:30", kAt},
      {"2024-05-01T10:20:30Z", kAt},
      {"2024-05-01T10:20:30.123Z", kAt + 123},  // the server's form
      {"2024-05-01 10:20:30.5", kAt + 500},
      {"2024-05-01T10:20:30.123456789Z", kAt + 123},
      {"2024-02-29 00:00:00", 1709164800000},
      {"1970-01-01 00:00:00", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Millis(c.text), c.millis) << c.text;
  EXPECT_EQ(engine::ParseDateTime("2024-05-01T10:20:30.123456789Z")->time_since_epoch().count() % 1000000000,
            123456789);
}

TEST(DateTimeTextTest, TextsThatNameNoMomentAreRefused) {
  for (const char* bad : {"", "null", "2024", "2024-5-1", "+2024-05-01", " 2024-05-01", "2024-05-01junk",
                          "2024-05-01 10:20", "2024-05-01T10:20:30ZZ", "2024-05-01Z", "2024-05-01 10:20:30 extra",
                          "2024-05-01T10:20:30.", "2024-05-01T10:20:30.-12Z", "2024-05-01T10:20:30.1234567890Z",
                          "2026-02-30", "2026-02-30 00:00:00", "2023-02-29T00:00:00Z", "2024-13-01", "2024-00-10",
                          "2024-04-31", "2024-05-01T24:00:00Z", "2024-05-01 10:60:00", "2024-05-01T10:20:60Z",
                          "1969-12-31 23:59:59", "2201-01-01 00:00:00", "0001-01-01 00:00:00", "26-01-01 00:00:00"})
    EXPECT_FALSE(engine::ParseDateTime(bad).has_value()) << bad;
}

}  // namespace
