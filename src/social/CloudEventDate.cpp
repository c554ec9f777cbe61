/*
 * Turns event end dates into moments and display text, and tests them against the day clock. Parse
 * reads the chart's slash-joined cells and ListText the server's date text; neither fails on bad
 * input, the one answering nullopt and the other the text it was given.
 */
#include "social/CloudEventDate.h"

#include <chrono>

#include "core/data/ChartCell.h"
#include "engine/Format.h"

namespace cloud_event_date {

namespace {

std::string TwoDigits(unsigned n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

// "null" splits into a single part, so the count check alone turns it into nullopt.
std::optional<TimeManager::DateTime> Parse(const std::string& cell) {
  const std::vector<std::string> parts = ChartCell::Split(cell, '/');
  if (parts.size() != 5) return std::nullopt;
  int n[5] = {};
  for (size_t i = 0; i < parts.size(); ++i)
    if (!ChartCell::ParseInt(parts[i], n[i])) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(n[0]), std::chrono::month(static_cast<unsigned>(n[1])),
                                         std::chrono::day(static_cast<unsigned>(n[2]))};
  // ok() refuses dates the calendar lacks, such as month 13 or 30 February; the hour and minute
  // need their own range checks.
  if (!date.ok() || n[3] < 0 || n[3] > 23 || n[4] < 0 || n[4] > 59) return std::nullopt;
  return std::chrono::sys_days(date) + std::chrono::hours(n[3]) + std::chrono::minutes(n[4]);
}

std::string Text(TimeManager::DateTime when) { return TimeManager::DateTime_ToString(when); }

std::string ListText(const std::string& endDate) {
  const std::optional<TimeManager::DateTime> when = TimeManager::Parse_DateTime(endDate);
  if (!when) return endDate;
  // Flooring to the day leaves the time of day as the remainder, so 9:05 is written "09:05".
  const auto day = std::chrono::floor<std::chrono::days>(*when);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(*when - day)};
  return engine::Format("{0}-{1}-{2} {3}:{4}", static_cast<int>(date.year()),
                        TwoDigits(static_cast<unsigned>(date.month())), TwoDigits(static_cast<unsigned>(date.day())),
                        TwoDigits(static_cast<unsigned>(time.hours().count())),
                        TwoDigits(static_cast<unsigned>(time.minutes().count())));
}

// The comparison is strict: an end equal to the current moment is already over. No end gives
// false, so callers must handle endless events themselves.
bool Is_Before(std::optional<TimeManager::DateTime> end) {
  return end && *end > TimeManager::Instance().Get_Curr_DateTime();
}

}  // namespace cloud_event_date
