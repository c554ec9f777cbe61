/*
 * Runs one tap animation through its frames and then frees itself for reuse. Play resets the index
 * and the clock and shows the object, Update advances the frames, and Release hides it. The two
 * pool flags, here and on the object, change together.
 */
#include "core/services/ClickEffect.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Time.h"

void ClickEffect::Play(const std::vector<std::string>& frames, engine::Vec3 position) {
  if (!m_spriteRenderer) m_spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!m_spriteRenderer) m_spriteRenderer = gameObject()->AddComponent<engine::SpriteRenderer>();
  m_arrSprite = frames;
  m_nCurrIndex = 0;
  m_fElpasedTime = 0;
  if (!m_arrSprite.empty()) m_spriteRenderer->sprite = m_arrSprite[0];
  gameObject()->setPosition(position);
  m_isPool = false;
  gameObject()->IsPool = false;
  gameObject()->SetActive(true);
}

void ClickEffect::Release() {
  m_isPool = true;
  gameObject()->IsPool = true;
  gameObject()->SetActive(false);
}

void ClickEffect::Update() {
  if (m_isPool) return;
  m_fElpasedTime += engine::Time::unscaledDeltaTime();
  if (m_fElpasedTime < m_fSpeed) return;
  // Leftover time is dropped, so one Update advances one frame at most: at 0.03 s per frame, a 0.1
  // s update still moves one step.
  m_fElpasedTime = 0;
  ++m_nCurrIndex;
  // With an empty list the first step gives 1 >= 0, so the effect frees itself without reading a
  // frame.
  if (m_nCurrIndex >= static_cast<int>(m_arrSprite.size())) {
    Release();
    return;
  }
  m_spriteRenderer->sprite = m_arrSprite[static_cast<size_t>(m_nCurrIndex)];
}

bool ClickEffect::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_fSpeed") return engine::prop::Read(value, m_fSpeed);
  if (name == "m_spriteRenderer") return engine::prop::ReadRef(value, m_spriteRenderer);
  return Behaviour::SetProperty(name, value);
}
