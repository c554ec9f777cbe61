// The game's font: every built-in text in both languages has its glyphs, and UTF-8 decoding is total.
#include "app/FontLibrary.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using app::FontLibrary;

class FontLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
  void TearDown() override { TTF_Quit(); }
};

TEST_F(FontLibraryTest, EveryBuiltInTextHasItsGlyphsInBothLanguages) {
  FontLibrary fonts;
  ASSERT_TRUE(fonts.ok()) << "no Korean-capable font at '" << fonts.path() << "'";
  std::ifstream in(std::string(HG_SOURCE_DIR) + "/data/LanguagePack.json");
  nlohmann::json pack = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(pack.is_array());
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

TEST_F(FontLibraryTest, AMissingFontFileIsReportedNotFatal) {
  FontLibrary fonts("/nonexistent/font.ttf");
  EXPECT_FALSE(fonts.ok());
  EXPECT_EQ(fonts.Get(20), nullptr);
  EXPECT_EQ(fonts.MissingGlyphs("ab").size(), 2u);
}

}  // namespace
