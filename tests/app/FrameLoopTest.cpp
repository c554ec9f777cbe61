// The frame loop against real time. In the window the 60 Hz engine is stepped from the real time each
// frame took, so the player's timers and the day clock keep real time at any frame rate, a slow frame or
// a stall is caught up over the next frames, and a very long one is dropped. Headless, frames run as fast
// as the machine goes, but the clock kept on the device never gets ahead of the server time plus the
// real time that passed.
#include "app/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

#include "app/RealTimeSteps.h"
#include "backend/remote/RemoteBackend.h"
#include "core/player/TimeManager.h"
#include "engine/RealClock.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "platform/Prefs.h"
#include "server/BackendManager.h"
#include "support/LoopbackHttpServer.h"
#include "support/PlayerFixture.h"

namespace {

using Clock = std::chrono::system_clock;

/// Drives the loop as the window does, with frames whose real length the test gives: each frame's
/// length is added to `now`, the real time the steps and the day clock's bound read.
class TimedFrames : public app::FrameDriver {
 public:
  TimedFrames(std::vector<double> lengths, double& now) : lengths_(std::move(lengths)), now_(now) {}
  int StepsThisFrame() override { return steps_.Take(); }
  void EndFrame() override { now_ += lengths_[next_++ % lengths_.size()]; }

 private:
  std::vector<double> lengths_;
  size_t next_ = 0;
  double& now_;
  app::RealTimeSteps steps_{[this] { return now_; }};
};

constexpr double kStep = app::kFrameDelta;

class FrameLoopTest : public hgtest::PlayerTestBase {
 protected:
  void SetUp() override {
    PlayerTestBase::SetUp();
    platform::Prefs::UseMemory();
  }
  /// Starts the day clock at the server time with no time away, and 10 of 50 stamina.
  void StartClock(Clock::time_point server) {
    P().m_nStamina = 10;
    server_.serverTime = server;
    TimeManager::Instance().Set_SaveTime(TimeManager::DateTime_ToString(server));
    TimeManager::Instance().Start_DateCheckFunc();
  }
  static TimeManager::DateTime KeptClock() {
    return *TimeManager::Parse_DateTime(platform::Prefs::GetString(TimeManager::kLocalKey, ""));
  }
};

TEST_F(FrameLoopTest, InTheWindowStaminaAndTheDayClockFollowRealTimeAtAnyFrameRate) {
  const auto t0 = *TimeManager::Parse_DateTime("2026-03-05 10:00:00");
  // (frame lengths, repeated) a steady 60, 30 and 25 frames a second, 10, and an uneven mix
  const std::vector<std::vector<double>> cases = {
      {1.0 / 60}, {1.0 / 30}, {0.040}, {0.100}, {0.004, 0.031, 0.016, 0.070}};
  for (const auto& lengths : cases) {
    SCOPED_TRACE(lengths.front());
    engine::Engine::Reset();
    hgtest::SetAccountLevelChart();
    platform::Prefs::UseMemory();
    double now = 0;
    engine::RealClock::SetSource([&now] { return now; });
    StartClock(t0);
    TimedFrames driver(lengths, now);
    double cycle = 0;
    for (double l : lengths) cycle += l;
    app::RunFrameLoop(driver, static_cast<long long>(150.0 / cycle) * static_cast<long long>(lengths.size()));

    // The last frame's own time is stepped by the frame after it: the game is behind by at most that
    // frame and part of a step, and never ahead.
    const double longest = *std::max_element(lengths.begin(), lengths.end());
    ASSERT_GT(now, 145.0);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), now - longest / 2, longest / 2 + kStep);
    EXPECT_EQ(P().Get_Stamina(), 12);  // one point a minute
    EXPECT_NEAR(TimeManager::SecondsBetween(t0, TimeManager::Instance().Get_Curr_DateTime()), now, 1 + longest);
    EXPECT_NEAR(TimeManager::SecondsBetween(t0, KeptClock()), now, 1 + longest);
  }
}

TEST_F(FrameLoopTest, AStallIsCaughtUpOverTheNextFramesAndOneBeyondTheLimitIsDropped) {
  double now = 0;
  app::RealTimeSteps steps([&now] { return now; });
  // A step each 1/60 s; a frame half a step early still runs one, and the next waits the longer.
  now += kStep;
  EXPECT_EQ(steps.Take(), 1);
  EXPECT_NEAR(steps.UntilNextStep(), kStep, 1e-9);
  now += 0.5 * kStep;
  EXPECT_EQ(steps.Take(), 1);
  EXPECT_NEAR(steps.UntilNextStep(), 1.5 * kStep, 1e-9);
  now += 1.5 * kStep;
  EXPECT_EQ(steps.Take(), 1);
  EXPECT_NEAR(steps.UntilNextStep(), kStep, 1e-9);

  // A 2-second stall (a blocking save) owes 120 steps, played off at most 8 a frame.
  now += 120 * kStep;
  int total = 0;
  std::vector<int> perFrame;
  for (int frame = 0; frame < 30; ++frame) {
    perFrame.push_back(steps.Take());
    total += perFrame.back();
    now += kStep;
  }
  EXPECT_EQ(perFrame.front(), app::RealTimeSteps::kMaxStepsPerFrame);
  EXPECT_EQ(perFrame.back(), 1);
  EXPECT_EQ(total, 120 + 29);  // the stall and the 29 frames after the first, all stepped

  // Beyond the limit the owed time is dropped: 30 s away plays off only the limit's steps.
  now += 30.0 - kStep;
  int after = 0;
  for (int i = 0; i < 100 && steps.UntilNextStep() == 0; ++i) after += steps.Take();
  EXPECT_EQ(after, static_cast<int>(std::lround(app::RealTimeSteps::kMaxOwedSeconds / kStep)));
}

TEST_F(FrameLoopTest, AHeadlessRunKeepsAClockNoLaterThanTheWallClock) {
  // The real clock and the wall clock as they are: the headless run steps far faster than real time.
  const auto start = std::chrono::floor<std::chrono::seconds>(Clock::now());
  StartClock(start);
  app::HeadlessDriver driver;
  const long long frames = 60 * (600 - 10);  // short of the 600-second resync, which would hide it
  app::RunFrameLoop(driver, frames);
  const auto wall = Clock::now();

  // The game's own clock ran ahead with its frames; what it kept did not.
  EXPECT_GE(TimeManager::SecondsBetween(start, TimeManager::Instance().Get_Curr_DateTime()), 589);
  EXPECT_LE(KeptClock(), wall);
  EXPECT_GE(KeptClock(), start);
}

// A headless frame waits for the backend's calls, but not for a server that holds one unanswered: the
// frames go on, so the start-up's real-time budget can run out and show its notice.
TEST_F(FrameLoopTest, AHeadlessFrameDoesNotWaitForAServerThatNeverAnswers) {
  hgtest::LoopbackHttpServer server;
  server.Set("/api/GetServerTime", {200, std::string(256, ' ') + "{}", true});  // half, then silence
  backend::RemoteBackendOptions o;
  o.url = server.Url("");
  auto client = std::make_shared<backend::RemoteBackend>(o);
  BackendManager::Set_Service(client);
  client->Async([](backend::BackendService& s) { return s.GetServerTime(); }, nullptr);
  ASSERT_TRUE(server.WaitUntilPaused(std::chrono::seconds(5)));
  app::HeadlessDriver driver;
  auto frame = std::async(std::launch::async, [&driver] { return driver.BeginFrame(); });
  EXPECT_EQ(frame.wait_for(std::chrono::seconds(3)), std::future_status::ready) << "the frame waited for the server";
  frame.wait();
  BackendManager::Set_Service(nullptr);
  client->Shutdown(std::chrono::milliseconds(0));
}

}  // namespace
