// Gacha offer counters and cooldown.
#include "core/player/records/Gacha.h"

#include "engine/Time.h"

// Spends draws and runs the cooldown between them: a draw sets m_isTickTime, TickTime counts down
// while it is set, and GapTime settles time that passed without ticks.
void Gacha::Minus_OnedayLimit(int n) {
  m_nOnedayLimit -= n;
  if (m_nTimeInterval <= 0) return;
  if (m_nOnedayLimit <= 0) return;  // the last draw of the day starts no cooldown
  m_fRemainTime = static_cast<float>(m_nTimeInterval);
  m_isTickTime = true;
}

void Gacha::TickTime() {
  if (!m_isTickTime) return;
  m_fRemainTime -= engine::Time::unscaledDeltaTime();
  if (m_fRemainTime <= 0.0f) m_isTickTime = false;
}

void Gacha::GapTime(int gap, int prevDay, int currDay) {
  if (m_nMaxOnedayLimit <= 0) return;
  if (currDay > prevDay) {
    m_nOnedayLimit = m_nMaxOnedayLimit;
    m_fRemainTime = 0.0f;
    m_isTickTime = false;
    return;
  }
  if (m_nTimeInterval <= 0) return;
  if (m_fRemainTime > 0.0f && m_nOnedayLimit > 0) {
    // With 300 seconds left, a gap of 120 leaves 180 still ticking, and a gap of 400 ends at 0.
    m_fRemainTime -= static_cast<float>(gap);
    if (m_fRemainTime <= 0.0f) {
      m_fRemainTime = 0.0f;
      m_isTickTime = false;
    } else {
      m_isTickTime = true;
    }
    return;
  }
  m_isTickTime = false;
}
