// Chart cells the section readers and first-time writers must be able to read: an unreadable one fails
// the reader (a chart is outside input like a save, so it is read totally).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "server/save/SectionReader.h"

namespace SaveCharts {

inline const nlohmann::json* Chart(const char* name) { return ChartManager::Instance().GetChart(name); }

/// The cell as a whole number; nullopt when it is missing or not one.
inline std::optional<int> Int(const nlohmann::json* chart, int row, const char* column) {
  int value = 0;
  if (!ChartCell::ParseInt(ChartCell::Text(chart, row, column), value)) return std::nullopt;
  return value;
}

/// The same, recording a failure in the reader when the cell cannot be read.
inline std::optional<int> Int(SectionReader& in, const char* chartName, const nlohmann::json* chart, int row,
                              const char* column) {
  std::optional<int> value = Int(chart, row, column);
  if (!value) in.Fail("", std::string("needs the chart ") + chartName + " row " + std::to_string(row) + " \"" +
                              column + "\" as a whole number");
  return value;
}

}  // namespace SaveCharts
