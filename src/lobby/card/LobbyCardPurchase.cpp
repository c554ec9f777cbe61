/*
 * Sells one card for either of two currencies. Init has to run before a purchase click, because it
 * stores the code and prices that the handlers use later. Each handler first tries to take its own
 * currency: a refusal shows a toast and leaves the dialog open, while a success leads both into
 * Paid. From there the dialog closes, the detail makes the card owned, and the spending is
 * reported.
 */
#include "lobby/card/LobbyCardPurchase.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/LobbyCardDialog.h"
#include "core/services/ServerLink.h"
#include "platform/Analytics.h"

void LobbyCardPurchase::Awake() {
  if (m_goldButton) m_goldButton->onClick.AddListener([this] { OnClick_Purchase_Gold(); });
  if (m_rbjButton) m_rbjButton->onClick.AddListener([this] { OnClick_Purchase_RBJ(); });
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { OnClick_Close(); });
}

void LobbyCardPurchase::Init(int nAntCode) {
  m_nAntCode = nAntCode;
  const auto* chart = ChartManager::Instance().GetChart("Ant_Info");
  const int row = ItemCodeManager::Get_Ant_CodeToIndex(nAntCode);
  // The prices are kept in members, so the amount charged on a click is the amount that was
  // written on the dialog.
  m_nPrice_Gold = ChartCell::Int(chart, row, "Gold");
  m_nPrice_RBJ = ChartCell::Int(chart, row, "RBJ");
  if (m_priceGold_Text) m_priceGold_Text->text = UtilManager::CalcMoneyToString(m_nPrice_Gold);
  if (m_priceRBJ_Text) m_priceRBJ_Text->text = UtilManager::CalcMoneyToString(m_nPrice_RBJ);
  card_view::Show_Dialog(gameObject());
  // While the dialog is open the back key closes it; Close_Dialog later points the key at the
  // detail panel again.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &LobbyCardPurchase::OnClick_Close));
}

void LobbyCardPurchase::OnClick_Close() { card_view::Close_Dialog(gameObject(), m_cardDetail_Left); }

// The object's active flag is the only open state; Show_Dialog and Close_Dialog set it.
bool LobbyCardPurchase::Get_IsOpen() const { return gameObject()->activeSelf(); }

void LobbyCardPurchase::OnClick_Purchase_Gold() {
  Player& player = Player::Instance();
  // The test is also the payment, so nothing after it may refuse the purchase without giving the
  // gold back.
  if (!player.Minus_Gold(m_nPrice_Gold)) {
    card_view::Toast_Text(kNotEnoughGoldText);
    return;
  }
  // The balance is read after the deduction, so it is what remains: 5000 gold and a price of 1200
  // report 3800.
  Paid("Gold", m_nPrice_Gold, player.Get_Gold());
}

void LobbyCardPurchase::OnClick_Purchase_RBJ() {
  Player& player = Player::Instance();
  if (!player.Minus_RainbowJelly(m_nPrice_RBJ)) {
    card_view::Toast_Text(kNotEnoughRainbowJellyText);
    return;
  }
  Paid("RBJ", m_nPrice_RBJ, player.Get_RainbowJelly());
}

void LobbyCardPurchase::Paid(const std::string& currency, int price, int balance) {
  // Closing must come before Purchase_Success. It switches the swipe on and Purchase_Success
  // switches it off; the other way round, the player could swipe to another card during the
  // purchase show.
  OnClick_Close();
  if (m_cardDetail_Left) m_cardDetail_Left->Purchase_Success();
  ServerLink::Get().Get_AnalyticsEvent().CurrencyUse(ServerLink::Get().Get_UserIndate(), currency, static_cast<float>(price),
                                            static_cast<float>(balance), platform::ReferenceKind::Trades,
                                            "Purchase Lobby Card", engine::Format("Ant_{0}", m_nAntCode));
}

bool LobbyCardPurchase::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_cardDetail_Left") return ReadRef(value, m_cardDetail_Left);
  if (name == "m_priceGold_Text") return ReadRef(value, m_priceGold_Text);
  if (name == "m_priceRBJ_Text") return ReadRef(value, m_priceRBJ_Text);
  if (name == "m_goldButton") return ReadRef(value, m_goldButton);
  if (name == "m_rbjButton") return ReadRef(value, m_rbjButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  return Behaviour::SetProperty(name, value);
}
