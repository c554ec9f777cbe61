// What the UI drawer puts on screen: fill amounts in each direction, fading groups, clipping viewports,
// the order of overlapping canvases and slanted labels, read back from an offscreen frame.
#include "app/UiDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "app/Display.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "support/EngineTest.h"

namespace {

using Fill = engine::Image::FillMethod;

class UiDrawerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    display = app::Display::OpenOffscreen(1280, 720, error);
    ASSERT_TRUE(display) << error;
    presenter = std::make_unique<app::Presenter>(*display);
    canvas = engine::UI::CreateCanvas("Canvas");
  }
  void TearDown() override {
    presenter.reset();
    display.reset();
    EngineTest::TearDown();
  }
  /// An image covering window pixels (x, y) to (x + w, y + h), y measured from the top, under a parent
  /// that spans the screen.
  engine::Image* Box(engine::Object* parent, float x, float y, float w, float h, engine::Color c) {
    engine::Object* o = engine::UI::CreateObject("Box", parent);
    engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, {x, 720 - y - h}, {w, h});
    auto* image = o->AddComponent<engine::Image>();
    image->color = c;
    return image;
  }
  /// Red channel at a pixel after drawing one frame.
  int Red(int x, int y) {
    SDL_Surface* s = display->surface();
    Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
    return static_cast<int>((p >> 16) & 0xff);
  }
  void Draw() { presenter->DrawFrame(); }

  app::SdlSession sdl{false};
  std::unique_ptr<app::Display> display;
  std::unique_ptr<app::Presenter> presenter;
  engine::Object* canvas = nullptr;
};

TEST_F(UiDrawerTest, FillAmountsFillFromTheirOrigin) {
  struct Case {
    const char* name;
    Fill method;
    int origin;
    bool clockwise;
    float amount;
    std::vector<std::pair<int, int>> filled, empty;  // points relative to a 100x100 box
  } cases[] = {
      {"left half", Fill::Horizontal, 0, true, 0.5f, {{10, 50}, {45, 50}}, {{55, 50}, {90, 50}}},
      {"right quarter", Fill::Horizontal, 1, true, 0.25f, {{90, 50}}, {{70, 50}, {10, 50}}},
      {"bottom half", Fill::Vertical, 0, true, 0.5f, {{50, 90}, {50, 55}}, {{50, 45}, {50, 10}}},
      {"top quarter", Fill::Vertical, 1, true, 0.25f, {{50, 10}}, {{50, 40}, {50, 90}}},
      {"clockwise from the top", Fill::Radial360, 0, true, 0.25f, {{75, 25}}, {{25, 25}, {25, 75}, {75, 75}}},
      {"anticlockwise from the top", Fill::Radial360, 0, false, 0.25f, {{25, 25}}, {{75, 25}, {75, 75}}},
      {"three quarters", Fill::Radial360, 0, true, 0.75f, {{75, 25}, {75, 75}, {25, 75}}, {{25, 25}}},
      {"nothing", Fill::Horizontal, 0, true, 0, {}, {{10, 50}, {90, 50}}},
  };
  for (const Case& c : cases) {
    engine::Image* image = Box(canvas, 100, 100, 100, 100, {1, 0, 0, 1});
    image->type = engine::Image::Type::Filled;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->setFillAmount(c.amount);
    Draw();
    for (auto [x, y] : c.filled) EXPECT_GT(Red(100 + x, 100 + y), 200) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.empty) EXPECT_LT(Red(100 + x, 100 + y), 100) << c.name << " at " << x << "," << y;
    engine::Object::DestroyImmediate(image->gameObject());
  }
}

TEST_F(UiDrawerTest, GroupsFadeMasksClipAndHigherCanvasesLieOnTop) {
  // A faded group dims its subtree; a group at alpha 0 hides it.
  engine::Object* panel = engine::UI::CreateObject("Panel", canvas);
  engine::RectTransform::Of(panel)->Stretch();
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  Box(panel, 0, 0, 100, 100, {1, 0, 0, 1});
  group->alpha = 0.5f;
  Draw();
  EXPECT_NEAR(Red(50, 50), 0x1f + (255 - 0x1f) / 2, 6);
  group->alpha = 0;
  Draw();
  EXPECT_LT(Red(50, 50), 60);

  // A viewport clips what lies outside it.
  engine::Image* view = Box(canvas, 300, 0, 100, 100, {0, 0, 0, 0});
  view->gameObject()->AddComponent<engine::RectMask2D>();
  engine::Object* inner = engine::UI::CreateObject("Inner", view->gameObject());
  auto* rt = engine::RectTransform::Of(inner);
  rt->Place({0, 0}, {0, 0}, {0, -100}, {100, 300});  // hangs 100 px below the view and 100 above
  inner->AddComponent<engine::Image>()->color = {1, 0, 0, 1};
  Draw();
  EXPECT_GT(Red(350, 50), 200);
  EXPECT_LT(Red(350, 150), 60);

  // A canvas of a higher sort order is drawn over a lower one, whatever the tree order.
  engine::Object* top = engine::UI::CreateCanvas("Top", 5);
  engine::Object* low = engine::UI::CreateCanvas("Low", 1);
  Box(top, 600, 0, 100, 100, {1, 0, 0, 1});
  Box(low, 600, 0, 100, 100, {0, 0, 1, 1});
  Draw();
  EXPECT_GT(Red(650, 50), 200);
}

/// How far right the ink of the upper part of a box stands from that of its lower part, in pixels: the
/// mean x of bright pixels in the top and the bottom quarter of the ink's rows.
float Slant(SDL_Surface* s, int x0, int y0, int w, int h) {
  auto bright = [&](int x, int y) {
    Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
    return ((p >> 16) & 0xff) > 160;
  };
  std::vector<float> rowMean(h, -1);
  int first = -1, last = -1;
  for (int y = 0; y < h; ++y) {
    float sum = 0;
    int n = 0;
    for (int x = 0; x < w; ++x)
      if (bright(x0 + x, y0 + y)) sum += x, ++n;
    if (n == 0) continue;
    rowMean[y] = sum / n;
    if (first < 0) first = y;
    last = y;
  }
  if (first < 0) return 0;
  auto band = [&](int from, int to) {
    float sum = 0;
    int n = 0;
    for (int y = from; y <= to; ++y)
      if (rowMean[y] >= 0) sum += rowMean[y], ++n;
    return n ? sum / n : 0.0f;
  };
  const int quarter = (last - first) / 4;
  return band(first, first + quarter) - band(last - quarter, last);
}

TEST_F(UiDrawerTest, AnItalicLabelLeansToTheRight) {
  engine::Object* o = engine::UI::CreateObject("Number", canvas);
  engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, {100, 720 - 50 - 300}, {300, 300});
  auto* label = o->AddComponent<engine::Text>();
  label->text = "l";
  label->fontSize = 200;
  label->bold = true;
  label->alignment = engine::TextAnchor::MiddleCenter;
  Draw();
  const float upright = Slant(display->surface(), 100, 50, 300, 300);
  label->italic = true;
  Draw();
  const float slanted = Slant(display->surface(), 100, 50, 300, 300);
  EXPECT_NEAR(upright, 0, 2);
  EXPECT_GT(slanted, 15) << "upright " << upright;
  // Tags slant a part of a label too.
  label->italic = false;
  label->text = "<i>l</i>";
  Draw();
  EXPECT_GT(Slant(display->surface(), 100, 50, 300, 300), 15);
}

}  // namespace
