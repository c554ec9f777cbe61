// What a player may store in every backend, in one place so that the embedded backend and the shared
// server keep the same limits: only the tables and columns the chart "CloudData_Column" names, a size
// per column (a save section), a number of rows per player and table, and a size per log record. The
// game's own saves stay well inside them (a full gear storage of 200 items is about 90 KiB a section).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "backend/BackendResult.h"
#include "backend/BackendService.h"

namespace backend {

/// The longest stored value of one column, in bytes of its stored text.
constexpr size_t kMaxSectionBytes = 256 * 1024;
/// The most rows a player keeps in one table, unless a backend is told otherwise (the game keeps one).
constexpr long long kMaxRowsPerTable = 4;
/// The longest log record (its type and parameters), in bytes: a save's log copy of a section fits.
constexpr size_t kMaxLogBytes = kMaxSectionBytes + 16 * 1024;
/// The chart that names the tables and their columns.
inline const char* const kStoredColumnsChart = "CloudData_Column";

/// The columns of each table a chart of "CloudData_Column"'s shape names; empty when the text names none.
using StoredColumns = std::map<std::string, std::set<std::string>>;
StoredColumns StoredColumnsOf(const std::string& chartText);

/// The refusal of a row write, or nullopt when it may be stored: with `columns` known, a table or a
/// column it does not name is refused; without, any names; a column's value over the size is refused.
std::optional<BackendResult> RefuseRowWrite(const StoredColumns& columns, const std::string& table,
                                            const Param& param);
/// The refusal of one more row for a player who holds `held` rows of the table, of at most `most`.
std::optional<BackendResult> RefuseNewRow(long long held, long long most);
/// The refusal of a log record over its size.
std::optional<BackendResult> RefuseLog(const std::string& type, const Param& param);

}  // namespace backend
