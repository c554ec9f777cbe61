/*
 * Builds gear texts from chart cells and plain numbers, keeping no state of its own. OptionLine
 * sends its number through Value, so a line and a bare value are rounded alike.
 */
#include "lobby/gear/GearOptionText.h"

#include <cstdio>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "engine/Format.h"

namespace gear_text {

std::string AbilityName(const nlohmann::json* chart, int option) {
  return ChartCell::Text(chart, option, "AbName_" + LanguageManager::Get_Nation_Name());
}

std::string SubMark(const nlohmann::json* chart, int option) { return ChartCell::Text(chart, option, "Mark"); }

std::string MainMark(bool isConst) { return isConst ? "" : "%"; }

std::string OptionLine(const std::string& name, float value, const std::string& mark) {
  return engine::Format("{0} + {1}{2}", name, Value(value), mark);
}

std::string Value(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  // For a finite value the fixed decimals put a point in the text, so stripping zeros cannot eat
  // whole digits: 100 goes from "100.000" to "100." to "100". A tiny negative such as -0.0004 ends
  // as "-0", which the last line turns into "0".
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string LevelText(int level) { return "[Lv." + std::to_string(level) + "]"; }

int NeedExp(const char* reinforceChart, int level) {
  return ChartCell::Int(ChartManager::Instance().GetChart(reinforceChart), level, "Need_Exp");
}

}  // namespace gear_text
