// The server-synchronised day clock. When the player taps to start it applies the time spent away to the
// player's timers and saves; from then on it runs on real (unscaled) time, writes itself to the local
// store every second, logs the money every 300 counted seconds, resynchronises every 600 and runs the
// daily resets when a later date begins. Every date is UTC, so days change at 00:00 UTC. It also holds
// the battle time scale.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class TimeManager : public engine::Behaviour, public engine::Service<TimeManager> {
 public:
  /// A moment on the server-synchronised clock (UTC).
  using DateTime = std::chrono::system_clock::time_point;

  enum class ePeriod { E_NONE = 0, E_DAILY = 1, E_WEEKLY = 2, E_TWO_WEEK = 3, E_MONTHLY = 4, E_ONCE = 5 };

  /// The local key the clock is written under.
  static constexpr const char* kLocalKey = "ST";

  // ---------------- Stored date-times ----------------
  /// The stored text form of a date-time: "yyyy-MM-dd HH:mm:ss" (UTC, whole seconds).
  static std::string DateTime_ToString(DateTime dateTime);
  /// Reads any date-time text of the program (engine::ParseDateTime); nullopt for one that names no moment.
  static std::optional<DateTime> Parse_DateTime(const std::string& text);
  /// Whole seconds from a to b, truncated toward zero.
  static long long SecondsBetween(DateTime a, DateTime b);
  /// The UTC calendar date of the moment as days since 1970-01-01: a later date has a larger number.
  static int Get_DayNumber(DateTime dateTime);

  // ---------------- Periods ----------------
  /// Seconds per stamina point.
  static constexpr int Get_Stamina_FillTime() { return 60; }
  /// Days of a period: 1, 7, 14 or 28; 0 for E_NONE, E_ONCE and anything else.
  static int Get_PeriodToInt(ePeriod period);
  /// The end of the store period that holds the current moment, as text: for "DAILY" the next midnight
  /// after it; for "WEEKLY", "TWOWEEK" and "MONTHLY" the first midnight on or after it of the form
  /// the standard date + k periods, k >= 1. "" for any other word.
  static std::string Get_ExpirationDate(DateTime standard, DateTime current, const std::string& period);

  // ---------------- Battle time scale ----------------
  /// The battle's speed (1, 1.5 or 2): fight timers run on frame time multiplied by it.
  static float Get_TimeScale() { return m_fTimeScale; }
  /// A value that is not above 0 is refused with a warning.
  static void Set_TimeScale(float value);
  /// Waits the seconds of battle time, that is the seconds divided by the battle time scale read now, on
  /// the engine's frame time (which the options panel's pause stops).
  static engine::WaitAwaiter WaitBattleSeconds(float seconds);

  // ---------------- The clock ----------------
  /// The player's last known moment, as the load found it (the local clock or the saved "SaveTime").
  void Set_SaveTime(const std::string& text) { m_sSaveTime = text; }
  DateTime Get_Curr_DateTime() const { return m_dateTime; }
  /// The clock as it is kept on this device and saved: the running clock, but never later than the last
  /// server time plus the real time since it was taken. Frames may run faster than real time (a headless
  /// run), and a kept clock ahead of the server would count no time away at the next start.
  DateTime Get_Kept_DateTime() const;
  /// The last server time plus the real time since it was taken.
  DateTime Get_Synced_DateTime() const;
  /// The clock becomes the server time, and the bound of the kept clock starts from it. The start-up
  /// gives it the server's time before the player's data is read, so the load's records count from it.
  void Sync_To_Server(DateTime server);
  /// The game's current moment, never asked of the server at the call: the kept clock; before the clock
  /// runs, the last server time plus the real time since; before any server time, this device's clock
  /// (with a logged warning).
  static DateTime Get_Now();
  bool Get_IsTickTime() const { return m_isTickTime; }
  /// Starts the clock once, when the server's time arrives (this device's clock, with a warning, when
  /// none does): the time away is applied to the player, the start's save is asked and the clock runs
  /// from that time.
  void Start_DateCheckFunc();
  /// Writes the clock to the local key "ST"; with the flag, also the clock and this device's clock to
  /// the log.
  void Save_Local_CurrDateTime(bool isLog);
  /// A server log record "Money" with the money section as it would be saved now; a failure is ignored.
  void InsertLog_Money();
  /// Asks the server time; when it arrives the clock becomes it (the day of the last check is left alone,
  /// so a resync that crosses midnight is a day change at the next frame). The clock runs on meanwhile,
  /// and without an answer it keeps running as it is.
  void Amend_Curr_DateTime();

  float m_fElapsedTime = 0.0f;
  int m_nTimeCount = 0;
  static inline float m_fTimeScale = 1.0f;
  std::string m_sSaveTime;
  std::string m_sServerTime;
  bool m_isTickTime = false;
  DateTime m_prevTime{};  // the clock at the last day change (or the start): its date is the previous day
  DateTime m_dateTime{};
  DateTime m_syncedServerTime{};  // the last server time the clock was set from ...
  double m_syncedRealSeconds = 0;   // ... and engine::RealClock's reading then

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  /// Seconds from one moment to a later one as the player's timers take them: none when the first is the
  /// later, at most the largest int.
  static int GapSeconds(DateTime from, DateTime to);
  /// The resets of a later date, then their asynchronous save.
  void Check_NextDay();
  void Tick_Second();
  void OnApplicationPause(bool paused);
  /// The start of the clock at the server time.
  void Start_Clock(DateTime server);
  /// The resume with the server's time: the clock ran on since the resume, so the gap is the time the
  /// app spent away alone.
  void Resume_At(DateTime server);

  bool m_isAskingStart = false;
  uint64_t m_pauseListener = 0;
  uint64_t m_quitListener = 0;
};
