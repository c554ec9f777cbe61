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

// The reader takes exactly the well-formed sequences: the edges of each length are read, and every
// other way of writing a code point (overlong, a surrogate, past U+10FFFF, cut short) is refused.
TEST(Utf8Test, ReadsWellFormedSequencesOnly) {
  struct Case {
    std::string in;
    char32_t codePoint;  // 0: refused
  } cases[] = {
      {"\x7F", 0x7F},
      {"\xC2\x80", 0x80},
      {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800},
      {"\xED\x9F\xBF", 0xD7FF},
      {"\xEE\x80\x80", 0xE000},
      {"\xEF\xBF\xBF", 0xFFFF},
      {"\xF0\x90\x80\x80", 0x10000},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
      {"\xC1\x81", 0},              // "A" written in two bytes
      {"\xC0\x80", 0},              // NUL written in two bytes
      {"\xE0\x81\x81", 0},         // "A" in three bytes
      {"\xE0\x9F\xBF", 0},         // U+07FF in three bytes
      {"\xF0\x80\x81\x81", 0},     // "A" in four bytes
      {"\xF0\x8F\xBF\xBF", 0},     // U+FFFF in four bytes
      {"\xED\xA0\x80", 0},         // the surrogate U+D800
      {"\xED\xBF\xBF", 0},         // the surrogate U+DFFF
      {"\xF4\x90\x80\x80", 0},     // U+110000
      {"\xF5\x80\x80\x80", 0},     // past U+10FFFF by its lead
      {"\xF7\xBF\xBF\xBF", 0},
      {"\xF8\x88\x80\x80\x80", 0}, // the old five-byte form
      {"\xFF", 0},
      {"\x80", 0},                   // a continuation byte alone
      {"\xE2\x82", 0},              // cut short
      {"\xF0\x9F\x90", 0},
  };
  for (const Case& c : cases) {
    size_t i = 0;
    char32_t cp = 0;
    bool read = engine::Utf8Next(c.in, i, cp);
    EXPECT_EQ(read, c.codePoint != 0) << testing::PrintToString(c.in);
    EXPECT_EQ(engine::IsWellFormedUtf8(c.in), c.codePoint != 0) << testing::PrintToString(c.in);
    if (read) {
      EXPECT_EQ(cp, c.codePoint) << testing::PrintToString(c.in);
      EXPECT_EQ(i, c.in.size());
    } else {
      EXPECT_EQ(i, 1u) << testing::PrintToString(c.in);
      EXPECT_EQ(engine::DecodeUtf8(c.in).find(U'A'), std::u32string::npos) << testing::PrintToString(c.in);
    }
  }
  EXPECT_EQ(engine::DecodeUtf8("\xC1\x81" "dmin"), U"\uFFFD\uFFFDdmin");
}

}  // namespace
