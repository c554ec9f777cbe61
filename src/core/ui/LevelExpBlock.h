// The level and experience block that the account summary, the profile and the commander panels show:
// "Lv.{0}", the percent of the current level done, the progress "{0} / {1}" and a fill bar, or "MAX"
// twice and a full bar at the top level.
#pragma once

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

struct LevelExpBlock {
  std::string sLevel;
  std::string sPercent;
  std::string sProgress;
  float fFill = 1;

  /// `prevExp` is the total at which the level begins, `needExp` the total at which it ends; the progress
  /// numbers are comma-grouped unless `isGrouped` is false.
  static LevelExpBlock Make(int level, int maxLevel, int exp, int prevExp, int needExp, bool isGrouped = true);
  /// "{0:0.##}": at most two decimals, without trailing zeros.
  static std::string Format_Percent(float percent);
  /// Writes the block on whichever of the widgets are given.
  void Show(engine::Text* level, engine::Text* percent, engine::Text* progress, engine::Image* bar) const;
};
