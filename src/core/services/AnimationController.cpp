/*
 * Steps through a list of sprite names on frame time and writes the current one to an image or a
 * sprite renderer. Play and OnEnable both rewind the counters, Update advances them, and Show puts
 * the sprite on the component, which it looks up on first need and then keeps. At the end of the
 * list Update either deactivates the object or wraps round and counts a loop.
 */
#include "core/services/AnimationController.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Time.h"

void AnimationController::Play(const std::vector<std::string>& frames) {
  m_arrSprite = frames;
  m_nCurrIndex = 0;
  m_fElpasedTime = 0;
  m_nLoops = 0;
  Show();
  gameObject()->SetActive(true);
}

void AnimationController::Release() { gameObject()->SetActive(false); }

// With 4 sprites at 0.1 s each, one finished loop, index 2 and 0.05 s elapsed, this gives (4 + 2 +
// 0.5) / 4 = 1.625.
float AnimationController::NormalizedTime() const {
  if (m_arrSprite.empty() || m_fSpeed <= 0) return 0;
  float frames = static_cast<float>(m_arrSprite.size());
  return (static_cast<float>(m_nLoops) * frames + static_cast<float>(m_nCurrIndex) + m_fElpasedTime / m_fSpeed) / frames;
}

void AnimationController::OnEnable() {
  // Shown again (a pooled effect): the animation starts over.
  m_nCurrIndex = 0;
  m_fElpasedTime = 0;
  m_nLoops = 0;
  Show();
}

void AnimationController::Update() {
  if (m_arrSprite.empty()) return;
  m_fElpasedTime += engine::Time::deltaTime();
  if (m_fElpasedTime >= m_fSpeed) {
    m_fElpasedTime = 0;
    ++m_nCurrIndex;
    if (m_nCurrIndex >= static_cast<int>(m_arrSprite.size())) {
      if (m_isEnd_InActive) {
        // The index steps back onto the last sprite, which is already on display, so it stays
        // inside the list.
        m_nCurrIndex = static_cast<int>(m_arrSprite.size()) - 1;
        gameObject()->SetActive(false);
        return;
      }
      m_nCurrIndex = 0;
      ++m_nLoops;
    }
  }
  Show();
}

void AnimationController::Show() {
  if (m_arrSprite.empty()) return;
  // The modulo keeps the index in range if the list was replaced by a shorter one between frames.
  const std::string& frame = m_arrSprite[static_cast<size_t>(m_nCurrIndex) % m_arrSprite.size()];
  if (m_isUI) {
    if (!m_image) m_image = gameObject()->GetComponent<engine::Image>();
    if (m_image) m_image->sprite = frame;
  } else {
    if (!m_spriteRenderer) m_spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (m_spriteRenderer) m_spriteRenderer->sprite = frame;
  }
}

bool AnimationController::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_fSpeed") return engine::prop::Read(value, m_fSpeed);
  if (name == "m_isUI") return engine::prop::Read(value, m_isUI);
  if (name == "m_isEnd_InActive") return engine::prop::Read(value, m_isEnd_InActive);
  if (name == "m_arrSprite") return engine::prop::Read(value, m_arrSprite);
  if (name == "m_spriteRenderer") return engine::prop::ReadRef(value, m_spriteRenderer);
  if (name == "m_image") return engine::prop::ReadRef(value, m_image);
  return Behaviour::SetProperty(name, value);
}
