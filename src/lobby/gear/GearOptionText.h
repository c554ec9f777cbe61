// The texts of gear options that every gear panel shows: option names and marks from the option charts,
// the option line "name + value mark", the level text, and the experience a family's level needs.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace gear_text {

/// The option row's "AbName_" in the current language.
std::string AbilityName(const nlohmann::json* chart, int option);
/// The sub-option row's "Mark", shown right after the value.
std::string SubMark(const nlohmann::json* chart, int option);
/// "" for a flat main value, "%" for a percentage.
std::string MainMark(bool isConst);
/// "{0} + {1}{2}" with the value written with at most three decimals and no trailing zeros.
std::string OptionLine(const std::string& name, float value, const std::string& mark);
/// The value as the option line writes it: "10.4", "5", "0.125".
std::string Value(float value);
/// "[Lv.{0}]".
std::string LevelText(int level);
/// "Need_Exp" of the reinforce chart at the level's row.
int NeedExp(const char* reinforceChart, int level);

}  // namespace gear_text
