// Small readers shared by the two halves of the game-data layer: the cached chart by name, the
// current language's column, number texts in the forms the descriptions show, and the one-time log
// of a data fault.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace itemcode_detail {

/// The cached chart, or nullptr (read as an empty chart).
const nlohmann::json* Chart(const char* name);
/// The column name in the current language: prefix + "Kor" or "Eng".
std::string Localised(std::string_view prefix);
/// The cell as a whole number (0 when absent or malformed; malformed cells are logged).
int CellInt(const char* chart, int row, std::string_view column);
/// Logs a fault of the data once per chart, column and fault until the engine resets (engine::LogOnce).
void LogDataFault(std::string_view chart, std::string_view column, std::string_view fault);

/// The shortest decimal text that reads back as the same float ("5", "0.5").
std::string ShortestText(float value);
/// At most two decimals with trailing zeros dropped ("12.5", "3", "0.33").
std::string TwoDecimalText(float value);
/// At most that many decimals with trailing zeros dropped, rounded as TwoDecimalText rounds.
std::string DecimalText(float value, int places);

}  // namespace itemcode_detail
