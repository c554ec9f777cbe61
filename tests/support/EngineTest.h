// Shared fixture: every test starts from a reset engine and drives frames with fixed deltas.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace hgtest {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Reset(); }
  void TearDown() override { engine::Engine::Reset(); }

  static constexpr float kFrame = 1.0f / 60.0f;
  /// Runs n frames of the given delta.
  static void Frames(int n, float delta = kFrame) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(delta);
  }
};

}  // namespace hgtest
