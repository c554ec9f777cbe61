// Colour texts (six hexadecimal digits for rich-text colour tags) of grades and levels 0 to 3.
#pragma once

#include <string>

class TextColor {
 public:
  /// An index of 4 or more gives the last entry, a negative one the first.
  static const std::string& Get_GradeColorToSting(int grade);
  static const std::string& Get_LevelColorToString(int level);
};
