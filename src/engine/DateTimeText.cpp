// Date-time texts, read strictly.
#include "engine/DateTimeText.h"

namespace engine {

namespace {

constexpr int kMinYear = 1970;
constexpr int kMaxYear = 2200;
constexpr int kMaxFractionDigits = 9;  // nanoseconds, the clock's own tick

// A cursor over the text. Number and Take move it only when they succeed, so a failed Take can be
// followed by a try for another character at the same place.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Needs exactly the given count of digits, with no sign or space, so "7" does not pass for a
  // two-digit month.
  bool Number(int digits, int& out) {
    if (pos_ + digits > text_.size()) return false;
    int value = 0;
    for (int i = 0; i < digits; ++i) {
      const char c = text_[pos_ + i];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    pos_ += digits;
    out = value;
    return true;
  }
  bool Take(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  /// The digits of a fraction of a second, as nanoseconds; false when there are none or too many.
  bool Fraction(long long& nanoseconds) {
    int digits = 0;
    nanoseconds = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      if (++digits > kMaxFractionDigits) return false;
      nanoseconds = nanoseconds * 10 + (text_[pos_++] - '0');
    }
    // Scales up to nanoseconds by filling in the missing digits: ".5" reads 5, then eight
    // multiplications by ten give 500000000.
    for (int i = digits; i < kMaxFractionDigits; ++i) nanoseconds *= 10;
    return digits > 0;
  }
  bool AtEnd() const { return pos_ == text_.size(); }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  Reader r(text);
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  long long ns = 0;
  if (!r.Number(4, y) || !r.Take('-') || !r.Number(2, mo) || !r.Take('-') || !r.Number(2, d)) return std::nullopt;
  // Once a separator is taken the full time must follow. Without one, the text has to end after
  // the date, so a 'Z' directly behind the day is refused.
  if (r.Take(' ') || r.Take('T')) {
    if (!r.Number(2, h) || !r.Take(':') || !r.Number(2, mi) || !r.Take(':') || !r.Number(2, s)) return std::nullopt;
    if (r.Take('.') && !r.Fraction(ns)) return std::nullopt;
    // The result is ignored because the 'Z' is optional and the time is taken as UTC either way.
    r.Take('Z');
  }
  if (!r.AtEnd()) return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Number checks digits, not ranges, so "2023-02-29" gets this far and is refused by ok(). This
  // must precede the conversion to sys_days, whose result is unspecified for a date that does not
  // exist.
  if (!ymd.ok() || y < kMinYear || y > kMaxYear || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const auto moment = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + nanoseconds{ns};
  // Drops whatever is finer than the system clock's tick on platforms where that is coarser than a
  // nanosecond.
  return time_point_cast<system_clock::duration>(moment);
}

}  // namespace engine
