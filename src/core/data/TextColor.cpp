/*
 * Looks up rich-text colours in two fixed tables, one for grades and one for levels, through a
 * shared helper that limits the index.
 */
#include "core/data/TextColor.h"

#include <array>

namespace {

const std::array<std::string, 4> kGradeColors = {"C8C8C8", "6464FF", "9600FF", "FF9600"};
const std::array<std::string, 4> kLevelColors = {"C8C8C8", "6464FF", "9600FF", "FF9600"};

// With four entries, 7 reads entry 3 and -2 reads entry 0.
const std::string& Pick(const std::array<std::string, 4>& table, int index) {
  if (index < 0) index = 0;
  if (index >= static_cast<int>(table.size())) index = static_cast<int>(table.size()) - 1;
  return table[static_cast<size_t>(index)];
}

}  // namespace

const std::string& TextColor::Get_GradeColorToSting(int grade) { return Pick(kGradeColors, grade); }

const std::string& TextColor::Get_LevelColorToString(int level) { return Pick(kLevelColors, level); }
