// What the UI drawer puts on screen: fill amounts in each direction, sliced and tiled sprites, particles,
// fading groups, clipping viewports, the order of overlapping canvases and slanted labels, read back from
// an offscreen frame.
#include "app/UiDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "app/Display.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "app/TextureCache.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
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

/// A 20x20 sprite: a red frame 4 pixels wide round a blue middle, encoded by SDL_image into memory.
std::shared_ptr<const std::vector<uint8_t>> FramedPng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_Rect middle{4, 4, 12, 12};
  SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  std::vector<uint8_t> out(8192);
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  IMG_SavePNG_RW(s, rw, 0);
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::make_shared<const std::vector<uint8_t>>(std::move(out));
}

TEST_F(UiDrawerTest, SlicedSpritesKeepTheirCornersAndTiledOnesRepeatAtTheirOwnSize) {
  app::TextureCache::SetImageSource([png = FramedPng()](const std::string& name) {
    return name == "Framed" ? png : nullptr;
  });
  // A 200 x 100 box: sliced, the frame stays 4 pixels wide on every side; stretched, it would be 40 and
  // 20 pixels wide.
  engine::Image* sliced = Box(canvas, 100, 100, 200, 100, engine::Color::White());
  sliced->sprite = "Framed";
  sliced->type = engine::Image::Type::Sliced;
  sliced->border[0] = sliced->border[1] = sliced->border[2] = sliced->border[3] = 4;
  // A 100 x 100 box of tiles: a frame every 20 pixels; stretched, the middle would be one blue square.
  engine::Image* tiled = Box(canvas, 400, 100, 100, 100, engine::Color::White());
  tiled->sprite = "Framed";
  tiled->type = engine::Image::Type::Tiled;
  Draw();
  for (auto [x, y] : {std::pair{101, 150}, {298, 150}, {200, 101}, {200, 198}, {102, 102}})
    EXPECT_GT(Red(x, y), 200) << "sliced frame at " << x << "," << y;
  for (auto [x, y] : {std::pair{110, 150}, {290, 150}, {200, 110}, {200, 190}, {200, 150}})
    EXPECT_LT(Red(x, y), 50) << "sliced middle at " << x << "," << y;
  for (auto [x, y] : {std::pair{421, 110}, {410, 121}, {441, 150}, {481, 181}}) EXPECT_GT(Red(x, y), 200) << x << "," << y;
  for (auto [x, y] : {std::pair{410, 110}, {430, 130}, {450, 150}, {490, 190}}) EXPECT_LT(Red(x, y), 50) << x << "," << y;
  // Without a border a sliced image stretches whole: a 40 pixel frame across.
  sliced->border[0] = sliced->border[1] = sliced->border[2] = sliced->border[3] = 0;
  Draw();
  EXPECT_GT(Red(130, 150), 200);
  app::TextureCache::SetImageSource(nullptr);
}

TEST_F(UiDrawerTest, AnEmitterDrawsItsParticlesWhereTheyAreInItsRectangle) {
  engine::Object* o = engine::UI::CreateObject("Sparks", canvas);
  engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, {200, 720 - 100 - 200}, {400, 200});  // x 200-600, y 100-300
  o->SetActive(false);
  auto* sparks = o->AddComponent<engine::ParticleEmitter>();
  sparks->origin = engine::ParticleEmitter::Origin::Centre;
  sparks->burst = 1;
  sparks->rate = 0;
  sparks->speed = {0.25f, 0.25f};
  sparks->angle = 0;  // to the right, a quarter of the width a second
  sparks->spread = 0;
  sparks->lifetime = {10, 10};
  sparks->startSize = sparks->endSize = 20;
  sparks->colors = {{1, 0, 0, 1}};
  o->SetActive(true);  // showing plays the burst
  Draw();
  EXPECT_GT(Red(400, 200), 200) << "the spark at the centre";
  sparks->Step(1);
  Draw();
  EXPECT_LT(Red(400, 200), 50);
  EXPECT_GT(Red(500, 200), 200) << "the spark a quarter of the width on";
  o->SetActive(false);
  o->SetActive(true);  // shown again, it starts over from the centre
  Draw();
  EXPECT_GT(Red(400, 200), 200);
  EXPECT_LT(Red(500, 200), 50);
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
