// Chart cell readers; see the header for the conventions and fallbacks.
#include "core/data/ChartCell.h"

#include <charconv>
#include <cmath>

#include "engine/LogOnce.h"

namespace {

std::string_view Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r\n");
  // Text of blanks only gives an empty view, which the number parsers refuse and IsNoValue takes
  // as no value.
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\n");
  return text.substr(begin, end - begin + 1);
}

/// "", absent and "null" mean "no value": the fallback without a log line.
bool IsNoValue(std::string_view text) {
  // Trimming first makes " null " count as no value too; the comparison is case-sensitive, so
  // "NULL" does not.
  std::string_view t = Trim(text);
  return t.empty() || t == "null";
}

/// Logs a malformed cell once per column and text for the whole run (until an engine reset).
void LogMalformedOnce(std::string_view column, std::string_view text, const char* expected) {
  engine::LogOnce::Warning("chart cell {0}: '{1}' is not {2}; using the fallback", column, text, expected);
}

// Walks row, column and "S", checking the type at each step, and gives nullptr as soon as one is
// absent or of another kind. The result points into the chart's own string, so it holds only while
// the chart is alive and unchanged.
const std::string* CellText(const nlohmann::json* chart, int row, std::string_view column) {
  const nlohmann::json* r = ChartCell::Row(chart, row);
  if (!r || !r->is_object()) return nullptr;
  auto cell = r->find(column);
  if (cell == r->end() || !cell->is_object()) return nullptr;
  auto s = cell->find("S");
  if (s == cell->end() || !s->is_string()) return nullptr;
  return s->get_ptr<const std::string*>();
}

}  // namespace

int ChartCell::RowCount(const nlohmann::json* chart) {
  if (!chart || !chart->is_object()) return 0;
  auto rows = chart->find("rows");
  if (rows == chart->end() || !rows->is_array()) return 0;
  return static_cast<int>(rows->size());
}

const nlohmann::json* ChartCell::Row(const nlohmann::json* chart, int row) {
  // RowCount is 0 for a null or misshapen chart, so this one test also guarantees that "rows"
  // exists as an array before the lookup below, which on a const object requires the key to be
  // present.
  if (row < 0 || row >= RowCount(chart)) return nullptr;
  return &(*chart)["rows"][static_cast<size_t>(row)];
}

bool ChartCell::Has(const nlohmann::json* chart, int row, std::string_view column) {
  return CellText(chart, row, column) != nullptr;
}

std::string ChartCell::Text(const nlohmann::json* chart, int row, std::string_view column, std::string_view fallback) {
  const std::string* text = CellText(chart, row, column);
  // The fallback covers only a missing cell: a cell holding "" or "null" is returned as it stands.
  return text ? *text : std::string(fallback);
}

int ChartCell::Int(const nlohmann::json* chart, int row, std::string_view column, int fallback) {
  const std::string* text = CellText(chart, row, column);
  return text ? TextInt(column, *text, fallback) : fallback;
}

float ChartCell::Float(const nlohmann::json* chart, int row, std::string_view column, float fallback) {
  const std::string* text = CellText(chart, row, column);
  return text ? TextFloat(column, *text, fallback) : fallback;
}

bool ChartCell::Bool(const nlohmann::json* chart, int row, std::string_view column) {
  const std::string* text = CellText(chart, row, column);
  // The text is compared untrimmed, so "true" and "TRUE " both read as false.
  return text && *text == "TRUE";
}

std::vector<std::string> ChartCell::List(const nlohmann::json* chart, int row, std::string_view column) {
  const std::string* text = CellText(chart, row, column);
  // The blank and "null" test applies to the whole cell. Entries are not trimmed, and empty ones
  // are kept: "1//3" gives "1", "" and "3".
  if (!text || IsNoValue(*text)) return {};
  return Split(*text, '/');
}

std::vector<int> ChartCell::IntList(const nlohmann::json* chart, int row, std::string_view column) {
  std::vector<int> out;
  // "3/x/5" gives 3, 0, 5: the bad entry takes the default fallback rather than being dropped,
  // which would shift the later ones.
  for (const std::string& entry : List(chart, row, column)) out.push_back(TextInt(column, entry));
  return out;
}

std::vector<float> ChartCell::FloatList(const nlohmann::json* chart, int row, std::string_view column) {
  std::vector<float> out;
  for (const std::string& entry : List(chart, row, column)) out.push_back(TextFloat(column, entry));
  return out;
}

std::vector<std::vector<std::string>> ChartCell::ListOfLists(const nlohmann::json* chart, int row,
                                                             std::string_view column) {
  std::vector<std::vector<std::string>> out;
  // An empty entry becomes an empty inner list, so "1,2//3" gives {1,2}, {} and {3} and the outer
  // positions stay.
  for (const std::string& entry : List(chart, row, column)) out.push_back(Split(entry, ','));
  return out;
}

int ChartCell::RowOfCode(const nlohmann::json* chart, int code) { return RowOfCode(chart, std::to_string(code)); }

int ChartCell::RowOfCode(const nlohmann::json* chart, std::string_view code) {
  // Fallback 0 means that a result of 0 is either a match in the first row or no match; a caller
  // that must tell them apart can use FirstRowWhere with a fallback such as -1.
  return FirstRowWhere(chart, "Code", code, 0);
}

int ChartCell::RowOfCodeNumeric(const nlohmann::json* chart, int code) {
  int count = RowCount(chart);
  for (int i = 0; i < count; ++i) {
    const std::string* text = CellText(chart, i, "Code");
    int value = 0;
    // Cells that do not parse are passed over without a log line. Here "07" and " 7 " both match
    // 7, unlike in the text comparison of RowOfCode.
    if (text && ParseInt(*text, value) && value == code) return i;
  }
  return 0;
}

int ChartCell::FirstRowWhere(const nlohmann::json* chart, std::string_view column, std::string_view text,
                             int fallback) {
  int count = RowCount(chart);
  for (int i = 0; i < count; ++i) {
    const std::string* cell = CellText(chart, i, column);
    if (cell && *cell == text) return i;
  }
  return fallback;
}

bool ChartCell::ParseInt(std::string_view text, int& out) {
  std::string_view t = Trim(text);
  // std::from_chars does not accept a leading plus, so it is removed here: "+5" reads as 5. "+-5"
  // keeps its plus and is therefore refused, instead of being read as -5.
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Reaching the end of the text is required, so "12abc" and "1.5" fail although their first
  // digits parse. A number beyond the int range fails through the error code. The caller's
  // variable is written only after all tests pass.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return false;
  out = value;
  return true;
}

bool ChartCell::ParseFloat(std::string_view text, float& out) {
  std::string_view t = Trim(text);
  if (t.size() > 1 && t[0] == '+' && t[1] != '-') t.remove_prefix(1);
  float value = 0.0f;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // std::from_chars also reads "inf" and "nan" as floats; the finite test refuses them, so they
  // end in the fallback like other malformed text.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

int ChartCell::TextInt(std::string_view column, std::string_view text, int fallback) {
  // Starting from the fallback lets a failed parse, which leaves the value untouched, return it
  // without another branch.
  int value = fallback;
  if (IsNoValue(text)) return fallback;
  if (!ParseInt(text, value)) LogMalformedOnce(column, text, "a whole number");
  return value;
}

float ChartCell::TextFloat(std::string_view column, std::string_view text, float fallback) {
  float value = fallback;
  if (IsNoValue(text)) return fallback;
  if (!ParseFloat(text, value)) LogMalformedOnce(column, text, "a number");
  return value;
}

// The by-value fallback doubles as the output: a successful parse overwrites it, a failed one
// leaves it. Unlike TextInt this logs nothing, even for malformed text.
int ChartCell::ToInt(std::string_view text, int fallback) {
  ParseInt(text, fallback);
  return fallback;
}

float ChartCell::ToFloat(std::string_view text, float fallback) {
  ParseFloat(text, fallback);
  return fallback;
}

std::vector<std::string> ChartCell::Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    // The last piece is added before the loop ends, so a trailing separator yields a final empty
    // entry. For "1/" the first pass adds "1" and moves start to 2, the text's length, and the
    // second pass adds "".
    out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}
