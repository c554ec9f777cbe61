// Storage limits shared by the backends.
#include "backend/StorageRules.h"

#include "backend/TypedValue.h"
#include "engine/Json.h"

namespace backend {

// Reads from a chart's JSON text which tables and columns players may write, and refuses writes
// that fall outside them, are too large or are one row too many. The refusals share one
// convention: nullopt means go on, a filled result is the answer to hand back. No state is kept
// here, so the caller holds the columns and passes them to each row check.
StoredColumns StoredColumnsOf(const std::string& chartText) {
  StoredColumns columns;
  engine::ParsedJson chart = engine::ParseJson(chartText);
  if (!chart || !chart.value.is_object() || !chart.value.contains("rows") || !chart.value["rows"].is_array())
    return columns;
  // Reads a cell in the typed form, {"S": "Gold"} as "Gold"; a missing cell or another type gives
  // "", and the loop below skips that row.
  auto text = [](const nlohmann::json& row, const char* key) -> std::string {
    if (!row.is_object() || !row.contains(key) || !row[key].is_object() || !row[key].contains("S") ||
        !row[key]["S"].is_string())
      return "";
    return row[key]["S"].get<std::string>();
  };
  for (const auto& row : chart.value["rows"]) {
    std::string table = text(row, "Table"), column = text(row, "Column");
    if (!table.empty() && !column.empty()) columns[table].insert(column);
  }
  return columns;
}

std::optional<BackendResult> RefuseRowWrite(const StoredColumns& columns, const std::string& table,
                                            const Param& param) {
  auto known = columns.find(table);
  if (!columns.empty() && known == columns.end())
    return BackendResult::Fail("403", "Forbidden", "no table " + table + " is kept");
  if (!param.is_object()) return std::nullopt;  // the writer's own refusal follows
  std::string text;
  for (const auto& [name, value] : param.items()) {
    if (known != columns.end() && !known->second.count(name))
      return BackendResult::Fail("403", "Forbidden", "the table " + table + " keeps no column " + name);
    // AppendTypedText appends, so without this the sizes of earlier columns would add up.
    text.clear();
    AppendTypedText(value, text);
    // The typed form counts: a plain text gains the eight bytes of {"S":""}, so 262136 characters
    // just fit.
    if (text.size() > kMaxSectionBytes)
      return BackendResult::Fail("413", "TooLarge", "the column " + name + " is larger than " +
                                                        std::to_string(kMaxSectionBytes / 1024) + " KiB");
  }
  return std::nullopt;
}

std::optional<BackendResult> RefuseNewRow(long long held, long long most) {
  // With `most` 4, a player holding 3 rows gets a fourth; one holding 4 is refused.
  if (held < most) return std::nullopt;
  return BackendResult::Fail("403", "TooManyRows", "a player keeps at most " + std::to_string(most) + " rows in a table");
}

std::optional<BackendResult> RefuseLog(const std::string& type, const Param& param) {
  // Broken UTF-8 is replaced here, where a plain dump() would throw.
  std::string text = param.is_null() ? "{}" : param.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (type.size() + text.size() <= kMaxLogBytes) return std::nullopt;
  return BackendResult::Fail("413", "TooLarge",
                             "the log record is larger than " + std::to_string(kMaxLogBytes / 1024) + " KiB");
}

}  // namespace backend
