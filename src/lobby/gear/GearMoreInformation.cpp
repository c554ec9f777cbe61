/*
 * Fills the card, lifts it above the reward popup and swaps the back key's action for its own
 * confirm. Show stores the opener's action first, and OnClick_Confirm restores it while hiding the
 * card, so the two have to run as a pair. A CanvasGroupController on the object does the fading;
 * without one the object is simply switched on and off.
 */
#include "lobby/gear/GearMoreInformation.h"

#include <cstdio>

#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/gear/GearOptionText.h"

namespace {

constexpr float kFadeSpeed = 3.0f;
constexpr const char* kPopupName = "GetItemPanel";

/// The share in percent with one decimal, "24.0".
std::string Percent(double fraction) {
  // Rounds to one decimal, so 0.24 becomes "24.0".
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", fraction * 100.0);
  return text;
}

}  // namespace

std::string GearMoreInformation::Exp_Text(int exp, int need, int level, int maxLevel) {
  // Tested before the need is looked at, so at the top level the need may hold any value.
  if (level >= maxLevel) return "MAX";
  // A need of 0 or less counts as no progress instead of dividing by zero. Experience 30 of 125 is
  // 0.24 and reads "30 / 125 (24.0%)".
  const double fraction = need > 0 ? static_cast<double>(exp) / need : 0.0;
  return engine::Format("{0} / {1} ({2}%)", exp, need, Percent(fraction));
}

float GearMoreInformation::Exp_Fill(int exp, int need, int level, int maxLevel) {
  if (level >= maxLevel) return 1.0f;
  return need > 0 ? static_cast<float>(static_cast<double>(exp) / need) : 0.0f;
}

void GearMoreInformation::Awake() {
  if (m_confirmButton) m_confirmButton->onClick.AddListener([this] { OnClick_Confirm(); });
}

void GearMoreInformation::Show(int grade, const std::string& picture, int level, const std::string& name, int exp,
                               int need, int maxLevel, UtilManager::void_void escapeMethod) {
  if (!m_cgc) m_cgc = gameObject()->GetComponent<CanvasGroupController>();
  // Kept until the confirm, which has no other way to know whose action the back key had.
  m_escapeMethod = std::move(escapeMethod);
  if (m_bgImage) m_bgImage->sprite = engine::Format("GradePanel_{0}", grade);
  if (m_itemImage) m_itemImage->sprite = picture;
  if (m_levelText) m_levelText->text = gear_text::LevelText(level);
  if (m_nameText) m_nameText->text = name;
  if (m_progressImage) m_progressImage->setFillAmount(Exp_Fill(exp, need, level, maxLevel));
  if (m_expText) m_expText->text = Exp_Text(exp, need, level, maxLevel);
  Raise();
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &GearMoreInformation::OnClick_Confirm));
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  else gameObject()->SetActive(true);
}

// The card is opened from the windows and from the reward popup alike, so it goes just above the popup
// (and below the wait panels and toasts that follow it).
void GearMoreInformation::Raise() {
  engine::Object* parent = gameObject()->parent();
  engine::Object* popup = parent ? parent->FindChild(kPopupName) : nullptr;
  // Without the popup among its siblings the card keeps its place.
  if (!popup) return;
  int target = popup->GetSiblingIndex() + 1;
  // Taking the card out from below the popup shifts the popup down by one. With the card at 2 and
  // the popup at 5, the target 6 becomes 5, just above the popup's new place 4; a card already at
  // 8 goes to 6 unchanged.
  if (gameObject()->GetSiblingIndex() < target) --target;
  gameObject()->SetSiblingIndex(target);
}

void GearMoreInformation::OnClick_Confirm() {
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  else gameObject()->SetActive(false);
}

// Read from the object itself, so there is no separate flag to keep in step.
bool GearMoreInformation::Get_IsOpen() const { return gameObject()->activeSelf(); }

bool GearMoreInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_bgImage") return ReadRef(value, m_bgImage);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_progressImage") return ReadRef(value, m_progressImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_expText") return ReadRef(value, m_expText);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  return Behaviour::SetProperty(name, value);
}
