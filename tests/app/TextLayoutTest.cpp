// Laying out rich-text runs in a box: wrapping at words, breaking words wider than the box, blank lines,
// alignment and styled runs sharing a line.
#include "app/TextLayout.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/FontLibrary.h"

namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    fonts = std::make_unique<app::FontLibrary>();
    ASSERT_TRUE(fonts->ok());
    painter = std::make_unique<app::Painter>(renderer, *fonts);
  }
  void TearDown() override {
    painter.reset();
    fonts.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
  }
  app::TextBlock Lay(const std::string& text, app::PaintRect box, engine::TextAnchor a = engine::TextAnchor::UpperLeft,
                     bool wrap = true) {
    return app::LayoutText(*painter, engine::RichText::Parse(text, engine::Color::White(), 24), box, a, wrap);
  }
  static std::string Joined(const app::TextBlock& b) {
    std::string s;
    for (const auto& p : b.pieces) s += p.text + "|";
    return s;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<app::FontLibrary> fonts;
  std::unique_ptr<app::Painter> painter;
};

TEST_F(TextLayoutTest, WrapsAtWordsAndBreaksWordsWiderThanTheBox) {
  struct Case {
    std::string text;
    float width;
    int minLines;
  } cases[] = {
      {"red jelly and jelly pieces", 120, 2},
      {"개미개미개미개미개미개미개미개미", 100, 3},  // no spaces: breaks between characters
      {"Wave 1 Clear", 2000, 1},
  };
  for (const Case& c : cases) {
    app::TextBlock b = Lay(c.text, {10, 20, c.width, 500});
    EXPECT_GE(b.lines, c.minLines) << c.text;
    for (const auto& p : b.pieces) {
      EXPECT_GE(p.x, 10) << c.text;
      EXPECT_LE(p.x + p.w, 10 + c.width + 0.5f) << c.text << ": '" << p.text << "' runs past the box";
      EXPECT_NE(p.text.front(), ' ') << "a wrapped line starts with a space";
    }
  }
  app::TextBlock single = Lay("red jelly and jelly pieces", {0, 0, 120, 100}, engine::TextAnchor::UpperLeft, false);
  EXPECT_EQ(single.lines, 1);  // without wrapping the line runs on
}

TEST_F(TextLayoutTest, NewlinesAlignmentAndStyledRuns) {
  app::TextBlock one = Lay("A", {0, 0, 400, 400});
  app::TextBlock blank = Lay("A\n\nB\n", {0, 0, 400, 400});
  EXPECT_EQ(blank.lines, 3);  // the trailing newline adds no line
  EXPECT_NEAR(blank.height, 3 * one.height, 1);

  app::TextBlock centred = Lay("Hi", {100, 100, 400, 200}, engine::TextAnchor::MiddleCenter);
  ASSERT_EQ(centred.pieces.size(), 1u);
  const auto& p = centred.pieces[0];
  EXPECT_NEAR(p.x - 100, 500 - (p.x + p.w), 1.5f);
  EXPECT_NEAR(p.y - 100, 300 - (p.y + centred.height), 1.5f);
  app::TextBlock right = Lay("Hi", {100, 100, 400, 200}, engine::TextAnchor::LowerRight);
  EXPECT_NEAR(right.pieces[0].x + right.pieces[0].w, 500, 1);

  // Runs of other colours and sizes share the line and its baseline.
  app::TextBlock styled = Lay("Gold <color=#FFD700><size=40>100</size></color> won", {0, 0, 1000, 200});
  ASSERT_EQ(Joined(styled), "Gold |100| won|");
  EXPECT_EQ(styled.pieces[1].size, 40);
  EXPECT_EQ(styled.pieces[1].color, (engine::Color{1, 215 / 255.0f, 0, 1}));
  EXPECT_LT(styled.pieces[1].y, styled.pieces[0].y);  // the taller run rises above the shared baseline
  EXPECT_NEAR(styled.pieces[2].x, styled.pieces[1].x + styled.pieces[1].w, 1);
}

}  // namespace
