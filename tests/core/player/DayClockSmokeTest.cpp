// The day clock over a real embedded backend: a player loaded from it, the clock started after time away,
// a day and a half of frames across two UTC midnights with the server's clock moving as the game's does,
// and what the clock asked to save and log found in the backend.
#include <chrono>
#include <cmath>

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "engine/RealClock.h"
#include "engine/Time.h"
#include "platform/Resources.h"
#include "support/SaveFixture.h"

namespace {

using nlohmann::json;
using std::chrono::system_clock;

TimeManager::DateTime At(const std::string& text) { return *TimeManager::Parse_DateTime(text); }

constexpr int kThreeDays = 3 * 24 * 3600;  // the run's access token outlives it

class DayClockSmokeTest : public hgtest::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // A session whose token lasts the whole simulated run, so the test sees the clock's saves rather
    // than the token repair.
    session_.reset();
    session_ = std::make_unique<hgtest::SaveSession>(temp_.File("backend"), "player-1", kThreeDays);
    ASSERT_FALSE(session_->userIndate.empty());
    session_->StartRun();
    platform::Resources::SetRoot(std::string(HG_FIXTURES_DIR) + "/language_a");
    LanguageManager::Instance().Load_LanguagePack();
    // The simulated days pass in real time, as in the window.
    engine::RealClock::SetSource([] { return engine::Time::realtimeSinceStartup(); });
  }
  void TearDown() override {
    platform::Resources::SetRoot("");
    SaveTest::TearDown();
  }

  /// The backend's clock shows the moment (to a second), as a server's clock would, however long the
  /// machine takes between frames.
  void ServerAt(TimeManager::DateTime moment) {
    S().Service().SetFixedTime(std::chrono::round<std::chrono::seconds>(moment));
  }
  /// Frames of the delta for the seconds; in each the server's clock shows the game's clock of that frame.
  void Run(double seconds, float delta) {
    const auto step = std::chrono::duration_cast<system_clock::duration>(std::chrono::duration<double>(delta));
    for (double t = 0; t < seconds; t += delta) {
      S().Service().WaitForPendingCalls();  // a resync's answer is the time of the frame that asked it
      ServerAt(T().Get_Curr_DateTime() + step);
      engine::Engine::Step(delta);
    }
  }
  /// Every save asked so far has been written and its completion has run.
  void Settle() {
    ASSERT_TRUE(S().PumpUntil([&] { return !Driver().m_isInserting_DataSave_Async; }));
    S().Pump();
  }
  static TimeManager& T() { return TimeManager::Instance(); }
  const json& Field(const std::string& section, const std::string& field) {
    stored_ = Stored(section);
    return stored_["M"][section]["M"][field];
  }
  int Count(const std::string& type) {
    int n = 0;
    for (const std::string& t : LogTypes()) n += t == type;
    return n;
  }

  json stored_;
};

/// Seconds from the expected moment to the stored date-time text; a large number when it is unreadable.
long long SecondsOff(const json& text, const char* expected) {
  auto t = text.is_string() ? TimeManager::Parse_DateTime(text.get<std::string>()) : std::nullopt;
  return t ? std::llabs(TimeManager::SecondsBetween(At(expected), *t)) : 1LL << 40;
}

/// The stored date-time text lies from the first moment to the second, within a second either way (the
/// server's clock is set to the nearest second). A queued save is written some frames after it was asked.
bool Within(const json& text, TimeManager::DateTime from, TimeManager::DateTime to) {
  auto t = text.is_string() ? TimeManager::Parse_DateTime(text.get<std::string>()) : std::nullopt;
  return t && *t >= from - std::chrono::seconds(1) && *t <= to + std::chrono::seconds(1);
}

TEST_F(DayClockSmokeTest, TwoMidnightsOfFramesLeaveTheirSavesInTheBackend) {
  Player& player = Player::Instance();
  EXPECT_TRUE(LanguageManager::IsLoaded(LanguageManager::Get_Nation_Name()));
  ServerAt(At("2026-03-05 23:50:30"));
  NewPlayer();
  EXPECT_LE(SecondsOff(T().m_sSaveTime, "2026-03-05 23:50:30"), 2);  // no local clock yet: the saved time
  ASSERT_TRUE(player.Minus_Stamina(10));
  player.Set_Attendance_Previous(player.Get_Attendance_Current());  // today's day claimed on both boards
  player.Set_Event_Attendance_Previous(player.Get_Event_Attendance_Current());

  // About 510 seconds away: eight points of stamina, then the start's blocking save.
  ServerAt(At("2026-03-05 23:59:00"));
  T().Start_DateCheckFunc();
  Settle();
  EXPECT_EQ(Field("Money", "Stamina")["N"], "48");
  EXPECT_EQ(Field("Attendance", "Curr_Attendance")["N"], "0");
  EXPECT_LE(SecondsOff(Field("SaveTime", "SaveTime")["S"], "2026-03-05 23:59:00"), 2);

  // Across the first midnight: the board advances, and the day's save holds it.
  Run(10 * 60, 10.0f);
  Settle();
  EXPECT_LE(SecondsOff(TimeManager::DateTime_ToString(T().Get_Curr_DateTime()), "2026-03-06 00:09:00"), 2);
  EXPECT_EQ(Field("Attendance", "Curr_Attendance")["N"], "1");
  EXPECT_EQ(Field("Attendance", "Event_Curr_Attendance")["N"], "1");
  EXPECT_TRUE(Within(Field("SaveTime", "SaveTime")["S"], At("2026-03-06 00:00:00"), T().Get_Curr_DateTime()))
      << stored_.dump();
  EXPECT_EQ(Field("Money", "Stamina")["N"], "50");  // the refill's own saves

  // The player claims the new day; the next midnight advances the boards once more.
  player.Set_Attendance_Previous(1);
  player.Set_Event_Attendance_Previous(1);
  Run(24 * 3600, 10.0f);
  Settle();
  const std::string clock = TimeManager::DateTime_ToString(T().Get_Curr_DateTime());
  EXPECT_LE(SecondsOff(clock, "2026-03-07 00:09:00"), 10);
  EXPECT_EQ(Field("Attendance", "Curr_Attendance")["N"], "2");
  EXPECT_EQ(Field("Attendance", "Prev_Attendance")["N"], "1");
  EXPECT_EQ(Field("Attendance", "Event_Curr_Attendance")["N"], "2");
  EXPECT_TRUE(Within(Field("SaveTime", "SaveTime")["S"], At("2026-03-07 00:00:00"), T().Get_Curr_DateTime()))
      << stored_.dump();
  EXPECT_EQ(platform::Prefs::GetString(TimeManager::kLocalKey), clock);

  // The start and both day changes logged their attendance; every 300 counted seconds logged the money.
  EXPECT_EQ(Count("Attendance"), 3);
  EXPECT_EQ(Count("Money"), T().m_nTimeCount / 300);
  for (const auto& [type, param] : Logs())
    if (type == "Money") {
      EXPECT_EQ(param["Money"]["Money"]["Stamina"], 50) << param.dump();
      EXPECT_EQ(param["Client Version"], "1.1.10");
    }
}

}  // namespace
