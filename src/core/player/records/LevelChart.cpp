// Level charts read through the chart cell readers, so a broken cell counts as 0 experience.
#include "core/player/records/LevelChart.h"

#include <string>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"

namespace LevelChart {

// Walks a chart's "Need_Exp" cells from row 0, either to find how many levels an experience total
// pays for or to add them up to a given row.
int LevelOfExp(std::string_view chartName, int exp, int cap) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart(std::string(chartName));
  const int rows = ChartCell::RowCount(chart);
  long long sum = 0;
  int level = 0;
  for (int i = 0; i < rows; ++i) {
    sum += ChartCell::Int(chart, i, "Need_Exp");
    // A sum reached exactly still counts: needs of 100, 200 and 300 with 300 experience give level
    // 2.
    if (sum > exp) break;
    ++level;
  }
  return level < cap ? level : cap;
}

int SumNeedExp(std::string_view chartName, int lastRow) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart(std::string(chartName));
  long long sum = 0;
  for (int i = 0; i <= lastRow && i < ChartCell::RowCount(chart); ++i) sum += ChartCell::Int(chart, i, "Need_Exp");
  return static_cast<int>(sum);
}

}  // namespace LevelChart
