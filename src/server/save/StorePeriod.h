// The reset moments of store periods, and the clock the store's records are written and read against.
#pragma once

#include <optional>
#include <string>

#include "core/player/TimeManager.h"

namespace StorePeriod {

/// The next reset of a period word as stored text: "DAILY" the midnight that starts the day after now;
/// "WEEKLY", "TWOWEEK", "MONTHLY" the first midnight standard + k × 7, 14 or 28 days (k >= 1) that is
/// not earlier than now; "" for any other word.
std::string Get_ExpirationDate(TimeManager::DateTime standard, TimeManager::DateTime now, const std::string& period);

/// Midnight of a chart's standard date ("2024/1/1", or the stored date-time form); nullopt when the
/// text is neither.
std::optional<TimeManager::DateTime> ParseStandardDate(const std::string& text);

/// The server's time in whole seconds, asked of the backend directly; nullopt without an answer.
std::optional<TimeManager::DateTime> ServerNow();

}  // namespace StorePeriod
