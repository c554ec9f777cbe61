/*
 * Sells one level of a card for gold. Init stores the price for the level and grade passed in, and
 * the gold button later charges that stored amount. After payment the dialog closes and the
 * detail's Upgrade_Success does the rest, including spending the pieces.
 */
#include "lobby/card/LobbyCardUpgrade.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCardDialog.h"

void LobbyCardUpgrade::Awake() {
  if (m_goldButton) m_goldButton->onClick.AddListener([this] { OnClick_Upgrade_Gold(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
}

int LobbyCardUpgrade::Get_Price(int nLevel, int nGrade) {
  // The grade serves directly as the chart row, and the price grows evenly with the current level:
  // with a Consume_Gold of 500, leaving level 1 costs 1000 and leaving level 3 costs 2000.
  return ChartCell::Int(ChartManager::Instance().GetChart("Card_Reinforce"), nGrade, "Consume_Gold") * (nLevel + 1);
}

void LobbyCardUpgrade::Init(int nAntCode, int nLevel, int nGrade) {
  m_nAntCode = nAntCode;
  // Fixed until the next Init, so the dialog must be filled again after a level change to charge
  // the new price.
  m_nPrice_Gold = Get_Price(nLevel, nGrade);
  if (m_priceGold_Text) m_priceGold_Text->text = UtilManager::CalcMoneyToString(m_nPrice_Gold);
  card_view::Show_Dialog(gameObject());
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &LobbyCardUpgrade::OnClick_Close));
}

void LobbyCardUpgrade::OnClick_Close() { card_view::Close_Dialog(gameObject(), m_cardDetail_Left); }

bool LobbyCardUpgrade::Get_IsOpen() const { return gameObject()->activeSelf(); }

void LobbyCardUpgrade::OnClick_Upgrade_Gold() {
  if (!Player::Instance().Minus_Gold(m_nPrice_Gold)) {
    card_view::Toast_Text(kNotEnoughGoldText);
    return;
  }
  // Closing first returns the back key and the swipe to the detail before Upgrade_Success opens
  // the wait panel.
  OnClick_Close();
  if (m_cardDetail_Left) m_cardDetail_Left->Upgrade_Success();
}

bool LobbyCardUpgrade::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_cardDetail_Left") return ReadRef(value, m_cardDetail_Left);
  if (name == "m_priceGold_Text") return ReadRef(value, m_priceGold_Text);
  if (name == "m_goldButton") return ReadRef(value, m_goldButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  return Behaviour::SetProperty(name, value);
}
