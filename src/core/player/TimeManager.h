// The day clock, as far as the player state needs it today: store periods, the stamina refill time,
// the current clock and the one text form of stored date-times. The day-clock issue fills in the
// clock itself (start, offline gap, per-frame advance, day changes and resynchronisation).
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Service.h"

class TimeManager : public engine::Behaviour, public engine::Service<TimeManager> {
 public:
  /// A moment on the server-synchronised clock (UTC).
  using DateTime = std::chrono::system_clock::time_point;

  enum class ePeriod { E_NONE = 0, E_DAILY = 1, E_WEEKLY = 2, E_TWO_WEEK = 3, E_MONTHLY = 4, E_ONCE = 5 };

  /// Seconds per stamina point.
  static constexpr int Get_Stamina_FillTime() { return 60; }

  /// The current clock.
  DateTime Get_Curr_DateTime() const { return m_dateTime; }

  /// The stored text form of a date-time: "yyyy-MM-dd HH:mm:ss" (UTC, whole seconds).
  static std::string DateTime_ToString(DateTime dateTime);
  /// Reads any date-time text of the program (engine::ParseDateTime); nullopt for one that names no moment.
  static std::optional<DateTime> Parse_DateTime(const std::string& text);
  /// Whole seconds from a to b, truncated toward zero.
  static long long SecondsBetween(DateTime a, DateTime b);

  DateTime m_dateTime{};
};
