// The stored date-time text form, written and read in one place.
#include "core/player/TimeManager.h"

#include <cstdio>

#include "engine/DateTimeText.h"

std::string TimeManager::DateTime_ToString(DateTime dateTime) {
  using namespace std::chrono;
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
