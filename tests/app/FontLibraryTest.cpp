// The game's font: every built-in text in both languages has its glyphs, and UTF-8 decoding is total.
#include "app/FontLibrary.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

using app::FontLibrary;

// SDL_ttf must be running before a font is opened and until the last one is closed. The tests keep
// each FontLibrary as a local variable, so it is gone before TearDown calls TTF_Quit.
class FontLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    engine::Log::ClearCaptured();
    ASSERT_EQ(TTF_Init(), 0);
  }
  void TearDown() override {
    // Done here as well as in the test, so a failed assertion cannot leave the variable set for
    // the next one.
    unsetenv("HG_FONT");
    TTF_Quit();
    engine::Engine::Reset();
  }
  // Counts lines, not occurrences, so a result of 1 means the message was logged exactly once.
  static int Captured(const std::string& fragment) {
    int n = 0;
    for (const std::string& line : engine::Log::Captured()) n += line.find(fragment) != std::string::npos;
    return n;
  }
};

TEST_F(FontLibraryTest, EveryBuiltInTextHasItsGlyphsInBothLanguages) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok()) << "no Korean-capable font at '" << fonts.path() << "'";
  std::ifstream in(std::string(HG_SOURCE_DIR) + "/data/LanguagePack.json");
  // Exceptions are off: an absent or malformed file yields a discarded value, which the is_array
  // check turns into a plain failure.
  nlohmann::json pack = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(pack.is_array());
  // An empty pack would otherwise pass without checking a single text.
  ASSERT_FALSE(pack.empty());
  for (const auto& row : pack) {
    for (const char* column : {"Kor", "Eng"}) {
      std::string text = row.value(column, "");
      std::u32string missing = fonts.MissingGlyphs(text);
      EXPECT_TRUE(missing.empty()) << "code " << row.value("Code", "?") << " " << column << " misses U+" << std::hex
                                   << (missing.empty() ? 0u : unsigned(missing[0]));
    }
  }
}

// Without a font every character counts as missing, hence 2 for "ab".
TEST_F(FontLibraryTest, AMissingFontFileIsReportedNotFatal) {
  FontLibrary fonts("/nonexistent/font.ttf");
  EXPECT_FALSE(fonts.ok());
  EXPECT_EQ(fonts.Get(20), nullptr);
  EXPECT_EQ(fonts.MissingGlyphs("ab").size(), 2u);
}

TEST_F(FontLibraryTest, HgFontNamingAMissingFileIsWarnedOnceByName) {
  setenv("HG_FONT", "/nonexistent/Gothic.ttf", 1);
  std::string found = FontLibrary::FindFontFile();
  EXPECT_NE(found, "/nonexistent/Gothic.ttf");
  // The second search meets the same bad name and must add no second line.
  FontLibrary::FindFontFile();
  EXPECT_EQ(Captured("HG_FONT names '/nonexistent/Gothic.ttf', which cannot be read"), 1);
  unsetenv("HG_FONT");
  engine::Log::ClearCaptured();
  FontLibrary::FindFontFile();
  EXPECT_EQ(Captured("HG_FONT"), 0);
}

TEST_F(FontLibraryTest, AFontWithoutKoreanGlyphsIsWarnedOnceByName) {
  const std::string latin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  if (!std::filesystem::exists(latin)) GTEST_SKIP() << "no DejaVu Sans to try: " << latin;
  {
    FontLibrary fonts(latin);
    ASSERT_TRUE(fonts.ok());
    fonts.Get(30);
    FontLibrary again(latin);
    again.Get(12);
  }
  EXPECT_EQ(Captured("The font '" + latin + "' has no Korean glyphs (가 한 글 힣 missing)"), 1);
  FontLibrary korean;
  ASSERT_TRUE(korean.ok());
  // The log was not cleared, so the 1 is still the Latin font's line.
  EXPECT_EQ(Captured("no Korean glyphs"), 1);  // the Korean face says nothing
}

}  // namespace
