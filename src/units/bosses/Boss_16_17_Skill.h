// The shield of the shield bearers: while it is up the boss is skipped by projectiles (and heals on the
// enemy ones that reach it), its eight pictures loop, and it comes down after its battle seconds.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"

class AI_Base;
namespace engine {
class SpriteRenderer;
}

class Boss_16_17_Skill : public engine::Behaviour {
 public:
  static constexpr int kPictures = 8;
  /// Battle seconds each picture is shown.
  static constexpr float kPictureTime = 0.05f;

  /// Raises the shield for the boss for the battle seconds, from its first picture.
  void Init(AI_Base* bossAI, float fDuration);
  /// Lowers it: the boss is hit by projectiles again.
  void Release();
  int Get_CurrAnimIndex() const { return m_nCurrAnimIndex; }
  float Get_Duration() const { return m_fDuraion; }

 protected:
  void Update() override;

 private:
  void Animation();
  void Duration();
  void Show(int index);

  AI_Base* m_bossAI = nullptr;
  float m_fDuraion = 0;
  float m_fAnim_Elapsed = 0;
  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  std::array<std::string, kPictures> m_arrSprite;
  int m_nCurrAnimIndex = 0;
};
