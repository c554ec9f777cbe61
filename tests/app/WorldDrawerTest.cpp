#include "app/WorldDrawer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "app/Display.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

TEST(WorldDrawerTest, AFigureBobsAsItWalksLungesAsItAttacksAndFadesAsItDies) {
  struct Case {
    const char* animation;
    float time, duration;
    float forward, up, alpha;
  };
  const Case cases[] = {
      {"Move", 0.2f, 0.8f, 0, 0.06f, 1},   // a quarter step: the top of the bob
      {"Walk", 0.4f, 0.8f, 0, 0, 1},       // half a step: back on the ground
      {"Attack", 0.4f, 0.8f, 0.25f, 0, 1},  // the middle of the swing: furthest forward
      {"Attack", 0.8f, 0.8f, 0, 0, 1},
      {"Die", 0.3f, 0.6f, 0, 0, 0.5f},
      {"Die", 0.9f, 0.6f, 0, 0, 0},  // held at the end
      {"Idle", 0.5f, 1, 0, 0, 1},
      {"Die", 0, 0, 0, 0, 1},  // an animation of no length does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animation) + " " + std::to_string(c.time));
    const app::FigurePose pose = app::PoseFor(c.animation, c.time, c.duration);
    EXPECT_NEAR(pose.forward, c.forward, 1e-5);
    EXPECT_NEAR(pose.up, c.up, 1e-5);
    EXPECT_NEAR(pose.alpha, c.alpha, 1e-5);
  }
}

// A trail drawn behind an object that crossed the left half of the screen, read back from an offscreen
// frame: the camera shows 72 pixels per world unit around its centre (640, 360).
class TrailDrawTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    display = app::Display::OpenOffscreen(1280, 720, error);
    ASSERT_TRUE(display) << error;
    presenter = std::make_unique<app::Presenter>(*display);
    engine::Object* eye = engine::Object::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->localPosition = {0, 0, -10};
    eye->AddComponent<engine::Camera>()->backgroundColor = engine::Color::Black();
    arrow = engine::Object::Create("Arrow");
    arrow->localPosition = {-4, 0, 0};
    trail = arrow->AddComponent<engine::TrailRenderer>();
    trail->time = 1;
    trail->startWidth = trail->endWidth = 0.5f;  // 36 pixels across
    trail->startColor = {1, 0, 0, 1};
    trail->endColor = {1, 0, 0, 0};
  }
  void TearDown() override {
    presenter.reset();
    display.reset();
    EngineTest::TearDown();
  }
  int Red(int x, int y) {
    SDL_Surface* s = display->surface();
    Uint32 p = static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
    return static_cast<int>((p >> 16) & 0xff);
  }
  app::SdlSession sdl{false};
  std::unique_ptr<app::Display> display;
  std::unique_ptr<app::Presenter> presenter;
  engine::Object* arrow = nullptr;
  engine::TrailRenderer* trail = nullptr;
};

TEST_F(TrailDrawTest, TheStripRunsBehindTheObjectAndFadesTowardItsOldestEnd) {
  for (int i = 0; i < 20; ++i) {  // from x = -4 to 0 in 0.4 s
    arrow->localPosition.x += 0.2f;
    Frames(1, 0.02f);
  }
  presenter->DrawFrame();
  EXPECT_GT(Red(640 - 72, 360), 200);      // x = -1, 0.05 s old
  EXPECT_GT(Red(640 - 72 * 3, 360), 130);  // x = -3, 0.35 s old: fainter
  EXPECT_LT(Red(640 - 72 * 3, 360), Red(640 - 72, 360));
  EXPECT_GT(Red(640 - 72, 360 - 12), 150);  // within its width
  EXPECT_LT(Red(640 - 72, 360 - 30), 20);   // above it
  EXPECT_LT(Red(640 + 72, 360), 20);        // ahead of the object
  EXPECT_LT(Red(640 - 72 * 5, 360), 20);    // before it started

  trail->Clear();
  presenter->DrawFrame();
  EXPECT_LT(Red(640 - 72, 360), 20);
}

}  // namespace
