#include <gtest/gtest.h>

#include <string>

#include "engine/Utf8.h"

namespace {

TEST(DecodeUtf8Test, DecodesAndReplacesBrokenSequences) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"Ant", U"Ant"},
      {"\xEA\xB0\x9C\xEB\xAF\xB8", U"개미"},
      {"\xF0\x9F\x90\x9C", U"\U0001F41C"},
      {"a\xFFz", U"a\uFFFDz"},          // a byte that starts nothing
      {"a\xEA\xB0", U"a\uFFFD\uFFFD"},  // cut short at the end
      {"\xEA" "A", U"\uFFFDA"},         // a lead byte followed by plain text
  };
  for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.in), c.out) << c.in;
}

TEST(Utf8Test, LengthAndPrefixCountCharactersNotBytes) {
  const std::string text = "\xEA\xB0\x9C\xEB\xAF\xB8" "ant";  // two Korean syllables, then "ant"
  EXPECT_EQ(engine::Utf8Length(text), 5u);
  EXPECT_EQ(engine::Utf8Prefix(text, 1), "\xEA\xB0\x9C");
  EXPECT_EQ(engine::Utf8Prefix(text, 3), "\xEA\xB0\x9C\xEB\xAF\xB8" "a");
  EXPECT_EQ(engine::Utf8Prefix(text, 9), text);
}

}  // namespace
