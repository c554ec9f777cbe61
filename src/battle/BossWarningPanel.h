// The red overlay that blinks three times when a wave brings a boss.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Image;
}

class BossWarningPanel : public engine::Behaviour {
 public:
  static constexpr int kCycles = 3;
  static constexpr int kTopAlpha = 100;  // alpha byte (of 255) at the top of a blink
  static constexpr int kAlphaStep = 5;
  static constexpr float kStepWait = 0.01f;

  /// Shows the panel and blinks it; the panel hides itself after the third cycle.
  void Open();
  int Get_Count() const { return m_nCount; }

  engine::Image* m_alphaPanel = nullptr;

 private:
  engine::Routine Blink();
  int m_nCount = 0;
};
