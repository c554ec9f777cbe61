// Reader of comma-separated tables kept as built-in text resources: each later line becomes a row of
// column name -> whole number, real number or text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CSVLeader {
 public:
  using Value = std::variant<int, float, std::string>;
  using Row = std::map<std::string, Value>;

  /// Reads the built-in resource `name` as a table; a missing resource or one with a header line
  /// only gives an empty list.
  static std::vector<Row> Read(const std::string& name);
  /// The same on a text already in memory.
  static std::vector<Row> Parse(std::string_view text);

  /// Splits one line at the commas that stand outside double-quoted text.
  static std::vector<std::string> SplitFields(std::string_view line);
};
