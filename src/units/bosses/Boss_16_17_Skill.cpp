/*
 * Keeps a boss's projectile immunity switched on for a limited time while looping a sprite
 * animation. Init sets the flag on the boss and activates the object, Update advances the picture
 * and the countdown, and Release undoes both.
 */
#include "units/bosses/Boss_16_17_Skill.h"

#include "core/player/TimeManager.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "units/AI_Base.h"

namespace {

// Frame time is scaled by the battle speed: 0.02 s at scale 2 counts as 0.04 s.
float BattleDelta() { return engine::Time::deltaTime() * TimeManager::Get_TimeScale(); }

}  // namespace

void Boss_16_17_Skill::Init(AI_Base* bossAI, float fDuration) {
  if (!m_spriteRenderer) {
    m_spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    for (int i = 0; i < kPictures; ++i) m_arrSprite[i] = "Reflect_" + std::to_string(i);
  }
  // The picture names must be filled before this call, which reads the first of them.
  Show(0);
  m_fDuraion = fDuration;
  m_bossAI = bossAI;
  m_fAnim_Elapsed = 0;
  if (m_bossAI) m_bossAI->Set_IsDamageInvalidate_Projectile(true);
  gameObject()->SetActive(true);
}

void Boss_16_17_Skill::Release() {
  if (m_bossAI) m_bossAI->Set_IsDamageInvalidate_Projectile(false);
  gameObject()->SetActive(false);
}

void Boss_16_17_Skill::Update() {
  Animation();
  Duration();
}

void Boss_16_17_Skill::Animation() {
  m_fAnim_Elapsed += BattleDelta();
  if (m_fAnim_Elapsed < kPictureTime) return;
  // The excess is dropped, so a long frame advances one picture at most.
  m_fAnim_Elapsed = 0;
  Show((m_nCurrAnimIndex + 1) % kPictures);
}

void Boss_16_17_Skill::Duration() {
  m_fDuraion -= BattleDelta();
  if (m_fDuraion <= 0) Release();
}

void Boss_16_17_Skill::Show(int index) {
  m_nCurrAnimIndex = index;
  if (m_spriteRenderer) m_spriteRenderer->sprite = m_arrSprite[index];
}
