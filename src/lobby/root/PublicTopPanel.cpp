/*
 * Lends one bar to whichever window calls Init last: that call moves the bar, and replaces the
 * caption and the close action together.
 */
#include "lobby/root/PublicTopPanel.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void PublicTopPanel::Awake() {
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
}

void PublicTopPanel::Init(engine::Object* parent, int nSibiling, const std::string& sCaptionText,
                          UtilManager::void_void escapeMethod) {
  gameObject()->SetParent(parent);
  gameObject()->SetSiblingIndex(nSibiling);
  if (m_captionText) m_captionText->text = sCaptionText;
  m_escapeMethod = std::move(escapeMethod);
  m_moneyBar.Set_AllTexts();
  gameObject()->SetActive(true);
}

// Only hides the bar; its parent and close action stay until the next Init.
void PublicTopPanel::Release() { gameObject()->SetActive(false); }

void PublicTopPanel::OnClick_Close() {
  UtilManager::void_void close = m_escapeMethod;  // the close may hand the bar to another window
  close();
}

bool PublicTopPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  bool ok = false;
  // The money bar is asked first. Once it knows the name, its own result is returned, so an
  // unreadable value fails here and is not passed on to Behaviour.
  if (m_moneyBar.SetProperty(name, value, ok)) return ok;
  if (name == "m_captionText") return engine::prop::ReadRef(value, m_captionText);
  if (name == "m_closeButton") return engine::prop::ReadRef(value, m_closeButton);
  return Behaviour::SetProperty(name, value);
}
