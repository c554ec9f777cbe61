/*
 * Runs tweens frame by frame and checks the values they write, when their callbacks fire, and that
 * finished or stopped tweens leave the running set. A tween is started on a target, adjusted by
 * chained calls, and then moved on by the frames, on scaled time unless SetUpdate(true) is given.
 * The last test checks the easing curves directly, without objects or frames.
 */
#include <vector>

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using TweenTest = hgtest::EngineTest;

TEST_F(TweenTest, MovesWithItsEasingAndCompletesOnce) {
  Object* o = Object::Create("o");
  int done = 0;
  Tween::LocalMove(o, {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Frames(15, 1.0f / 60);  // a quarter second
  EXPECT_NEAR(o->localPosition.x, 5.0f, 1e-3);
  Frames(15, 1.0f / 60);
  // Compared exactly: the last frame must land on the target value itself, not merely near it.
  EXPECT_EQ(o->localPosition.x, 10.0f);
  EXPECT_EQ(done, 1);
  Frames(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, KillStopsWithoutCallbackUnlessCompleting) {
  Object* o = Object::Create("o");
  int done = 0;
  TweenHandle a = Tween::Scale(o, 2.0f, 1.0f).OnComplete([&] { ++done; });
  Frames(6, 0.1f);
  a.Kill();
  float held = o->localScale.x;
  EXPECT_GT(held, 1.0f);
  Frames(10, 0.1f);
  EXPECT_EQ(o->localScale.x, held);
  EXPECT_FALSE(a.IsActive());

  // Relative, so 360 is a turn added to the start angle. Kill(true) jumps to the end and calls
  // OnComplete, which makes the count 1, as the first tween was killed without its callback.
  TweenHandle b = Tween::Rotate(o, {0, 360, 0}, 0.4f).SetRelative().SetEase("easeInOutBack").OnComplete([&] { ++done; });
  Frames(1, 0.1f);
  b.Kill(true);
  EXPECT_EQ(o->localEulerAngles.y, 360.0f);
  EXPECT_EQ(done, 1);

  // A destroyed target ends its tweens quietly.
  Tween::LocalMoveY(o, 5, 1.0f).OnComplete([&] { ++done; });
  Object::Destroy(o);
  Frames(20, 0.1f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tween::Count(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhilePausedAndDelaysHold) {
  Object* o = Object::Create("o");
  auto* group = o->AddComponent<CanvasGroup>();
  group->alpha = 0;
  Time::setTimeScale(0);
  Tween::Fade(group, 1.0f, 0.5f).SetUpdate(true).SetEase(Ease::Linear);
  Tween::LocalMoveX(o, 3, 0.5f);
  // 30 default frames are 0.5 s of real time: the whole fade, and nothing of the move.
  Frames(30);
  EXPECT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(o->localPosition.x, 0.0f);  // scaled time stands still
  Time::setTimeScale(1);

  Object* p = Object::Create("p");
  p->localPosition.y = 1;
  Tween::LocalMoveY(p, 4, 0.2f).SetDelay(0.3f).SetEase(Ease::Linear);
  Frames(2, 0.1f);
  p->localPosition.y = 2;  // the start value is read when the delay is over
  // 0.4 s have passed, 0.3 of them delay, so the tween is 0.1 s into its 0.2 s.
  Frames(2, 0.1f);
  EXPECT_NEAR(p->localPosition.y, 3.0f, 1e-4);  // half way from 2 to 4
  Frames(2, 0.1f);
  EXPECT_EQ(p->localPosition.y, 4.0f);
}

TEST(EaseTest, NamedCurvesKeepTheirEndsAndShapes) {
  // Names are accepted with or without "ease" in front and with either case of the first letter.
  for (const char* name : {"linear", "easeInOutBack", "OutElastic", "inBack", "InOutBounce", "outQuad"}) {
    Ease e;
    ASSERT_TRUE(ParseEase(name, e)) << name;
    EXPECT_EQ(Evaluate(e, 0), 0.0f) << name;
    EXPECT_EQ(Evaluate(e, 1), 1.0f) << name;
  }
  Ease bad;
  EXPECT_FALSE(ParseEase("wobbly", bad));
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);      // back dips below the start
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);  // elastic overshoots the end
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutBack, 0.5f), 0.5f);
}

}  // namespace
