// The one reader of date-time texts for every layer: the game's stored times, the server's answers and
// the operator's dates. A text is read whole, as UTC, and only when it names a moment that exists.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace engine {

/// Reads "YYYY-MM-DD", optionally followed by ' ' or 'T' and "HH:MM:SS", then optionally '.' with 1 to 9
/// digits of a second, then optionally 'Z'. The year lies in 1970 to 2200 (the range in which differences
/// of clock ticks cannot overflow), the day exists in its month, hours are 00 to 23 and minutes and
/// seconds 00 to 59. nullopt for anything else.
std::optional<std::chrono::system_clock::time_point> ParseDateTime(std::string_view text);

}  // namespace engine
