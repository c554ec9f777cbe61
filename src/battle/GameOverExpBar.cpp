/*
 * Shows an experience block at rest or fills it with a gain frame by frame. Start takes its own
 * copies of the view and the two level functions, then Tick is called with each frame's time until
 * it returns true. The running value is total experience, and the part within the level is worked
 * out from the level's cached beginning and need. Show keeps no state and can be called without a
 * Start.
 */
#include "battle/GameOverExpBar.h"

#include <algorithm>
#include <cmath>

#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

std::string LevelText(int level) { return engine::Format("LV {0}", level); }

}  // namespace

void GameOverExpBar::Show(const GameOverExpView& view, int level, int exp, const LevelExp& prevExp,
                          const LevelExp& endExp) {
  SetText(view.m_levelText, LevelText(level));
  if (level >= kTopLevel) {
    SetText(view.m_progressText, "MAX");
    if (view.m_progressBar) view.m_progressBar->setFillAmount(1);
    return;
  }
  // With 250 held in a level that runs from 200 to 300, the text is "50 / 100" and the bar is half
  // full. A need of 0 or less shows a full bar instead of dividing by it.
  const int prev = prevExp(level);
  const int need = endExp(level) - prev;
  SetText(view.m_progressText, engine::Format("{0} / {1}", exp - prev, need));
  if (view.m_progressBar)
    view.m_progressBar->setFillAmount(need > 0 ? static_cast<float>(exp - prev) / static_cast<float>(need) : 1.0f);
}

void GameOverExpBar::Start(const GameOverExpView& view, int level, int exp, int amount, LevelExp prevExp,
                           LevelExp endExp) {
  m_view = view;
  m_prevExp = std::move(prevExp);
  m_endExp = std::move(endExp);
  m_nStartLevel = m_nLevel = level;
  m_fCurrent = static_cast<float>(exp);
  m_fTarget = static_cast<float>(exp) + static_cast<float>(amount);
  // The rate is the whole gain per second, so 40 and 4000 both take about one second to fill. A
  // gain of 0 starts at its target and ends on the first Tick.
  m_fRate = static_cast<float>(amount);
  m_isEnded = false;
  Recompute();
}

void GameOverExpBar::Recompute() {
  m_nPrev = m_prevExp(m_nLevel);
  m_nNeed = m_endExp(m_nLevel) - m_nPrev;
}

bool GameOverExpBar::Tick(float delta) {
  if (m_isEnded) return true;
  // Taken before the end test, so a gain that lands exactly on the level's end still raises the
  // level: 60 held plus 40 in a level of 100 reaches 100 in one frame and levels up in the next.
  Take_LevelUp();
  if (m_isEnded) return true;
  if (m_fCurrent >= m_fTarget) {
    m_isEnded = true;
    return true;
  }
  m_fCurrent = std::min(m_fTarget, m_fCurrent + m_fRate * delta);
  Show_Progress();
  return false;
}

// Compares whole points: 99.9 of 100 is not yet a level-up.
void GameOverExpBar::Take_LevelUp() {
  // A level without a need (a missing chart row) is never passed.
  if (m_nNeed <= 0 || std::floor(m_fCurrent - static_cast<float>(m_nPrev)) < static_cast<float>(m_nNeed)) return;
  ++m_nLevel;
  SetText(m_view.m_levelText, LevelText(m_nLevel));
  if (m_view.m_levelUpMark) m_view.m_levelUpMark->SetActive(true);
  // Returns before Recompute, so the level functions are not asked about the top level, and the
  // rest of the gain is not shown.
  if (m_nLevel >= kTopLevel) {
    Show_Max();
    m_isEnded = true;
    return;
  }
  Recompute();
}

void GameOverExpBar::Show_Progress() const {
  const float within = m_fCurrent - static_cast<float>(m_nPrev);
  // The text drops the fraction while the bar keeps it, so the bar moves smoothly between whole
  // points.
  SetText(m_view.m_progressText, engine::Format("{0} / {1}", static_cast<int>(std::floor(within)), m_nNeed));
  if (m_view.m_progressBar)
    m_view.m_progressBar->setFillAmount(m_nNeed > 0 ? within / static_cast<float>(m_nNeed) : 1.0f);
}

void GameOverExpBar::Show_Max() const {
  SetText(m_view.m_progressText, "MAX");
  if (m_view.m_progressBar) m_view.m_progressBar->setFillAmount(1);
}
