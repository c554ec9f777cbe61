// Comma-separated table reader.
#include "core/data/CSVLeader.h"

#include <algorithm>

#include "core/data/ChartCell.h"
#include "platform/Resources.h"

namespace {

/// Lines at CR LF, LF CR, LF or CR, tried in that order at each line end; the text after the last
/// line end is a line too.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c != '\r' && c != '\n') {
      ++i;
      continue;
    }
    lines.push_back(text.substr(start, i - start));
    bool pair = i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
    i += pair ? 2 : 1;
    start = i;
  }
  lines.push_back(text.substr(start));
  return lines;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

CSVLeader::Value ToValue(std::string field) {
  size_t begin = field.find_first_not_of('"');
  size_t end = field.find_last_not_of('"');
  field = begin == std::string::npos ? std::string() : field.substr(begin, end - begin + 1);
  field.erase(std::remove(field.begin(), field.end(), '\\'), field.end());
  ReplaceAll(field, "<br>", "\n");
  ReplaceAll(field, "<c>", ",");
  int whole = 0;
  if (ChartCell::ParseInt(field, whole)) return whole;
  float real = 0.0f;
  if (ChartCell::ParseFloat(field, real)) return real;
  return field;
}

}  // namespace

std::vector<std::string> CSVLeader::SplitFields(std::string_view line) {
  // A comma splits when an even number of quotes follows it up to the end of the line.
  size_t quotesAfter = static_cast<size_t>(std::count(line.begin(), line.end(), '"'));
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAfter;
    else if (line[i] == ',' && quotesAfter % 2 == 0) {
      fields.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  fields.emplace_back(line.substr(start));
  return fields;
}

std::vector<CSVLeader::Row> CSVLeader::Read(const std::string& name) {
  std::optional<std::string> text = platform::Resources::ReadText(name);
  return text ? Parse(*text) : std::vector<Row>();
}

std::vector<CSVLeader::Row> CSVLeader::Parse(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark is not part of a name
  std::vector<std::string_view> lines = SplitLines(text);
  std::vector<Row> rows;
  if (lines.size() <= 1) return rows;
  std::vector<std::string> header = SplitFields(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = SplitFields(lines[i]);
    if (fields.empty() || fields[0].empty()) continue;
    Row row;
    for (size_t j = 0; j < header.size() && j < fields.size(); ++j) row[header[j]] = ToValue(std::move(fields[j]));
    rows.push_back(std::move(row));
  }
  return rows;
}
