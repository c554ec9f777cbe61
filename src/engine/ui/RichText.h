// Rich-text tags of labels: <color=#RRGGBB(AA)> or a colour name, <size=N>, <b>, <i>, each closed by its
// end tag. Parse turns a text into runs of one style for the presenter; a tag that is not understood
// stays as written. Escape makes any text (another player's nickname or chat line) show literally.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Vector.h"

namespace engine {

struct TextRun {
  std::string text;
  Color color;
  float size = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

class RichText {
 public:
  /// Splits a text into runs; neighbouring runs of one style are merged.
  static std::vector<TextRun> Parse(std::string_view text, Color baseColor, float baseSize);
  /// The text without its tags, as it reads on screen.
  static std::string Plain(std::string_view text);
  /// Makes tags in the text show as written: "<" and "&" become "&lt;" and "&amp;".
  static std::string Escape(std::string_view text);
};

}  // namespace engine
