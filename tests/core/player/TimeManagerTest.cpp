// The day clock: its start with the time away, the day change at UTC midnight, the once-a-second local
// clock, the money log and the resync, pause, resume and quit, store period ends and the battle time
// scale.
#include "core/player/TimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/AppLifecycle.h"
#include "engine/Log.h"
#include "engine/RealClock.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "platform/Prefs.h"
#include "support/PlayerFixture.h"
#include "support/RecordingAnalyticsSink.h"

namespace {

using Gacha_Type = Player::eGachaType;
using Period = QuestController::ePeriod;

TimeManager::DateTime At(const std::string& text) { return *TimeManager::Parse_DateTime(text); }

constexpr const char* kStartSave = "SaveTime/Money/Relic/Box/Store/Quest/Attendance";
constexpr const char* kDaySave = "SaveTime/Box/Store/Quest/Attendance";

Quest_Info MakeQuest(Period period, int code, int progress, bool complete) {
  Quest_Info quest;
  quest.Set_Period(period);
  quest.Set_Code(code);
  quest.Set_Progress(progress);
  quest.Set_IsComplete(complete);
  return quest;
}

class TimeManagerTest : public hgtest::PlayerTestBase {
 protected:
  void SetUp() override {
    PlayerTestBase::SetUp();
    platform::Prefs::UseMemory();
    engine::Log::ClearCaptured();
    // The frames stand for real time here, as in the window.
    engine::RealClock::SetSource([] { return engine::Time::realtimeSinceStartup(); });
  }

  static TimeManager& T() { return TimeManager::Instance(); }

  /// A player whose limited offer is used up, whose other offer cools down for 300 s, with 10 of 50
  /// stamina, a finished daily quest and a weekly one, and today's attendance claimed on both boards.
  static void MakePlayer() {
    P().Add_Gacha(Gacha_Type::E_CARD, Gacha(3, 0, 600, 100.0f));
    P().Add_Gacha(Gacha_Type::E_RUNE, Gacha(5, 4, 600, 300.0f));
    P().m_nStamina = 10;
    P().Add_Quest(MakeQuest(Period::E_DAILY, 1, 5, true));
    P().Add_Quest(MakeQuest(Period::E_WEEKLY, 101, 3, false));
    P().Set_Quest_ExpirationDate(0, "2026-03-06 00:00:00");
    P().Set_Quest_ExpirationDate(1, "2026-03-09 00:00:00");
    P().Set_Quest_ExpirationDate(2, "2026-03-29 00:00:00");
    P().Set_Attendance_Current(4);
    P().Set_Attendance_Previous(4);
    P().Set_Event_Attendance_Current(2);
    P().Set_Event_Attendance_Previous(2);
  }
  static const Gacha& Offer(Gacha_Type type) { return P().Get_Gacha_List(type).front(); }

  void Start(const std::string& saved, const std::string& server) {
    server_.serverTime = At(server);
    T().Set_SaveTime(saved);
    T().Start_DateCheckFunc();
  }
  static std::string Clock() { return TimeManager::DateTime_ToString(T().Get_Curr_DateTime()); }
  static std::string LocalClock() { return platform::Prefs::GetString(TimeManager::kLocalKey, "(none)"); }
  size_t Count(const std::string& save) const { return std::count(Saves().begin(), Saves().end(), save); }
};

TEST_F(TimeManagerTest, SavedBeforeMidnightAndStartedAfterItResetsTheDayOnce) {
  hgtest::RecordedAnalytics analytics;
  MakePlayer();
  Start("2026-03-05 23:59:30", "2026-03-06 00:00:10.250");

  EXPECT_EQ(Offer(Gacha_Type::E_CARD).Get_OnedayLimit(), 3);  // every limited offer back at its maximum
  EXPECT_EQ(Offer(Gacha_Type::E_RUNE).Get_OnedayLimit(), 5);
  EXPECT_EQ(Offer(Gacha_Type::E_RUNE).Get_RemainTime(), 0.0f);
  EXPECT_EQ(P().Get_Stamina(), 10);  // 40 seconds away: no point yet
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 20.0f);
  EXPECT_EQ(P().Find_Quest(1)->Get_Progress(), 0);  // the daily quest's expiry has passed
  EXPECT_FALSE(P().Find_Quest(1)->Get_IsComplete());
  EXPECT_EQ(P().Find_Quest(101)->Get_Progress(), 3);
  EXPECT_EQ(P().Get_Quest_Expiration_Array()[0], "2026-03-07 00:00:00");
  EXPECT_EQ(P().Get_Quest_Expiration_Array()[1], "2026-03-09 00:00:00");
  EXPECT_EQ(P().Get_Attendance_Current(), 5);
  EXPECT_EQ(P().Get_Event_Attendance_Current(), 3);
  ASSERT_EQ(analytics.Recorded().size(), 1u);
  EXPECT_EQ(analytics.Recorded()[0]["values"], nlohmann::json::array({"test-player", "Quest_1", 5, "E_DAILY"}));

  EXPECT_EQ(Saves(), std::vector<std::string>{kStartSave});
  EXPECT_TRUE(T().Get_IsTickTime());
  EXPECT_EQ(T().Get_Curr_DateTime(), At("2026-03-06 00:00:10"));  // the server time in whole seconds
  Frames(120, 0.5f);
  EXPECT_EQ(Count(kDaySave), 0u);  // the start already was the day change
  EXPECT_EQ(P().Get_Attendance_Current(), 5);
}

TEST_F(TimeManagerTest, TheRunningClockResetsOnceAtUtcMidnightAndNotAgainWhenSetBack) {
  MakePlayer();
  Start("2026-03-05 23:59:30", "2026-03-05 23:59:30");
  EXPECT_EQ(Offer(Gacha_Type::E_CARD).Get_OnedayLimit(), 0);
  EXPECT_EQ(P().Get_Attendance_Current(), 4);

  Frames(29, 1.0f);
  EXPECT_EQ(Clock(), "2026-03-05 23:59:59");
  EXPECT_EQ(Count(kDaySave), 0u);
  Frames(11, 1.0f);  // to 00:00:10
  EXPECT_EQ(Count(kDaySave), 1u);
  EXPECT_EQ(Offer(Gacha_Type::E_CARD).Get_OnedayLimit(), 3);
  EXPECT_EQ(P().Find_Quest(1)->Get_Progress(), 0);
  EXPECT_EQ(P().Get_Attendance_Current(), 5);

  // A resync to a server a little behind takes the clock back over midnight: the date it passes again
  // is no later than the one already reset.
  P().Set_Attendance_Previous(5);
  server_.serverTime = At("2026-03-05 23:59:58");
  T().Amend_Curr_DateTime();
  Frames(20, 1.0f);
  EXPECT_EQ(Clock(), "2026-03-06 00:00:18");
  EXPECT_EQ(Count(kDaySave), 1u);
  EXPECT_EQ(P().Get_Attendance_Current(), 5);

  // The next midnight is a later date again.
  server_.serverTime = At("2026-03-06 23:59:59");
  T().Amend_Curr_DateTime();
  Frames(2, 1.0f);
  EXPECT_EQ(Count(kDaySave), 2u);
  EXPECT_EQ(P().Get_Attendance_Current(), 6);
}

TEST_F(TimeManagerTest, AStartOneMonthLaterToTheDayIsANewDay) {
  MakePlayer();
  Start("2026-03-05 12:00:00", "2026-04-05 12:00:00");
  EXPECT_EQ(Offer(Gacha_Type::E_CARD).Get_OnedayLimit(), 3);
  EXPECT_EQ(P().Get_Attendance_Current(), 5);
  EXPECT_EQ(P().Get_Stamina(), 50);
  EXPECT_EQ(P().Find_Quest(101)->Get_Progress(), 0);  // weekly too: its expiry lies weeks back
  EXPECT_EQ(P().Get_Quest_Expiration_Array()[1], "2026-04-06 00:00:00");
}

TEST_F(TimeManagerTest, NoTimeAwayWhenTheSavedMomentIsLaterOrUnreadable) {
  struct Case {
    const char* name;
    const char* saved;
    const char* server;
  } cases[] = {
      {"saved later the same day", "2026-03-05 12:00:00", "2026-03-05 11:00:00"},
      {"saved on a later date", "2026-03-06 00:30:00", "2026-03-05 23:00:00"},
      {"saved moment unreadable", "null", "2026-03-05 11:00:00"},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    hgtest::SetAccountLevelChart();
    engine::Log::ClearCaptured();
    MakePlayer();
    Start(c.saved, c.server);
    EXPECT_EQ(P().Get_Stamina(), 10) << c.name;  // no stamina granted
    EXPECT_EQ(P().Get_RemainTime_FillStamina(), 60.0f) << c.name;
    EXPECT_EQ(Offer(Gacha_Type::E_RUNE).Get_RemainTime(), 300.0f) << c.name;  // the cooldown goes on
    EXPECT_TRUE(Offer(Gacha_Type::E_RUNE).Get_IsTickTime()) << c.name;
    EXPECT_EQ(Offer(Gacha_Type::E_CARD).Get_OnedayLimit(), 0) << c.name;  // no new day
    EXPECT_EQ(P().Get_Attendance_Current(), 4) << c.name;
    EXPECT_EQ(Clock(), TimeManager::DateTime_ToString(At(c.server))) << c.name;
  }
  EXPECT_TRUE(engine::Log::CapturedContains("\"null\" cannot be read"));
}

TEST_F(TimeManagerTest, TheStartSetsTheClockBeforeTheBoxesCheckTheirFinishTimes) {
  struct ClockReadingBox : hgtest::TestBox {
    using TestBox::TestBox;
    TimeManager::DateTime seen{};
    void Check_Open() override {
      TestBox::Check_Open();
      seen = TimeManager::Instance().Get_Curr_DateTime();
    }
  };
  auto box = std::make_unique<ClockReadingBox>(0, true, false);
  ClockReadingBox* held = box.get();
  P().Add_Box(std::move(box));
  Start("2026-03-05 10:00:00", "2026-03-05 11:00:00.700");
  EXPECT_EQ(held->checks, 1);
  EXPECT_EQ(held->seen, At("2026-03-05 11:00:00"));
  Frames(3);
  EXPECT_EQ(held->ticks, 3);  // the start turns the box step on
  T().Start_DateCheckFunc();  // only once
  EXPECT_EQ(held->checks, 1);
  EXPECT_EQ(Saves().size(), 1u);
}

TEST_F(TimeManagerTest, EverySecondTheLocalClockEvery300TheMoneyLogEvery600TheResync) {
  server_.records["Money"] = {{"Gold", 5}};
  Start("2026-03-05 10:00:00", "2026-03-05 10:00:00");
  EXPECT_EQ(LocalClock(), "(none)");
  Frames(2, 0.6f);  // the remainder past a whole second is dropped
  EXPECT_EQ(T().m_nTimeCount, 1);
  EXPECT_EQ(T().m_fElapsedTime, 0.0f);
  EXPECT_EQ(LocalClock(), "2026-03-05 10:00:01");

  Frames(298, 1.0f);
  EXPECT_EQ(T().m_nTimeCount, 299);
  EXPECT_TRUE(server_.logs.empty());
  Frames(1, 1.0f);
  ASSERT_EQ(server_.logs.size(), 1u);
  EXPECT_EQ(server_.logs[0].first, "Money");
  EXPECT_EQ(server_.logs[0].second, (nlohmann::json{{"Money", {{"Money", {{"Gold", 5}}}}}}));

  server_.serverTime = At("2026-03-05 11:00:00");
  Frames(299, 1.0f);
  EXPECT_EQ(server_.logs.size(), 1u);
  EXPECT_EQ(Clock(), "2026-03-05 10:09:59");
  Frames(1, 1.0f);
  EXPECT_EQ(server_.logs.size(), 2u);
  EXPECT_EQ(Clock(), "2026-03-05 11:00:00");
  EXPECT_EQ(LocalClock(), "2026-03-05 11:00:00");

  // Without a money record the log is skipped and the clock goes on.
  server_.records.clear();
  Frames(300, 1.0f);
  EXPECT_EQ(server_.logs.size(), 2u);
  EXPECT_EQ(Clock(), "2026-03-05 11:05:00");
  EXPECT_TRUE(engine::Log::CapturedContains("no money record"));
}

// Frames faster than real time (a headless run): 3 minutes of frames in 3.7 real seconds. The clock
// the game runs on goes with the frames; the one it keeps never gets ahead of the server time plus the
// real time, so the next start still counts the time away.
TEST_F(TimeManagerTest, TheKeptClockIsNoLaterThanTheServerTimePlusTheRealTimeThatPassed) {
  double real = 100.0;
  engine::RealClock::SetSource([&real] { return real; });
  Start("2026-03-05 10:00:00", "2026-03-05 10:00:00");
  for (int frame = 0; frame < 180 * 60; ++frame) {
    real += 3.7 / (180 * 60);
    Frames(1);
  }
  EXPECT_EQ(Clock(), "2026-03-05 10:03:00");
  EXPECT_EQ(LocalClock(), "2026-03-05 10:00:03");
  engine::AppLifecycle::OnQuit().Invoke();
  EXPECT_EQ(LocalClock(), "2026-03-05 10:00:03");

  // A resync starts the bound again from the new server time.
  server_.serverTime = At("2026-03-05 10:00:05");
  T().Amend_Curr_DateTime();
  EXPECT_EQ(LocalClock(), "2026-03-05 10:00:05");
  real += 2.0;
  Frames(60 * 60);
  EXPECT_EQ(LocalClock(), "2026-03-05 10:00:07");
}

TEST_F(TimeManagerTest, TheClockRunsOnRealTimeWhateverTheEngineOrBattleSpeed) {
  Start("2026-03-05 10:00:00", "2026-03-05 10:00:00");
  engine::Time::setTimeScale(0.0f);
  TimeManager::Set_TimeScale(2.0f);
  Frames(10, 0.5f);
  EXPECT_EQ(Clock(), "2026-03-05 10:00:05");
  EXPECT_EQ(T().m_nTimeCount, 5);
}

TEST_F(TimeManagerTest, PauseAndQuitWriteTheLocalClockOnceItRuns) {
  engine::WallClock::SetSource([] { return At("2026-03-05 19:10:30"); });
  T();
  engine::AppLifecycle::OnPause().Invoke(true);
  engine::AppLifecycle::OnQuit().Invoke();
  EXPECT_EQ(LocalClock(), "(none)");

  Start("2026-03-05 10:00:00", "2026-03-05 10:00:00");
  Frames(1, 0.5f);
  engine::AppLifecycle::OnPause().Invoke(true);
  EXPECT_EQ(LocalClock(), "2026-03-05 10:00:00");
  platform::Prefs::DeleteKey(TimeManager::kLocalKey);
  Frames(1, 0.4f);  // not yet a counted second
  EXPECT_EQ(LocalClock(), "(none)");
  engine::AppLifecycle::OnQuit().Invoke();
  EXPECT_EQ(LocalClock(), "2026-03-05 10:00:00");
  EXPECT_TRUE(engine::Log::CapturedContains("Day clock 2026-03-05 10:00:00 (UTC); this device's clock 2026-03-05 19:10:30"));
}

TEST_F(TimeManagerTest, ResumingAppliesTheTimeAwayToTheTimers) {
  MakePlayer();
  Start("2026-03-05 10:00:00", "2026-03-05 10:00:00");
  Frames(2, 0.5f);  // the refill timer has counted 1 of its 60 seconds, the cooldown 1 of 300
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 59.0f);
  engine::AppLifecycle::OnPause().Invoke(true);

  server_.serverTime = At("2026-03-05 10:10:30");  // 629 seconds later
  engine::AppLifecycle::OnPause().Invoke(false);
  EXPECT_EQ(Clock(), "2026-03-05 10:10:30");
  EXPECT_EQ(LocalClock(), "2026-03-05 10:10:30");
  EXPECT_EQ(P().Get_Stamina(), 20);  // 630 seconds on the timer: ten points and 30 seconds over
  EXPECT_EQ(P().Get_RemainTime_FillStamina(), 30.0f);
  EXPECT_EQ(Offer(Gacha_Type::E_RUNE).Get_RemainTime(), 0.0f);
  EXPECT_FALSE(Offer(Gacha_Type::E_RUNE).Get_IsTickTime());
  EXPECT_EQ(Count(kDaySave), 0u);
}

TEST_F(TimeManagerTest, TimeInTheBackgroundAcrossMidnightIsOneDayChangeAtTheNextFrame) {
  MakePlayer();
  Start("2026-03-05 23:50:00", "2026-03-05 23:50:00");
  engine::AppLifecycle::OnPause().Invoke(true);
  server_.serverTime = At("2026-03-06 00:10:00");
  engine::AppLifecycle::OnPause().Invoke(false);
  EXPECT_EQ(Count(kDaySave), 0u);
  Frames(3);
  EXPECT_EQ(Count(kDaySave), 1u);
  EXPECT_EQ(Offer(Gacha_Type::E_CARD).Get_OnedayLimit(), 3);
  EXPECT_EQ(P().Get_Attendance_Current(), 5);
}

TEST_F(TimeManagerTest, StorePeriodEnds) {
  struct Case {
    const char* standard;
    const char* current;
    const char* period;
    const char* end;
  } cases[] = {
      {"2026-03-01 00:00:00", "2026-03-05 23:59:00", "DAILY", "2026-03-06 00:00:00"},
      {"2026-03-01 00:00:00", "2026-03-06 00:00:00", "DAILY", "2026-03-07 00:00:00"},
      {"2026-03-01 00:00:00", "2026-03-20 12:00:00", "WEEKLY", "2026-03-22 00:00:00"},  // 1 + 7 x 3
      {"2026-03-01 00:00:00", "2026-03-15 00:00:00", "WEEKLY", "2026-03-15 00:00:00"},  // exactly at midnight
      {"2026-03-01 00:00:00", "2026-03-15 00:00:01", "WEEKLY", "2026-03-22 00:00:00"},
      {"2026-03-01 18:30:00", "2026-02-01 00:00:00", "WEEKLY", "2026-03-08 00:00:00"},  // k is at least 1
      {"2026-03-01 00:00:00", "2026-03-20 12:00:00", "TWOWEEK", "2026-03-29 00:00:00"},
      {"2026-01-01 00:00:00", "2026-03-20 12:00:00", "MONTHLY", "2026-03-26 00:00:00"},
      {"2026-03-01 00:00:00", "2026-03-20 12:00:00", "ONCE", ""},
      {"2026-03-01 00:00:00", "2026-03-20 12:00:00", "NONE", ""},
      {"2026-03-01 00:00:00", "2026-03-20 12:00:00", "weekly", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TimeManager::Get_ExpirationDate(At(c.standard), At(c.current), c.period), c.end)
        << c.period << " " << c.current;
}

// The battle time scale is read when a battle wait starts; the wait then runs on the engine's frame time.
class Waiter : public engine::Behaviour {
 public:
  bool done = false;
  engine::Routine Wait(float seconds) {
    co_await TimeManager::WaitBattleSeconds(seconds);
    done = true;
  }
};

TEST_F(TimeManagerTest, TheBattleTimeScaleIsReadByAWaitWhenItStarts) {
  EXPECT_EQ(TimeManager::Get_TimeScale(), 1.0f);
  Waiter* waiter = engine::Object::Create("waiter")->AddComponent<Waiter>();
  TimeManager::Set_TimeScale(2.0f);
  waiter->StartCoroutine(waiter->Wait(3.0f));
  TimeManager::Set_TimeScale(1.0f);  // a change during the wait leaves it as it began
  Frames(2, 0.5f);
  EXPECT_FALSE(waiter->done);
  engine::Time::setTimeScale(0.0f);  // the options panel's pause holds it
  Frames(4, 0.5f);
  EXPECT_FALSE(waiter->done);
  engine::Time::setTimeScale(1.0f);
  Frames(1, 0.5f);
  EXPECT_TRUE(waiter->done);

  for (float bad : {0.0f, -1.0f, std::nanf(""), INFINITY}) TimeManager::Set_TimeScale(bad);
  EXPECT_EQ(TimeManager::Get_TimeScale(), 1.0f);
  TimeManager::Set_TimeScale(1.5f);
  engine::Engine::Reset();
  EXPECT_EQ(TimeManager::Get_TimeScale(), 1.0f);
}

}  // namespace
