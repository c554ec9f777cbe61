#include "core/ui/LevelExpBlock.h"

#include <cstdio>

#include "core/services/UtilManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

LevelExpBlock LevelExpBlock::Make(int level, int maxLevel, int exp, int prevExp, int needExp, bool isGrouped) {
  LevelExpBlock block;
  block.sLevel = "Lv." + std::to_string(level);
  if (level >= maxLevel) {
    block.sPercent = block.sProgress = "MAX";
    return block;
  }
  const int span = needExp - prevExp;
  // A chart whose level spans nothing reads as a level already done.
  block.fFill = span > 0 ? static_cast<float>(exp - prevExp) / static_cast<float>(span) : 1;
  block.sPercent = Format_Percent(block.fFill * 100) + "%";
  auto number = [isGrouped](int n) { return isGrouped ? UtilManager::CalcMoneyToString(n) : std::to_string(n); };
  block.sProgress = number(exp - prevExp) + " / " + number(span);
  return block;
}

std::string LevelExpBlock::Format_Percent(float percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(percent));
  std::string out = text;
  out.erase(out.find_last_not_of('0') + 1);
  if (!out.empty() && out.back() == '.') out.pop_back();
  return out;
}

void LevelExpBlock::Show(engine::Text* level, engine::Text* percent, engine::Text* progress, engine::Image* bar) const {
  if (level) level->text = sLevel;
  if (percent) percent->text = sPercent;
  if (progress) progress->text = sProgress;
  if (bar) bar->setFillAmount(fFill);
}
