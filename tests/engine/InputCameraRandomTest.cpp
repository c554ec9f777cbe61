/*
 * Injects touches, keys and mouse buttons and reads them back, maps points between screen and
 * world, and checks the seeded random numbers. Injected input can be read at once, and stepping a
 * frame then ages it: one-frame flags drop and finished touches leave. The camera test relies on
 * the screen size it sets itself. Input and random state are shared by the whole program, and
 * Engine::Reset brings both back to their start.
 */
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using InputTest = hgtest::EngineTest;

// A touch with no new event turns Stationary at the next frame. An ended one still counts in the
// frame it ended and is gone after the next step, so finger 1 moves from index 1 to index 0: an
// index is not a finger id.
TEST_F(InputTest, TouchPhasesAgeFrameByFrame) {
  Input::InjectTouch(0, TouchPhase::Began, {10, 10});
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::anyKeyDown());
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::anyKeyDown());

  Input::InjectTouch(1, TouchPhase::Began, {50, 50});  // a second finger: the first stays first
  Input::InjectTouch(0, TouchPhase::Moved, {14, 7});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The step from (10, 10) to (14, 7) is (4, -3).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(4, -3));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  Frames(1);
  Input::InjectTouch(0, TouchPhase::Ended, {14, 7});
  EXPECT_EQ(Input::touchCount(), 2);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range gives a default touch
}

// Pressed and released flags last one frame, while the held state stays until the button is let
// go.
TEST_F(InputTest, KeysAndMouseButtonsCountForOneFrame) {
  Input::InjectKeyDown(KeyCode::Escape);
  Input::InjectMouseButton(0, true, {3, 4});
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec2(3, 4));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButton(0));
  Input::InjectMouseButton(0, false, {3, 4});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(7));
  // No frame has passed since the release, so the flag would still be set here if the reset did
  // not clear it.
  Engine::Reset();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

// The orthographic size is half the view's height: 720 pixels show 10 units, or 72 pixels a unit.
// The right edge is 640 pixels from the middle, about 8.89 units, giving x = 11.89. World y = 6 is
// 5 above the camera, the top edge.
TEST_F(InputTest, CameraMapsScreenAndWorldBothWays) {
  EXPECT_EQ(Camera::main(), nullptr);
  Object* o = Object::Create("Main Camera");
  o->tag = "MainCamera";
  o->localPosition = {3, 1, -10};
  auto* cam = o->AddComponent<Camera>();
  Object::Create("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  Screen::SetSize(1280, 720);
  cam->orthographicSize = 5;
  Vec3 w = cam->ScreenToWorldPoint({1280, 360, 0});
  EXPECT_FLOAT_EQ(w.x, 3 + 5 * 1280.0f / 720.0f);
  EXPECT_FLOAT_EQ(w.y, 1);
  Vec3 s = cam->WorldToScreenPoint({3, 6, 0});
  EXPECT_FLOAT_EQ(s.x, 640);
  EXPECT_FLOAT_EQ(s.y, 720);
  o->SetActive(false);
  EXPECT_NE(Camera::main(), cam);
}

// The integer range leaves out its upper end, while the float range may return it. The draws
// follow from seed 42, so whether both ends turn up is the same in each run.
TEST(RandomTest, SeedReplaysAndRangesKeepTheirEnds) {
  Random::InitState(42);
  std::vector<float> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::value());
  Random::InitState(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::value(), first[static_cast<size_t>(i)]);

  bool sawMin = false, sawMaxMinusOne = false;
  for (int i = 0; i < 2000; ++i) {
    int r = Random::Range(-2, 3);
    ASSERT_GE(r, -2);
    ASSERT_LT(r, 3);
    sawMin |= r == -2;
    sawMaxMinusOne |= r == 2;
    float f = Random::Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    Vec3 p = Random::insideUnitSphere();
    ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
  }
  EXPECT_TRUE(sawMin && sawMaxMinusOne);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);

  Engine::Reset();  // a clean start replays the default sequence
  float a = Random::value();
  Engine::Reset();
  EXPECT_EQ(Random::value(), a);
}

}  // namespace
