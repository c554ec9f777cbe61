// The log: lines written once until an engine reset.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/LogOnce.h"
#include "support/EngineTest.h"

namespace {

using engine::Log;
using engine::LogOnce;
using LogTest = hgtest::EngineTest;

int CountCaptured(const std::string& fragment) {
  int n = 0;
  for (const std::string& line : Log::Captured()) n += line.find(fragment) != std::string::npos;
  return n;
}

TEST_F(LogTest, AOnceLineIsWrittenOnceUntilTheEngineResets) {
  Log::ClearCaptured();
  for (int i = 0; i < 3; ++i) LogOnce::Warning("cell {0}: '{1}' is not a number", "Cost", "x");
  LogOnce::Warning("cell {0}: '{1}' is not a number", "Cost", "y");  // another text is another line
  LogOnce::Error("no text for code 7");
  LogOnce::Error("no text for code 7");
  EXPECT_EQ(CountCaptured("cell Cost: 'x'"), 1);
  EXPECT_EQ(CountCaptured("cell Cost: 'y'"), 1);
  EXPECT_EQ(CountCaptured("no text for code 7"), 1);

  engine::Engine::Reset();
  LogOnce::Warning("cell {0}: '{1}' is not a number", "Cost", "x");
  EXPECT_EQ(CountCaptured("cell Cost: 'x'"), 2);
}

}  // namespace
