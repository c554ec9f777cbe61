// Names players read of one another: the characters refused as unseen or direction-turning, the
// look-alike mixes of scripts, and the key that names a person reads as one share.
#include "platform/NameNormaliser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::NameNormaliser;

TEST(NameNormaliserTest, HiddenCharactersAreTheUnseenAndDirectionTurningOnes) {
  struct Case {
    char32_t c;
    bool hidden;
  } cases[] = {
      {U'A', false},    {U'z', false},     {U' ', false},     {U'7', false},     {U'_', false},
      {0xAC1C, false},  {0x1F41C, false},  {0x3042, false},   {0x4E00, false},   {0x00E9, false},
      {0x0000, true},   {0x0009, true},    {0x007F, true},    {0x0085, true},    {0x009F, true},
      {0x00AD, true},   // soft hyphen
      {0x034F, true},   // combining grapheme joiner
      {0x061C, true},   // Arabic letter mark
      {0x115F, true},   {0x1160, true},    {0x3164, true},    {0xFFA0, true},    // Hangul fillers
      {0x180E, true},   // Mongolian vowel separator
      {0x200B, true},   {0x200C, true},    {0x200D, true},    // zero width space, non-joiner, joiner
      {0x200E, true},   {0x200F, true},    // direction marks
      {0x2028, true},   {0x2029, true},    // line and paragraph separators
      {0x202A, true},   {0x202E, true},    // embeddings and overrides
      {0x2060, true},   {0x2066, true},    {0x2069, true},    // word joiner, isolates
      {0x2800, true},   // blank braille pattern
      {0xFE0F, true},   // variation selector
      {0xFEFF, true},   // zero width no-break space
      {0xD800, true},   {0xDFFF, true},    // surrogates
      {0xE000, true},   {0xF8FF, true},    // private use
      {0xFDD0, true},   {0xFFFE, true},    // noncharacters
      {0xE0001, true},  {0xE0041, true},   {0xE007F, true},   // tags
      {0xE0100, true},  // variation selector supplement
      {0x110000, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NameNormaliser::IsHidden(c.c), c.hidden) << "U+" << std::hex << static_cast<uint32_t>(c.c);
}

TEST(NameNormaliserTest, LookAlikesMixScriptsOrDigitSystems) {
  struct Case {
    std::string name;
    bool lookAlike;
  } cases[] = {
      {"Admin", false},
      {"O'Brien; DROP", false},
      {"\xea\xb0\x9c\xeb\xaf\xb8", false},                // Hangul
      {"Ant\xea\xb0\x9c\xeb\xaf\xb8" "99", false},        // Latin with Hangul and digits
      {"\xe3\x81\x82\xe6\x9c\xa8" "Ant", false},           // Hiragana, Han and Latin
      {"\xd0\x90\xd0\xbd\xd1\x82", false},                // Cyrillic alone
      {"\xef\xbd\x81\xef\xbd\x84\xef\xbd\x8d", false},    // fullwidth Latin (its key joins it to "adm")
      {"\xd0\x90" "dmin", true},                          // Cyrillic A, then Latin
      {"Adm\xce\xb9n", true},                             // Greek iota among Latin
      {"Admin1\xd9\xa1", true},                           // ASCII and Arabic-Indic digits
      {"Admi\xcc\x81\xcc\x81n", true},                    // one combining mark twice
  };
  for (const Case& c : cases) EXPECT_EQ(NameNormaliser::IsLookAlike(c.name), c.lookAlike) << c.name;
}

TEST(NameNormaliserTest, KeysAreNfkcCaseFolded) {
  struct Case {
    std::string name, key;
  } cases[] = {
      {"Admin", "admin"},
      {"ADMIN", "admin"},
      {"\xef\xbc\xa1\xef\xbd\x84\xef\xbd\x8d\xef\xbd\x89\xef\xbd\x8e", "admin"},  // fullwidth
      {"\xe2\x84\xab", "\xc3\xa5"},                    // the angstrom sign reads as a ring-above a
      {"A\xcc\x8a", "\xc3\xa5"},                       // A with a combining ring
      {"Stra\xc3\x9f" "e", "strasse"},                 // sharp s folds to ss
      {"\xef\xac\x81" "re", "fire"},                   // the fi ligature
      {"\xe2\x91\xa0", "1"},                           // circled digit one
      {"\xe1\x84\x80\xe1\x85\xa1", "\xea\xb0\x80"},    // conjoining jamo make the syllable
      {"Ant\xc2\xa0Queen", "ant queen"},               // a no-break space is a space
  };
  for (const Case& c : cases) EXPECT_EQ(NameNormaliser::Key(c.name), c.key) << c.name;
  EXPECT_EQ(NameNormaliser::Key("\xc1\x81" "dmin"), std::nullopt);  // not well-formed
  EXPECT_EQ(NameNormaliser::Key("\xed\xa0\x80"), std::nullopt);
}

}  // namespace
