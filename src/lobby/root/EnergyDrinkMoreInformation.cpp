/*
 * Fills and fades in the card of one drink type, and lends the back key to the card while it is
 * open. Opening keeps the caller's back action and puts the card's own confirm in its place;
 * confirming, by button or back key, gives the caller's action back and hides the card.
 */
#include "lobby/root/EnergyDrinkMoreInformation.h"

#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/ui/CanvasGroupController.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFadeSpeed = 3;

}  // namespace

void EnergyDrinkMoreInformation::Awake() {
  if (m_confirmButton) m_confirmButton->onClick.AddListener([this] { OnClick_Confirm(); });
}

void EnergyDrinkMoreInformation::Open(int nType, UtilManager::void_void escapeMethod) {
  // The names are consecutive texts starting at kFirstNameText, so type 2 reads text 454.
  if (m_nameText) m_nameText->text = LanguageManager::Get_Text(kFirstNameText + nType);
  if (m_itemImage) m_itemImage->sprite = engine::Format("EnergyDrink_{0}", nType);
  if (m_staminaText) m_staminaText->text = std::to_string(ItemCodeManager::Get_EnergyDrink_Fill_Num(nType));
  // Kept for the confirm, which has no other way to know what the back key did before the card
  // opened.
  m_escapeMethod = std::move(escapeMethod);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &EnergyDrinkMoreInformation::OnClick_Confirm));
  if (m_canvasGroupController) m_canvasGroupController->Alpha_Up(kFadeSpeed);
}

void EnergyDrinkMoreInformation::OnClick_Confirm() {
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
  if (m_canvasGroupController) m_canvasGroupController->Direct_Alpha_Down();
}

bool EnergyDrinkMoreInformation::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_canvasGroupController") return ReadRef(value, m_canvasGroupController);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_staminaText") return ReadRef(value, m_staminaText);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  return Behaviour::SetProperty(name, value);
}
