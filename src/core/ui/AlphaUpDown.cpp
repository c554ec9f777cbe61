#include "core/ui/AlphaUpDown.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Time.h"

void AlphaUpDown::Init(const std::string& sprite) {
  if (!m_image) m_image = gameObject()->GetComponent<engine::Image>();
  if (m_image) m_image->sprite = sprite;
  m_bCurrAlpha = m_bMaxAlpha;
  m_isAlphaUp = false;
  m_fElpasedTime = 0;
  Apply();
  gameObject()->SetActive(true);
}

void AlphaUpDown::Release() { gameObject()->SetActive(false); }

void AlphaUpDown::Update() {
  m_fElpasedTime += engine::Time::deltaTime();
  if (m_fElpasedTime < 0.01f) return;
  m_fElpasedTime = 0;
  if (m_isAlphaUp) {
    m_bCurrAlpha = static_cast<uint8_t>(m_bCurrAlpha + 5);  // 8-bit: wraps past 255
    if (m_bCurrAlpha >= m_bMaxAlpha) {
      m_bCurrAlpha = m_bMaxAlpha;
      m_isAlphaUp = false;
    }
  } else {
    m_bCurrAlpha = static_cast<uint8_t>(m_bCurrAlpha - 5);
    if (m_bCurrAlpha <= m_bMinAlpha) {
      m_bCurrAlpha = m_bMinAlpha;
      m_isAlphaUp = true;
    }
  }
  Apply();
}

void AlphaUpDown::Apply() {
  if (!m_image) m_image = gameObject()->GetComponent<engine::Image>();
  if (m_image) m_image->color = engine::Color{1, 1, 1, static_cast<float>(m_bCurrAlpha) / 255.0f};
}

bool AlphaUpDown::SetProperty(const std::string& name, const nlohmann::json& value) {
  int n = 0;
  if (name == "m_bMaxAlpha" || name == "m_bMinAlpha") {
    if (!engine::prop::Read(value, n) || n < 0 || n > 255) return false;
    (name == "m_bMaxAlpha" ? m_bMaxAlpha : m_bMinAlpha) = static_cast<uint8_t>(n);
    return true;
  }
  if (name == "m_image") return engine::prop::ReadRef(value, m_image);
  return Behaviour::SetProperty(name, value);
}
