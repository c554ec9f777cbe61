#include "app/WorldDrawer.h"

#include <gtest/gtest.h>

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

}  // namespace
