/*
 * Open resets the count and restarts the coroutine, so a call during a blink begins three full
 * cycles again.
 */
#include "battle/BossWarningPanel.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"

void BossWarningPanel::Open() {
  m_nCount = 0;
  StopAllCoroutines();
  gameObject()->SetActive(true);
  StartCoroutine(Blink());
}

engine::Routine BossWarningPanel::Blink() {
  int alpha = kTopAlpha;
  bool fading = true;
  while (true) {
    if (fading) {
      alpha -= kAlphaStep;
      if (alpha <= 0) fading = false;
    } else {
      alpha += kAlphaStep;
      // A cycle counts on reaching the top again: 20 steps down and 20 up, so three cycles take
      // 120 steps.
      if (alpha >= kTopAlpha) fading = true, ++m_nCount;
    }
    if (m_alphaPanel) m_alphaPanel->color = {1.0f, 50 / 255.0f, 50 / 255.0f, alpha / 255.0f};
    if (m_nCount >= kCycles) {
      gameObject()->SetActive(false);
      co_return;
    }
    co_await engine::WaitSeconds(kStepWait);
  }
}
