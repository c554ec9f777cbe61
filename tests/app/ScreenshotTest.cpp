// The offscreen --screenshot run: a scene with a Korean label, an image, a missing sprite and a world
// sprite is drawn, and the PNG shows ink where each of them stands and the background elsewhere.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "app/Options.h"
#include "app/TextureCache.h"
#include "app/WindowRunner.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {

// A solid 40x40 red PNG, encoded by SDL_image.
std::shared_ptr<const std::vector<uint8_t>> RedPng() {
  std::string path = testing::TempDir() + "/red_" + std::to_string(getpid()) + ".png";
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 230, 20, 20, 255));
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  auto bytes = std::make_shared<const std::vector<uint8_t>>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  return bytes;
}

engine::Object* Widget(const char* name, engine::Object* parent, engine::Vec2 pos, engine::Vec2 size) {
  engine::Object* o = engine::Object::Create(name, parent);
  engine::RectTransform::Of(o)->Place({0, 0}, {0, 0}, pos, size);  // bottom left corner at pos
  return o;
}

void BuildScene() {
  engine::Object* cam = engine::Object::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 0.5f, 1};
  engine::Object* unit = engine::Object::Create("Ant_1002");
  unit->localPosition = {-4, 0, 0};  // 4 units left of the centre: x = 640 - 4 * 72 = 352
  unit->AddComponent<engine::SpriteRenderer>()->sprite = "Ant_1002_Idle";
  engine::Object* boss = engine::Object::Create("Boss_16");
  boss->localPosition = {4, -1, 0};  // stands at x = 640 + 288 = 928, y = 360 + 72 = 432 from the top
  auto* figure = boss->AddComponent<engine::SkeletonAnimation>();
  figure->SetSkeletonData(engine::SkeletonData::Parse(
      R"({"name": "Boss_16", "size": [2, 2], "animations": [{"name": "walk", "duration": 1, "loop": true}]})"));
  figure->state().SetAnimation(0, "walk", true);

  engine::Object* canvas = engine::Object::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::RectTransform::Of(canvas);
  Widget("Icon", canvas, {100, 500}, {80, 80})->AddComponent<engine::Image>()->sprite = "Red";
  Widget("Missing", canvas, {300, 500}, {120, 80})->AddComponent<engine::Image>()->sprite = "Icon_Nowhere";
  auto* label = Widget("Title", canvas, {700, 100}, {400, 60})->AddComponent<engine::Text>();
  label->text = "<color=#FFFF00>안녕하세요</color> 개미";
  label->fontSize = 40;
}

class ScreenshotTest : public hgtest::EngineTest {};

TEST_F(ScreenshotTest, KoreanTextImagesAndSpritesLeaveInkWhereTheyStand) {
  app::TextureCache::SetImageSource([png = RedPng()](const std::string& name) {
    return name == "Red" ? png : nullptr;
  });
  engine::SceneManager::Register("ShotScene", BuildScene);
  std::string file = testing::TempDir() + "/shot_" + std::to_string(getpid()) + ".png";
  app::ParseResult parsed = app::ParseOptions({"--screenshot", file, "--frames", "2", "--scene", "ShotScene"});
  ASSERT_TRUE(parsed.ok);
  ASSERT_EQ(app::RunWindow(parsed.options, true), 0);
  app::TextureCache::SetImageSource(nullptr);

  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(shot->w, 1280);
  ASSERT_EQ(shot->h, 720);
  auto pixel = [&](int x, int y) {  // y measured from the top
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x], shot->format, &r, &g, &b, &a);
    return std::array<int, 3>{r, g, b};
  };
  auto countInk = [&](int x0, int y0, int x1, int y1, auto isInk) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += isInk(pixel(x, y)) ? 1 : 0;
    return n;
  };
  auto notBackground = [](std::array<int, 3> p) { return !(p[0] == 0 && p[1] == 0 && p[2] == 128); };
  auto red = [](std::array<int, 3> p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; };
  auto yellow = [](std::array<int, 3> p) { return p[0] > 200 && p[1] > 200 && p[2] < 100; };

  // The image: canvas (100..180, 500..580 from the bottom) is rows 140..220 from the top.
  EXPECT_EQ(countInk(105, 145, 175, 215, red), 70 * 70);
  EXPECT_GT(countInk(300, 140, 420, 220, notBackground), 120 * 80 / 2) << "missing sprite has no placeholder";
  // The Korean words in yellow, then white ones, in the label's box (rows 560..620).
  EXPECT_GT(countInk(700, 560, 1100, 620, yellow), 200);
  EXPECT_GT(countInk(700, 560, 1100, 620, notBackground), 400);
  // The world sprite's placeholder: 1 unit (72 px) square around (352, 360).
  EXPECT_GT(countInk(320, 330, 385, 390, notBackground), 60 * 55);
  // The skeletal figure's stand-in: 2 units (144 px) square standing on (928, 432), naming its animation.
  EXPECT_GT(countInk(860, 292, 996, 428, notBackground), 136 * 136 * 3 / 4);
  EXPECT_EQ(countInk(860, 440, 996, 470, notBackground), 0);
  // Elsewhere the camera's background.
  EXPECT_EQ(countInk(500, 300, 600, 400, notBackground), 0);
  EXPECT_EQ(countInk(0, 0, 60, 60, notBackground), 0);
  SDL_FreeSurface(shot);
  std::remove(file.c_str());
}

TEST_F(ScreenshotTest, LetterboxBarsAreOpaqueBlack) {
  engine::SceneManager::Register("ShotScene", BuildScene);
  std::string file = testing::TempDir() + "/bars_" + std::to_string(getpid()) + ".png";
  // Taller than 16:9: bars of (900 - 720) / 2 = 90 rows above and below the frame.
  app::ParseResult parsed =
      app::ParseOptions({"--screenshot", file, "--frames", "1", "--scene", "ShotScene", "--resolution", "1280x900"});
  ASSERT_TRUE(parsed.ok);
  ASSERT_EQ(app::RunWindow(parsed.options, true), 0);

  SDL_Surface* raw = IMG_Load(file.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  ASSERT_EQ(shot->h, 900);
  auto rgba = [&](int x, int y) {
    Uint8 r, g, b, a;
    SDL_GetRGBA(static_cast<Uint32*>(shot->pixels)[y * shot->pitch / 4 + x], shot->format, &r, &g, &b, &a);
    return std::array<int, 4>{r, g, b, a};
  };
  for (auto [x, y] : {std::pair{0, 0}, {640, 45}, {1279, 89}, {0, 810}, {1279, 899}})
    EXPECT_EQ(rgba(x, y), (std::array<int, 4>{0, 0, 0, 255})) << x << "," << y;
  EXPECT_EQ(rgba(550, 450), (std::array<int, 4>{0, 0, 128, 255}));  // the camera's background, inside the frame
  SDL_FreeSurface(shot);
  std::remove(file.c_str());
}

}  // namespace
