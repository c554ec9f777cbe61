// The level of an experience total over a level chart (one row per level, "Need_Exp" to leave it):
// shared by the account level and the commander level.
#pragma once

#include <string_view>

namespace LevelChart {

/// The count of leading rows whose running "Need_Exp" sum is at most the experience, at most the cap.
int LevelOfExp(std::string_view chartName, int exp, int cap);

/// The sum of "Need_Exp" over rows 0 to lastRow (rows the chart lacks count 0); 0 when lastRow < 0.
int SumNeedExp(std::string_view chartName, int lastRow);

}  // namespace LevelChart
