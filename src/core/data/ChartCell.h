// Total readers of chart cells: every chart reader goes through these, so a broken cell gives the
// documented fallback and one log line instead of a crash.
//
// A chart is {"rows": [ {Column: {"S": "text"}, ...}, ... ]}. Conventions and fallbacks:
//   Text      the cell's "S" text; absent row/column/"S" (or not a text) -> fallback (default "").
//   Int       32-bit signed decimal ("-12"); surrounding spaces allowed; absent, "", "null" -> fallback
//             silently; any other text that is not a whole 32-bit number -> fallback, logged once.
//   Float     single-precision decimal ("0.25", "3", "1e-3"); same fallback rules as Int.
//   Bool      true only for the exact text "TRUE"; anything else (and absent) is false.
//   List      "a/b/c" split at '/'; "" or absent -> empty list; "null" -> empty list.
//   IntList / FloatList   List with every entry parsed; a bad entry gives the entry fallback (0),
//             logged once, so the entries keep their positions (one per level or grade).
//   ListOfLists  "1,2,3/4,5,6": '/' between entries, ',' inside one; same empty rules as List.
//   RowOfCode  first row from row 0 whose "Code" text equals the code in decimal ("7" matches 7,
//             "07" does not); no match or empty chart -> row 0.
//   RowOfCodeNumeric  the same with the "Code" cell parsed as an integer.
//   FirstRowWhere  first row whose column text equals the text; no match -> the given fallback.
// A null chart pointer reads as an empty chart. A malformed cell is logged once per column and text until
// Engine::Reset (engine::LogOnce).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

class ChartCell {
 public:
  /// Number of rows; 0 for a null chart or one without a "rows" array.
  static int RowCount(const nlohmann::json* chart);
  /// The row object at this index, or nullptr.
  static const nlohmann::json* Row(const nlohmann::json* chart, int row);
  /// True when the row has this column with a text "S".
  static bool Has(const nlohmann::json* chart, int row, std::string_view column);

  static std::string Text(const nlohmann::json* chart, int row, std::string_view column,
                          std::string_view fallback = "");
  static int Int(const nlohmann::json* chart, int row, std::string_view column, int fallback = 0);
  static float Float(const nlohmann::json* chart, int row, std::string_view column, float fallback = 0.0f);
  static bool Bool(const nlohmann::json* chart, int row, std::string_view column);
  static std::vector<std::string> List(const nlohmann::json* chart, int row, std::string_view column);
  static std::vector<int> IntList(const nlohmann::json* chart, int row, std::string_view column);
  static std::vector<float> FloatList(const nlohmann::json* chart, int row, std::string_view column);
  static std::vector<std::vector<std::string>> ListOfLists(const nlohmann::json* chart, int row,
                                                           std::string_view column);

  static int RowOfCode(const nlohmann::json* chart, int code);
  static int RowOfCode(const nlohmann::json* chart, std::string_view code);
  static int RowOfCodeNumeric(const nlohmann::json* chart, int code);
  static int FirstRowWhere(const nlohmann::json* chart, std::string_view column, std::string_view text,
                           int fallback);

  // The same conventions on a bare text, for texts that do not come straight from a cell.
  /// Parses a whole 32-bit decimal; false (out unchanged) on anything else.
  static bool ParseInt(std::string_view text, int& out);
  /// Parses a single-precision decimal; false (out unchanged) on anything else.
  static bool ParseFloat(std::string_view text, float& out);
  /// A text taken out of a cell of this column (one entry of a split cell) read as Int reads a cell:
  /// "", "null" give the fallback silently; other malformed text gives it too, logged once.
  static int TextInt(std::string_view column, std::string_view text, int fallback = 0);
  /// The same as Float reads a cell.
  static float TextFloat(std::string_view column, std::string_view text, float fallback = 0.0f);
  static int ToInt(std::string_view text, int fallback = 0);
  static float ToFloat(std::string_view text, float fallback = 0.0f);
  /// Splits at every separator; "" gives an empty list, "a//b" gives {"a", "", "b"}.
  static std::vector<std::string> Split(std::string_view text, char separator);
};
