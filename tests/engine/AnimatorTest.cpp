#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using AnimatorTest = hgtest::EngineTest;

TEST_F(AnimatorTest, NormalisedTimeReachesOneAfterOnePlayAndShowingRestarts) {
  std::string error;
  auto c = AnimatorController::Parse(R"({"name": "Effect_HEAL", "states": [
      {"name": "Play", "frames": ["h0", "h1", "h2", "h3"], "frameTime": 0.05},
      {"name": "Spin", "frames": ["s0", "s1"], "frameTime": 0.1, "loop": true}]})", &error);
  ASSERT_TRUE(c) << error;
  AnimatorControllers::Register("Effect_HEAL", c);
  Object* o = Object::Create("fx");
  auto* sprite = o->AddComponent<SpriteRenderer>();
  auto* anim = o->AddComponent<Animator>();
  anim->controllerName = "Effect_HEAL";
  Frames(1, 0.0f);  // the default state starts when the object shows
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Play"));
  EXPECT_EQ(sprite->sprite, "h0");
  Frames(2, 0.05f);
  EXPECT_EQ(sprite->sprite, "h2");
  EXPECT_LT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  Frames(2, 0.05f);
  EXPECT_GE(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  EXPECT_EQ(sprite->sprite, "h3");  // a one-shot state holds its last frame

  o->SetActive(false);  // a pooled effect shown again plays from the start
  o->SetActive(true);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

  anim->Play("Spin");
  anim->speed = 2;
  Frames(3, 0.1f);  // 0.6 s of state time over a 0.2 s loop
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f, 1e-4);
  anim->Play("Missing");
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
}

}  // namespace
