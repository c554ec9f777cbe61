/*
 * Writes the player's balances into three labels on request and polls the stamina refill once per
 * frame. The owner calls the setters when a balance changes and Tick_StaminaCountdown from its own
 * Update. Labels and panel are optional: a null one is skipped.
 */
#include "lobby/root/MoneyBar.h"

#include <cmath>

#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Text.h"

namespace {

std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace

std::string MoneyBar::Get_CountdownText(float remainSeconds) {
  // Fractions are dropped and negative time counts as zero: 125.9 gives "02 : 05", -3 gives "00 :
  // 00". Minutes run on past the hour, so 3700 gives "61 : 40".
  const int t = std::max(0, static_cast<int>(std::floor(remainSeconds)));
  return engine::Format("{0} : {1}", TwoDigits(t / 60), TwoDigits(t % 60));
}

void MoneyBar::Set(eSlot slot, const std::string& text) {
  if (engine::Text* label = m_arrMoneyText[slot]) label->text = text;
}

void MoneyBar::Set_GoldText() { Set(E_GOLD, UtilManager::CalcMoneyToString(Player::Instance().Get_Gold())); }

void MoneyBar::Set_RainbowJellyText() {
  Set(E_RAINBOW_JELLY, UtilManager::CalcMoneyToString(Player::Instance().Get_RainbowJelly()));
}

void MoneyBar::Set_StaminaText() {
  const Player& player = Player::Instance();
  Set(E_STAMINA, engine::Format("{0} / {1}", UtilManager::CalcMoneyToString(player.Get_Stamina()),
                                UtilManager::CalcMoneyToString(player.Get_Max_Stamima())));
}

void MoneyBar::Set_AllTexts() {
  Set_GoldText();
  Set_RainbowJellyText();
  Set_StaminaText();
}

void MoneyBar::Tick_StaminaCountdown() {
  const Player& player = Player::Instance();
  const bool wanted = !player.Get_IsFullStamina();
  // The text is written before the panel is shown, so it never appears with an old time.
  if (wanted && m_staminaFillRemainTimeText)
    m_staminaFillRemainTimeText->text = Get_CountdownText(player.Get_RemainTime_FillStamina());
  if (m_staminaFillPanel && m_staminaFillPanel->activeSelf() != wanted) m_staminaFillPanel->SetActive(wanted);
}

// The return value tells whether the name belongs to the bar; ok tells whether its value could be
// read.
bool MoneyBar::SetProperty(const std::string& name, const nlohmann::json& value, bool& ok) {
  if (name == "m_arrMoneyText") {
    std::vector<engine::Text*> texts;
    // The list must hold exactly one reference per slot, in eSlot order; otherwise the labels stay
    // as they were.
    ok = engine::prop::ReadRefs(value, texts) && texts.size() == m_arrMoneyText.size();
    if (ok) std::copy(texts.begin(), texts.end(), m_arrMoneyText.begin());
    return true;
  }
  if (name == "m_staminaFillPanel") return ok = engine::prop::ReadRef(value, m_staminaFillPanel), true;
  if (name == "m_staminaFillRemainTimeText") return ok = engine::prop::ReadRef(value, m_staminaFillRemainTimeText), true;
  return false;
}
