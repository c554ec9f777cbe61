// The standard dates of store periods (their resets are TimeManager::Get_ExpirationDate), and the
// clock the store's records are written and read against.
#pragma once

#include <optional>
#include <string>

#include "core/player/TimeManager.h"

namespace StorePeriod {

/// Midnight of a chart's standard date ("2024/1/1", or the stored date-time form); nullopt when the
/// text is neither.
std::optional<TimeManager::DateTime> ParseStandardDate(const std::string& text);

/// The game's current moment (TimeManager::Get_Now) in whole seconds.
TimeManager::DateTime ServerNow();

}  // namespace StorePeriod
