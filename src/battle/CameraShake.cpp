/*
 * Update places the camera around the position stored at the start, so offsets do not add up,
 * until the time runs out and Stop settles it.
 */
#include "battle/CameraShake.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Time.h"

void CameraShake::Start_Shake(float time, float leftLimit, float rightLimit) {
  if (m_isShake) return;
  m_vecInitialPos = gameObject()->localPosition;
  m_fShakeTime = time;
  m_fLimit_LX = leftLimit;
  m_fLimit_RX = rightLimit;
  m_isShake = true;
}

void CameraShake::Update() {
  if (!m_isShake) return;
  if (m_fShakeTime > 0) {
    gameObject()->localPosition = m_vecInitialPos + engine::Random::insideUnitSphere() * m_fShakeAmount;
    m_fShakeTime -= engine::Time::deltaTime();
  } else {
    Stop();
  }
}

void CameraShake::Stop() {
  if (!m_isShake) return;
  m_fShakeTime = 0;
  // With limits -5 and 5, an x of 5.1 settles at 5. The left limit must not exceed the right.
  m_vecInitialPos.x = std::clamp(gameObject()->localPosition.x, m_fLimit_LX, m_fLimit_RX);
  gameObject()->localPosition = m_vecInitialPos;
  m_isShake = false;
}
