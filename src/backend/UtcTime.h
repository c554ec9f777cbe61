// The backend's date text: ISO 8601 in UTC with milliseconds, "2024-05-01T10:20:30.123Z".
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace backend {

std::string FormatUtcTime(std::chrono::system_clock::time_point t);
/// Reads (years 1970 to 2200) "YYYY-MM-DD", "YYYY-MM-DDTHH:MM:SS" with optional ".mmm" and "Z"; nullopt for anything else.
std::optional<std::chrono::system_clock::time_point> ParseUtcTime(const std::string& text);

}  // namespace backend
