// The day clock: its start with the time away, its per-frame advance with the day change and the
// once-a-second steps, the app's pause, resume and quit, store period ends, and the stored text form.
#include "core/player/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/Callback.h"
#include "core/services/ServerLink.h"
#include "engine/AppLifecycle.h"
#include "engine/DateTimeText.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RealClock.h"
#include "engine/Time.h"
#include "engine/WallClock.h"
#include "platform/Prefs.h"

namespace {

constexpr int kMoneyLogSeconds = 300;
constexpr int kResyncSeconds = 600;
constexpr const char* kStartSave = "Money/Relic/Box/Store/Quest/Attendance";

/// A server-time answer for the clock: dropped once the clock's object is gone.
using TimeAnswer = Callback<std::optional<TimeManager::DateTime>>;

/// The server's answer brought forward by what the clock ran on since it was asked.
TimeManager::DateTime Forward(TimeManager::DateTime server, TimeManager::DateTime askedAt, TimeManager::DateTime now) {
  // If the clock read 12:00:00 at the request and 12:00:02 now, a server answer of 12:00:05
  // becomes 12:00:07. The lower bound of zero covers a clock that was set back in between, which
  // would otherwise pull the answer backwards.
  return server + std::max(now - askedAt, TimeManager::DateTime::duration::zero());
}

TimeManager::DateTime Midnight(TimeManager::DateTime t) { return std::chrono::floor<std::chrono::days>(t); }

}  // namespace

// ---------------- Stored date-times ----------------

std::string TimeManager::DateTime_ToString(DateTime dateTime) {
  using namespace std::chrono;
  // Flooring, unlike truncation, keeps the time of day from going negative for moments before
  // 1970.
  const auto secs = floor<seconds>(dateTime);
  const auto days = floor<std::chrono::days>(secs);
  const year_month_day ymd{days};
  const hh_mm_ss<seconds> hms{secs - days};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buffer;
}

std::optional<TimeManager::DateTime> TimeManager::Parse_DateTime(const std::string& text) {
  return engine::ParseDateTime(text);
}

long long TimeManager::SecondsBetween(DateTime a, DateTime b) {
  return std::chrono::duration_cast<std::chrono::seconds>(b - a).count();
}

int TimeManager::Get_DayNumber(DateTime dateTime) {
  return static_cast<int>(std::chrono::floor<std::chrono::days>(dateTime).time_since_epoch().count());
}

int TimeManager::GapSeconds(DateTime from, DateTime to) {
  const long long gap = SecondsBetween(from, to);
  // The timers take an int, which runs out after about 68 years of seconds, so a longer gap is
  // capped instead of wrapping to a negative number.
  if (gap <= 0) return 0;
  return gap >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(gap);
}

// ---------------- Periods ----------------

int TimeManager::Get_PeriodToInt(ePeriod period) {
  switch (period) {
    case ePeriod::E_DAILY: return 1;
    case ePeriod::E_WEEKLY: return 7;
    case ePeriod::E_TWO_WEEK: return 14;
    // A month is four weeks, not a calendar month, so the period has a fixed length that
    // Get_ExpirationDate can divide by.
    case ePeriod::E_MONTHLY: return 28;
    default: return 0;
  }
}

std::string TimeManager::Get_ExpirationDate(DateTime standard, DateTime current, const std::string& period) {
  // The standard date plays no part here. A moment exactly at midnight gets the following
  // midnight, not itself.
  if (period == "DAILY") return DateTime_ToString(Midnight(current) + std::chrono::days(1));
  const ePeriod parsed = ItemCodeManager::Get_Store_StringToPeriod(period);
  // A period of zero days must leave here, since the step is used as a divisor below.
  if (parsed == ePeriod::E_DAILY || Get_PeriodToInt(parsed) == 0) return "";
  const auto step = std::chrono::days(Get_PeriodToInt(parsed));
  DateTime end = Midnight(standard) + step;
  if (current > end) {
    const auto behind = current - end;
    // Weekly from the 1st with the current moment on the 20th at 10:00: the first end is the 8th,
    // 12 days and 10 hours behind. The division gives 1, the remainder raises it to 2, and the end
    // becomes the 22nd. At exactly 00:00 on the 15th there is no remainder, so the 15th itself is
    // the end.
    auto periods = behind / step;
    if (periods * step < behind) ++periods;
    end += periods * step;
  }
  return DateTime_ToString(end);
}

// ---------------- Battle time scale ----------------

void TimeManager::Set_TimeScale(float value) {
  // The scale is static and would outlive an engine reset, so the first call registers a handler
  // that puts it back to 1.
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    engine::Engine::OnReset([] { m_fTimeScale = 1.0f; });
  }
  // The negated comparison also refuses NaN, for which every comparison is false. Zero must never
  // be stored because WaitBattleSeconds divides by the scale.
  if (!(value > 0.0f) || !std::isfinite(value)) {
    engine::Log::Warning("Battle time scale {0} refused; it stays {1}", value, m_fTimeScale);
    return;
  }
  m_fTimeScale = value;
}

// Three battle seconds at a scale of 1.5 wait 2 seconds. The division is done once, so a later
// change of scale does not affect a wait already running.
engine::WaitAwaiter TimeManager::WaitBattleSeconds(float seconds) { return engine::WaitSeconds(seconds / m_fTimeScale); }

// ---------------- The clock ----------------

void TimeManager::Awake() {
  m_pauseListener = engine::AppLifecycle::OnPause().AddListener([this](bool paused) { OnApplicationPause(paused); });
  m_quitListener = engine::AppLifecycle::OnQuit().AddListener([this] {
    // Until the clock runs, the time away has not been applied, so the stored moment is left
    // alone.
    if (m_isTickTime) Save_Local_CurrDateTime(true);
  });
}

void TimeManager::OnDestroy() {
  // Both listeners capture this object and must not outlive it.
  engine::AppLifecycle::OnPause().RemoveListener(m_pauseListener);
  engine::AppLifecycle::OnQuit().RemoveListener(m_quitListener);
}

void TimeManager::Start_DateCheckFunc() {
  if (m_isTickTime || m_isAskingStart) return;
  // Set before the request, so that an answer delivered within the call still ends with the flag
  // cleared. Together with m_isTickTime it keeps repeated taps from applying the time away twice.
  m_isAskingStart = true;
  ServerLink::Get().Async_Get_ServerTime(TimeAnswer(this, [this](std::optional<DateTime> server) {
    m_isAskingStart = false;
    if (m_isTickTime) return;
    if (!server) engine::Log::Warning("Day clock: no server time; it starts from this device's clock");
    Start_Clock(server ? *server : engine::WallClock::Now());
  }));
}

void TimeManager::Start_Clock(DateTime server) {
  ServerLink& link = ServerLink::Get();
  m_sServerTime = DateTime_ToString(server);

  std::optional<DateTime> saved = Parse_DateTime(m_sSaveTime);
  if (!saved) engine::Log::Warning("Day clock: the last known moment \"{0}\" cannot be read; no time away is counted", m_sSaveTime);
  // With an unreadable saved moment the start counts from the server time itself, which makes the
  // gap 0 and both day numbers equal.
  const DateTime from = saved ? *saved : server;
  const int prevDay = Get_DayNumber(from), currDay = Get_DayNumber(server);
  const int gap = GapSeconds(from, server);

  Player& player = Player::Instance();
  // The time away is settled before the ticking flags are switched on, so no timer starts from a
  // value that still lacks its gap.
  player.GapTime_Gacha(gap, prevDay, currDay);
  player.GapTime_Stamina(gap);
  player.GapTime_Store(server);
  player.Check_Quest_Reset(server);
  player.Check_Attendance_Reset(prevDay, currDay);
  player.Set_IsTickTime_Gacha(true);
  player.Set_IsTickTime_Box(true);
  player.Set_IsTickTime_Stamina(true);
  player.Set_IsTickTime_Subscribe(true);

  Sync_To_Server(std::chrono::floor<std::chrono::seconds>(server));
  // Check_NextDay compares against this moment. Left at its default in 1970, it would make the
  // first frame run the daily resets again.
  m_prevTime = m_dateTime;
  player.Check_Box_Open();
  link.Start_DataSave(kStartSave);
  // Set last, so Update does nothing and Get_Now answers from the synced time until the start is
  // complete.
  m_isTickTime = true;
}

TimeManager::DateTime TimeManager::Get_Now() {
  // A save records the kept clock, so a headless run's saved time never runs ahead of the server's.
  if (HasInstance()) {
    const TimeManager& clock = Instance();
    if (clock.m_isTickTime) return clock.Get_Kept_DateTime();
    // A default DateTime marks that no server time has been taken yet.
    if (clock.m_syncedServerTime != DateTime{}) return clock.Get_Synced_DateTime();
  }
  static bool warned = false;
  if (!std::exchange(warned, true))
    engine::Log::Warning("Day clock: no server time yet; this device's clock stands in for it");
  return engine::WallClock::Now();
}

void TimeManager::Update() {
  if (!m_isTickTime) return;
  const float delta = engine::Time::unscaledDeltaTime();
  m_dateTime += std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(delta));
  Check_NextDay();
  m_fElapsedTime += delta;
  if (m_fElapsedTime < 1.0f) return;
  // The remainder is dropped, so this counts steps and not exact seconds: frames of 0.4 seconds
  // give a step every 1.2, and one frame of 5 seconds gives a single step. The date does not drift
  // from this, since m_dateTime takes the full delta.
  m_fElapsedTime = 0.0f;
  ++m_nTimeCount;
  Tick_Second();
}

void TimeManager::Check_NextDay() {
  // Only a later date is a new day: a clock set back across midnight (a resync to a server that is a
  // little behind) keeps the later date as the previous day and resets nothing twice.
  const int prevDay = Get_DayNumber(m_prevTime), currDay = Get_DayNumber(m_dateTime);
  if (currDay <= prevDay) return;
  Player& player = Player::Instance();
  // The strings returned by the resets are joined with the separator used in kStartSave and go out
  // as one save. Several days passed at once are one call with both day numbers, not one call per
  // day.
  std::string names = player.NextDay_Gacha(prevDay, currDay);
  names += "/" + player.NextDay_Store(m_dateTime);
  names += "/" + player.NextDay_Quest(m_dateTime);
  names += "/" + player.NextDay_Attendance(prevDay, currDay);
  // Without this step forward, the next frame would see the same new day and reset again.
  m_prevTime = m_dateTime;
  ServerLink::Get().Async_Start_DataSave(names, nullptr, true);
}

void TimeManager::Tick_Second() {
  Save_Local_CurrDateTime(false);
  // The count is raised before this call, so it is at least 1 and nothing fires at the start. At
  // 600 both conditions hold, and the log goes out before the resync.
  if (m_nTimeCount % kMoneyLogSeconds == 0) InsertLog_Money();
  if (m_nTimeCount % kResyncSeconds == 0) Amend_Curr_DateTime();
}

TimeManager::DateTime TimeManager::Get_Synced_DateTime() const {
  const double real = std::max(0.0, engine::RealClock::Seconds() - m_syncedRealSeconds);
  return m_syncedServerTime + std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(real));
}

// If fast frames have carried the clock to 12:10 while real time allows only 12:01, the kept value
// is 12:01. A running clock that lags behind is kept as it is.
TimeManager::DateTime TimeManager::Get_Kept_DateTime() const { return std::min(m_dateTime, Get_Synced_DateTime()); }

void TimeManager::Sync_To_Server(DateTime server) {
  m_dateTime = m_syncedServerTime = server;
  // This reading and m_syncedServerTime form one pair, since Get_Synced_DateTime adds the real
  // time since the reading to that server time. Changing one without the other shifts the bound.
  m_syncedRealSeconds = engine::RealClock::Seconds();
}

void TimeManager::Save_Local_CurrDateTime(bool isLog) {
  const std::string text = DateTime_ToString(Get_Kept_DateTime());
  platform::Prefs::SetString(kLocalKey, text);
  if (isLog) engine::Log::Info("Day clock {0} (UTC); this device's clock {1} (UTC)", text,
                               DateTime_ToString(engine::WallClock::Now()));
}

void TimeManager::InsertLog_Money() {
  ServerLink& link = ServerLink::Get();
  nlohmann::json record = link.Get_SaveRecord("Money");
  if (record.is_null()) {
    engine::Log::Warning("Day clock: no money record to log");
    return;
  }
  link.Async_Insert_Log("Money", {{"Money", {{"Money", std::move(record)}}}});
}

void TimeManager::Amend_Curr_DateTime() {
  // Both clocks are captured at the request, because the answer may arrive many frames later.
  ServerLink::Get().Async_Get_ServerTime(TimeAnswer(this, [this, askedAt = m_dateTime,
                                                          askedReal = engine::RealClock::Seconds()](std::optional<DateTime> server) {
    if (!server) return engine::Log::Warning("Day clock: no server time to resynchronise with; it runs on");
    const DateTime now = Forward(*server, askedAt, m_dateTime);
    // This call sets the running clock and the real reading as if the answer were fresh, so the
    // two corrections must follow it. Asked at a real reading of 100 and answered at 103, the
    // bound then stands at the server time plus 3, level with the forwarded clock.
    Sync_To_Server(*server);
    m_syncedRealSeconds = askedReal;  // the answer was the server's time when it was asked
    m_dateTime = now;
    Save_Local_CurrDateTime(false);
  }));
}

void TimeManager::OnApplicationPause(bool paused) {
  if (!m_isTickTime) return;
  if (paused) {
    // The system may end the app in the background without a quit, so the moment is written while
    // there is still a chance.
    Save_Local_CurrDateTime(false);
    return;
  }
  // No frames run in the background: the time away reaches the player's timers once the server's time
  // arrives, as at the start.
  ServerLink::Get().Async_Get_ServerTime(TimeAnswer(this, [this, askedAt = m_dateTime](std::optional<DateTime> server) {
    if (!server) engine::Log::Warning("Day clock: no server time at the resume; the time away is this device's");
    // The frames since the resume ran the clock and the timers already: only the time away is a gap.
    Resume_At(Forward(server ? *server : engine::WallClock::Now(), askedAt, m_dateTime));
  }));
}

void TimeManager::Resume_At(DateTime server) {
  // Measured before the sync moves m_dateTime, after which the gap would be 0. If the clock ran
  // from 12:00:00 to 12:00:02 while waiting and the server said 12:30:00, the forwarded time is
  // 12:30:02 and the gap is 1800 seconds.
  const int gap = GapSeconds(m_dateTime, server);
  // m_prevTime is not changed, so a midnight passed while away is found by Check_NextDay on the
  // next frame.
  Sync_To_Server(server);
  Save_Local_CurrDateTime(false);
  Player::Instance().GapTime_Resume(gap, m_dateTime);
}
