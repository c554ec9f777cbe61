// Laying out rich-text runs in a box: wrapping at words, breaking words wider than the box, blank lines,
// alignment and styled runs sharing a line; layouts kept from frame to frame follow every change of what
// they were made from.
#include "app/TextLayout.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>
#include <functional>

#include "app/FontLibrary.h"

namespace {

// Layout only measures text here, so a 64x64 software surface serves boxes far larger than itself,
// such as the one 2000 wide below.
class TextLayoutTest : public ::testing::Test {
 protected:
  // The order matters: SDL_ttf must be running before the font library opens a font, and the
  // painter is built on the renderer and that library. A failed ASSERT ends the set-up before the
  // later steps run.
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    fonts = std::make_unique<app::FontLibrary>();
    ASSERT_TRUE(fonts->ok());
    painter = std::make_unique<app::Painter>(renderer, *fonts);
  }
  // Goes backwards through SetUp. The pointers are reset by hand because the fixture's members are
  // destroyed only after TearDown, when the renderer is gone and SDL_ttf has shut down.
  void TearDown() override {
    painter.reset();
    fonts.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    TTF_Quit();
  }
  app::TextBlock Lay(const std::string& text, app::PaintRect box, engine::TextAnchor a = engine::TextAnchor::UpperLeft,
                     bool wrap = true) {
    // White at size 24 is what text outside any tag gets; colour and size tags override it for
    // their own run.
    return app::LayoutText(*painter, engine::RichText::Parse(text, engine::Color::White(), 24), box, a, wrap);
  }
  // Ends each piece with a bar, so a test sees where the pieces are cut as well as what they say.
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
    // A lower bound, because the exact number of lines depends on the glyph widths of the font in
    // use.
    int minLines;
  } cases[] = {
      {"red jelly and jelly pieces", 120, 2},
      {"개미개미개미개미개미개미개미개미", 100, 3},  // no spaces: breaks between characters
      {"Wave 1 Clear", 2000, 1},
  };
  for (const Case& c : cases) {
    // The box starts at x = 10, not 0, so a layout that forgot the box's origin fails. For width
    // 120 the pieces must lie within 10 to 130, with half a pixel allowed for rounding.
    app::TextBlock b = Lay(c.text, {10, 20, c.width, 500});
    EXPECT_GE(b.lines, c.minLines) << c.text;
    for (const auto& p : b.pieces) {
      EXPECT_GE(p.x, 10) << c.text;
      EXPECT_LE(p.x + p.w, 10 + c.width + 0.5f) << c.text << ": '" << p.text << "' runs past the box";
      // Holds because each case is a single run, where a leading space could only be left over
      // from a break. A later run on a shared line may start with one, as " won" does in the
      // styled test.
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
  // The empty middle line has no text but takes a full line's height, so the block is as tall as
  // three single lines.
  EXPECT_NEAR(blank.height, 3 * one.height, 1);

  app::TextBlock centred = Lay("Hi", {100, 100, 400, 200}, engine::TextAnchor::MiddleCenter);
  ASSERT_EQ(centred.pieces.size(), 1u);
  const auto& p = centred.pieces[0];
  // The box spans x 100 to 500 and y 100 to 300, and the gaps on opposite sides must match. A text
  // 30 wide would start at 285 and end at 315, leaving 185 on either side.
  EXPECT_NEAR(p.x - 100, 500 - (p.x + p.w), 1.5f);
  EXPECT_NEAR(p.y - 100, 300 - (p.y + centred.height), 1.5f);
  app::TextBlock right = Lay("Hi", {100, 100, 400, 200}, engine::TextAnchor::LowerRight);
  EXPECT_NEAR(right.pieces[0].x + right.pieces[0].w, 500, 1);

  // Runs of other colours and sizes share the line and its baseline.
  app::TextBlock styled = Lay("Gold <color=#FFD700><size=40>100</size></color> won", {0, 0, 1000, 200});
  // An ASSERT, since the checks below index pieces 0 to 2.
  ASSERT_EQ(Joined(styled), "Gold |100| won|");
  EXPECT_EQ(styled.pieces[1].size, 40);
  EXPECT_EQ(styled.pieces[1].color, (engine::Color{1, 215 / 255.0f, 0, 1}));
  // y grows downwards, so the taller run's top has the smaller y.
  EXPECT_LT(styled.pieces[1].y, styled.pieces[0].y);  // the taller run rises above the shared baseline
  EXPECT_NEAR(styled.pieces[2].x, styled.pieces[1].x + styled.pieces[1].w, 1);
}

}  // namespace

namespace {

// A kept layout is the one laid out afresh from the same inputs, whichever input changed.
class TextLayoutCacheTest : public TextLayoutTest {
 protected:
  // Compares floats exactly: both layouts come from the same inputs, so even a rounding difference
  // means the kept one is stale. The ASSERT on the piece count protects the loop's indexing, but
  // leaves only this helper, not the calling test.
  static void ExpectSame(const app::TextBlock& got, const app::TextBlock& want, const std::string& what) {
    EXPECT_EQ(got.lines, want.lines) << what;
    EXPECT_EQ(got.width, want.width) << what;
    EXPECT_EQ(got.height, want.height) << what;
    ASSERT_EQ(got.pieces.size(), want.pieces.size()) << what;
    for (size_t i = 0; i < got.pieces.size(); ++i) {
      const app::TextPiece &g = got.pieces[i], &w = want.pieces[i];
      EXPECT_EQ(g.text, w.text) << what;
      EXPECT_EQ(g.color, w.color) << what;
      EXPECT_EQ(g.size, w.size) << what;
      EXPECT_EQ(g.style, w.style) << what;
      EXPECT_EQ(g.x, w.x) << what << ": piece " << i;
      EXPECT_EQ(g.y, w.y) << what << ": piece " << i;
      EXPECT_EQ(g.w, w.w) << what;
    }
  }
  /// The label's layout through the cache, checked against a fresh one.
  const app::TextBlock& Check(app::Painter& p, const std::string& what) {
    const app::TextBlock& kept = cache.Layout(p, label, box, scale);
    ExpectSame(kept, app::LayoutText(p, label.Runs(), box, label.alignment, label.wrap, scale), what);
    return kept;
  }
  app::TextLayoutCache cache;
  engine::Text label;
  app::PaintRect box{10, 20, 300, 200};
  float scale = 1;
};

// The changes pile up: each row starts from the label, box and scale the rows before it left.
TEST_F(TextLayoutCacheTest, AChangeOfAnyInputShowsAndNothingElseIsLaidOutAgain) {
  label.text = "Gold <color=#FFD700>100</color> won and a line long enough to wrap";
  Check(*painter, "first");
  uint64_t shaped = cache.shaped(), placed = cache.placed();
  Check(*painter, "unchanged");
  EXPECT_EQ(cache.shaped(), shaped) << "an unchanged label is shaped again";
  EXPECT_EQ(cache.placed(), placed) << "an unchanged label is placed again";

  struct Change {
    const char* what;
    std::function<void()> apply;
    // Width and scale count as reshaping because they decide where lines break.
    bool reshapes;  // moves and alignments only place the shaped text again
  } changes[] = {
      {"text", [&] { label.text = "Silver <size=40>7</size> lost"; }, true},
      {"font size", [&] { label.fontSize = 30; }, true},
      {"colour", [&] { label.color = {1, 0, 0, 1}; }, true},
      {"bold", [&] { label.bold = true; }, true},
      {"italic", [&] { label.italic = true; }, true},
      {"rich text off", [&] { label.richText = false; }, true},
      {"rich text on", [&] { label.richText = true; }, true},
      {"alignment", [&] { label.alignment = engine::TextAnchor::LowerRight; }, false},
      {"wrap", [&] { label.wrap = false; }, true},
      {"wrap again", [&] { label.wrap = true; }, true},
      {"box x", [&] { box.x += 13.5f; }, false},
      {"box y", [&] { box.y -= 7.25f; }, false},
      {"box height", [&] { box.h = 90; }, false},
      {"box width", [&] { box.w = 140; }, true},
      {"scale", [&] { scale = 1.5f; }, true},
  };
  for (const Change& c : changes) {
    // The counters are read afresh for each row, so a row is judged by its own step. Moving the
    // box adds 0 to shaped and 1 to placed; narrowing it adds 1 to both. Turning rich text or
    // wrapping back on counts as a new shaping too, though the label had that setting before.
    shaped = cache.shaped();
    placed = cache.placed();
    c.apply();
    Check(*painter, c.what);
    EXPECT_EQ(cache.shaped(), shaped + (c.reshapes ? 1 : 0)) << c.what;
    EXPECT_EQ(cache.placed(), placed + 1) << c.what;
  }

  // Another font measures otherwise.
  std::string other = "/usr/share/fonts/truetype/nanum/NanumMyeongjo.ttf";
  // Without the second font file this opens the same font in a second library, and the cache is
  // still expected to shape the text again.
  app::FontLibrary otherFonts(std::ifstream(other).good() ? other : fonts->path());
  app::Painter otherPainter(renderer, otherFonts);
  shaped = cache.shaped();
  Check(otherPainter, "font");
  EXPECT_EQ(cache.shaped(), shaped + 1);
  Check(*painter, "font back");
}

TEST_F(TextLayoutCacheTest, RunsGivenDirectlyAreComparedWhole) {
  std::vector<engine::TextRun> runs = {{"One two", engine::Color::White(), 24, false, false}};
  int owner = 0;
  auto check = [&](const std::string& what) {
    // The runs are edited in place in one vector, so the cache notices a change only by comparing
    // their contents with what it kept, not by their address.
    ExpectSame(cache.Layout(*painter, &owner, 3, runs, box, engine::TextAnchor::MiddleCenter, true),
               app::LayoutText(*painter, runs, box, engine::TextAnchor::MiddleCenter, true), what);
  };
  check("first");
  runs[0].italic = true;
  check("italic");
  runs.push_back({" three", {0, 1, 0, 1}, 30, true, false});
  check("another run");
  runs[1].size = 12;
  check("run size");
  // Four different run lists under one owner and part leave one entry: a new layout replaces the
  // old one.
  EXPECT_EQ(cache.size(), 1u);
  // Each owner and part keeps its own.
  ExpectSame(cache.Layout(*painter, &owner, 4, {{"Other", engine::Color::White(), 24, false, false}}, box,
                          engine::TextAnchor::UpperLeft, true),
             app::LayoutText(*painter, {{"Other", engine::Color::White(), 24, false, false}}, box, engine::TextAnchor::UpperLeft, true),
             "other part");
  check("first part again");
  EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
