// The backend's date text: ISO 8601 in UTC with milliseconds, "2024-05-01T10:20:30.123Z"; every
// layer reads such texts with engine::ParseDateTime.
#pragma once

#include <chrono>
#include <string>

namespace backend {

std::string FormatUtcTime(std::chrono::system_clock::time_point t);

}  // namespace backend
