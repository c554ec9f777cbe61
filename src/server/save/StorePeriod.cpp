// Standard dates of store periods and the server clock the store records use.
#include "server/save/StorePeriod.h"

#include <chrono>
#include <cstdio>

#include "core/data/ChartCell.h"

namespace {

// Floors to whole days, so 2024-01-01 15:30 becomes 2024-01-01 00:00.
TimeManager::DateTime Midnight(TimeManager::DateTime t) {
  return TimeManager::DateTime(std::chrono::floor<std::chrono::days>(t));
}

}  // namespace

// Tries the stored form first and drops its time of day. Otherwise "2024/1/1" is split into 2024,
// 1 and 1 and rewritten as "2024-01-01 00:00:00", so both forms end in the same parser.
std::optional<TimeManager::DateTime> StorePeriod::ParseStandardDate(const std::string& text) {
  if (std::optional<TimeManager::DateTime> stored = TimeManager::Parse_DateTime(text)) return Midnight(*stored);
  std::vector<std::string> parts = ChartCell::Split(text, '/');
  int y = 0, m = 0, d = 0;
  if (parts.size() != 3 || !ChartCell::ParseInt(parts[0], y) || !ChartCell::ParseInt(parts[1], m) ||
      !ChartCell::ParseInt(parts[2], d) || m < 1 || d < 1)
    return std::nullopt;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d 00:00:00", y, m, d);
  return TimeManager::Parse_DateTime(buffer);
}

// With fractions dropped, two moments within the same second compare equal.
TimeManager::DateTime StorePeriod::ServerNow() {
  return std::chrono::floor<std::chrono::seconds>(TimeManager::Get_Now());
}
