// Shared readers of the game-data layer.
#include "core/data/ItemCodeManagerDetail.h"

#include <algorithm>
#include <charconv>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "engine/LogOnce.h"

namespace itemcode_detail {

// Gives the lookups short ways to reach a chart, read a cell and turn a float into display text.
// Charts are borrowed from ChartManager at each call and not copied. Number texts build on
// ShortestText: DecimalText rounds and trims its result, and TwoDecimalText is DecimalText with
// two places. LogDataFault only reports, so its caller still has to return the fallback value.
const nlohmann::json* Chart(const char* name) { return ChartManager::Instance().GetChart(name); }

std::string Localised(std::string_view prefix) { return std::string(prefix) + LanguageManager::Get_Nation_Name(); }

int CellInt(const char* chart, int row, std::string_view column) { return ChartCell::Int(Chart(chart), row, column); }

void LogDataFault(std::string_view chart, std::string_view column, std::string_view fault) {
  engine::LogOnce::Warning("game data {0}.{1}: {2}; using the fallback", chart, column, fault);
}

std::string ShortestText(float value) {
  char buffer[64];
  // Without a precision argument to_chars writes the fewest digits that read back as the same
  // float, and the fixed format keeps exponents out of the text. The buffer has room for the
  // longest such float.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminating zero, so the end pointer sets the length.
  std::string text(buffer, end);
  return text == "-0" ? "0" : text;
}

std::string TwoDecimalText(float value) { return DecimalText(value, 2); }

std::string DecimalText(float value, int places) {
  // Rounds the shortest decimal text (what the value reads as), half away from zero, so 0.125 shows
  // as 0.13 rather than following the binary value's rounding.
  const size_t keep = static_cast<size_t>(std::max(places, 0));
  std::string text = ShortestText(value);
  const bool negative = !text.empty() && text[0] == '-';
  // The sign is set aside so that rounding works on the magnitude, which is what makes halves move
  // away from zero.
  if (negative) text.erase(0, 1);
  size_t dot = text.find('.');
  std::string whole = dot == std::string::npos ? text : text.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
  // Has to be read before the resize below cuts off the deciding digit.
  const bool roundUp = frac.size() > keep && frac[keep] >= '5';
  frac.resize(std::min(frac.size(), keep), '0');
  // Joining both halves lets a carry cross the decimal point: 9.996 at two places becomes "999",
  // then "1000", and is split again into "10" and "00".
  std::string digits = whole + frac;
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) digits.insert(digits.begin(), '1');
    else ++digits[static_cast<size_t>(i)];
  }
  // Counted from the end, because a carry may have made the whole part one digit longer.
  whole = digits.substr(0, digits.size() - frac.size());
  frac = digits.substr(digits.size() - frac.size());
  while (!frac.empty() && frac.back() == '0') frac.pop_back();
  std::string out = frac.empty() ? whole : whole + "." + frac;
  // A value that rounds to nothing, such as -0.001 at two places, shows as "0" without a sign.
  if (negative && out != "0") out.insert(out.begin(), '-');
  return out;
}

}  // namespace itemcode_detail
