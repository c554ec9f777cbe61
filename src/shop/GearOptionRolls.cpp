// The gear option rolls on the option charts.
#include "shop/GearOptionRolls.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "engine/LogOnce.h"
#include "engine/Random.h"
#include "shop/DrawRange.h"

namespace {

// In the four option charts the option's enum value is the row number, so the row order must
// follow the enums. The relic chart is instead searched by grade, and its rows are translated to
// and from relic codes.
constexpr const char* kEquipmentMain = "Equipment_MainOption";
constexpr const char* kEquipmentSub = "Equipment_SubOption";
constexpr const char* kRuneMain = "Rune_MainOption";
constexpr const char* kRuneSub = "Rune_SubOption";
constexpr const char* kRelic = "Relic_Info";

const nlohmann::json* Chart(const char* name) { return ChartManager::Instance().GetChart(name); }

struct Bounds {
  float min = 0.0f, max = 0.0f;
};

/// "min/max" of a cell; a cell without two numbers reads as 0 to 0, logged.
Bounds ReadBounds(const char* chartName, int row, const std::string& column) {
  // A cell "2/5" gives 2 to 5, and further parts are ignored. A single number is not taken as a
  // fixed value: it is logged and rolls 0.
  const std::vector<std::string> parts = ChartCell::List(Chart(chartName), row, column);
  if (parts.size() < 2) {
    engine::LogOnce::Warning("game data {0}.{1}: row {2} holds no range; using 0", chartName, column, row);
    return {};
  }
  return {ChartCell::TextFloat(column, parts[0]), ChartCell::TextFloat(column, parts[1])};
}

// Option values and fractional relic values all pass through here, so they share the same rounding
// to hundredths.
float RollBetween(const Bounds& b) { return GearOptionRolls::FloorToHundredths(engine::Random::Range(b.min, b.max)); }

// An option has two ranges in its row, one for a constant bonus and one for a percentage; the
// caller chooses which applies.
float MainValue(const char* chartName, int option, bool isConst) {
  return RollBetween(ReadBounds(chartName, option, isConst ? "Ability_Const" : "Ability_Persent"));
}

// The grade is part of the column name: grade 2 reads "Ability_2" in the option's row.
float SubValue(const char* chartName, int option, int grade) {
  return RollBetween(ReadBounds(chartName, option, "Ability_" + std::to_string(grade)));
}

bool IsExistOfConst(const char* chartName, int option) {
  std::string text = ChartCell::Text(Chart(chartName), option, "IsExistOfConst");
  // Lower-casing makes "True" and "TRUE" count as true; other text, including an empty cell, is
  // false. The unsigned char parameter matters because tolower is undefined for negative char
  // values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

int SubOptionNum(const char* chartName, int grade) {
  // All counts sit in one cell of row 0, indexed by grade: with "1/2/3/4", grade 2 gets 3 options.
  // A grade outside the list gets none, and a negative count is raised to 0.
  const std::vector<int> counts = ChartCell::IntList(Chart(chartName), 0, "SubOptionNum");
  if (grade < 0 || grade >= static_cast<int>(counts.size())) {
    engine::LogOnce::Warning("game data {0}.SubOptionNum: no count for grade {1}; using 0", chartName, grade);
    return 0;
  }
  return std::max(0, counts[static_cast<size_t>(grade)]);
}

/// The first row of the grade's run: row 0 for grade 0 or less, else the first row of that grade (row 0
/// when none has it).
int RelicRunStart(const nlohmann::json* chart, int grade) {
  if (grade <= 0) return 0;
  // The search compares text, so the chart's grade cells must be written as plain numbers.
  return ChartCell::FirstRowWhere(chart, "Grade", std::to_string(grade), 0);
}

/// The row after the run that starts at `start`.
int RelicRunEnd(const nlohmann::json* chart, int grade, int start) {
  // Rows of one grade must stand together, as the run ends at the first row of another grade. With
  // grades 0, 0, 1, 1, 2, grade 1 starts at row 2 and ends at 4, leaving rows 2 and 3.
  const int rows = ChartCell::RowCount(chart);
  const std::string gradeText = std::to_string(grade);
  // When the last row has the grade, the run reaches the end of the chart and the scan is skipped.
  if (rows > 0 && ChartCell::Text(chart, rows - 1, "Grade") == gradeText) return rows;
  for (int i = start; i < rows; ++i)
    if (ChartCell::Text(chart, i, "Grade") != gradeText) return i;
  return rows;
}

}  // namespace

// Rounds down, not to the nearest: 1.237 becomes 123.7, then 123, then 1.23. A negative value
// moves away from zero.
float GearOptionRolls::FloorToHundredths(float value) { return std::floor(value * 100.0f) * 0.01f; }

float GearOptionRolls::Get_Random_EquipmentMainOptionAbility(EquipmentController::eMainOption option, bool isConst) {
  return MainValue(kEquipmentMain, static_cast<int>(option), isConst);
}

float GearOptionRolls::Get_Random_RuneMainOptionAbility(RuneController::eMainOption option, bool isConst) {
  return MainValue(kRuneMain, static_cast<int>(option), isConst);
}

bool GearOptionRolls::Get_Equipment_MainOption_IsExistOfConst(EquipmentController::eMainOption option) {
  return IsExistOfConst(kEquipmentMain, static_cast<int>(option));
}

bool GearOptionRolls::Get_Rune_MainOption_IsExistOfConst(RuneController::eMainOption option) {
  return IsExistOfConst(kRuneMain, static_cast<int>(option));
}

int GearOptionRolls::Get_Equipment_SubOptionNum(int grade) { return SubOptionNum(kEquipmentSub, grade); }

int GearOptionRolls::Get_Rune_SubOptionNum(int grade) { return SubOptionNum(kRuneSub, grade); }

float GearOptionRolls::Get_Random_EquipmentSubOptionAbility(EquipmentController::eSubOption option, int grade) {
  return SubValue(kEquipmentSub, static_cast<int>(option), grade);
}

float GearOptionRolls::Get_Random_RuneSubOptionAbility(RuneController::eSubOption option, int grade) {
  return SubValue(kRuneSub, static_cast<int>(option), grade);
}

int GearOptionRolls::Get_Relic_RandomCode(int grade) {
  const nlohmann::json* chart = Chart(kRelic);
  const int start = RelicRunStart(chart, grade);
  const int end = RelicRunEnd(chart, grade, start);
  // The end is one past the run's last row. An empty run, such as for a grade the chart lacks,
  // falls back to its start row instead of drawing from an empty range.
  const int row = end > start ? engine::Random::Range(start, end) : start;
  return ItemCodeManager::Get_Relic_IndexToCode(row);
}

// The number of entries in "Ability_Min" decides how many values a relic gets, and their order is
// kept.
std::vector<float> GearOptionRolls::Get_Relic_RandomAbility_Array(int code) {
  const nlohmann::json* chart = Chart(kRelic);
  const int row = ItemCodeManager::Get_Relic_CodeToIndex(code);
  const std::vector<std::string> mins = ChartCell::List(chart, row, "Ability_Min");
  const std::vector<std::string> maxs = ChartCell::List(chart, row, "Ability_Max");
  const bool isInt = ChartCell::Bool(chart, row, "IsInt");
  std::vector<float> values;
  for (size_t i = 0; i < mins.size(); ++i) {
    // A minimum without a matching maximum serves as both bounds: with minimums "1/5" and maximum
    // "3", the first value rolls from 1 to 3 and the second is 5.
    const std::string& maxText = i < maxs.size() ? maxs[i] : mins[i];
    // Whole-number relics are rolled as integers, so they never get a fraction; the others take
    // the same path as the option values. Both are stored as floats.
    if (isInt) {
      values.push_back(static_cast<float>(
          draw_range::Int(ChartCell::TextInt("Ability_Min", mins[i]), ChartCell::TextInt("Ability_Max", maxText))));
    } else {
      values.push_back(RollBetween(
          {ChartCell::TextFloat("Ability_Min", mins[i]), ChartCell::TextFloat("Ability_Max", maxText)}));
    }
  }
  return values;
}
