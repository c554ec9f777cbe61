// ISO 8601 UTC date texts.
#include "backend/UtcTime.h"

#include <cstdio>
#include <ctime>

namespace backend {

std::string FormatUtcTime(std::chrono::system_clock::time_point t) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  if (ms < 0 && ms % 1000) --secs;
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(((ms % 1000) + 1000) % 1000));
  return buf;
}

// An outside text: the whole of it must have one of the forms, and the date must exist (no 31 February).
std::optional<std::chrono::system_clock::time_point> ParseUtcTime(const std::string& text) {
  auto digits = [&](size_t at, size_t count, int& out) {
    if (at + count > text.size()) return false;
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      out = out * 10 + (text[i] - '0');
    }
    return true;
  };
  auto is = [&](size_t at, char c) { return at < text.size() && text[at] == c; };
  int y, mo, d, h = 0, mi = 0, s = 0, ms = 0;
  if (!digits(0, 4, y) || !is(4, '-') || !digits(5, 2, mo) || !is(7, '-') || !digits(8, 2, d)) return std::nullopt;
  size_t at = 10;
  if (is(at, 'T')) {
    if (!digits(11, 2, h) || !is(13, ':') || !digits(14, 2, mi) || !is(16, ':') || !digits(17, 2, s))
      return std::nullopt;
    at = 19;
    if (is(at, '.')) {
      if (!digits(20, 3, ms)) return std::nullopt;
      at = 23;
    }
    if (is(at, 'Z')) ++at;
  }
  if (at != text.size()) return std::nullopt;
  if (y < 1970 || y > 2200 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900, tm.tm_mon = mo - 1, tm.tm_mday = d, tm.tm_hour = h, tm.tm_min = mi, tm.tm_sec = s;
  std::time_t secs = timegm(&tm);
  if (tm.tm_mday != d || tm.tm_mon != mo - 1) return std::nullopt;  // timegm moved a day that does not exist
  return std::chrono::system_clock::from_time_t(secs) + std::chrono::milliseconds(ms);
}

}  // namespace backend
