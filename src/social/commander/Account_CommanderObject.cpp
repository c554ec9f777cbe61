/*
 * Fills a tile from two sources: the commander's chart for name and price, and the player's
 * record, whose absence means not owned. Init draws everything and ends in Check_Alarm, which for
 * an owned commander also has the tab recheck its mark. A purchase goes from OnClick_Purchase
 * through the notice panel to Purchase, which changes the player's data, redraws through Refresh,
 * then saves, presents and reports.
 */
#include "social/commander/Account_CommanderObject.h"

#include <optional>
#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/commander/Account_Commander.h"

namespace {

const nlohmann::json* Commander_Chart(int code) {
  return ChartManager::Instance().GetChart(engine::Format("Commander_{0}", code));
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void Account_CommanderObject::Awake() {
  shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); });
  shop_ui::Bind(m_purchaseButton, [this] { OnClick_Purchase(); });
}

void Account_CommanderObject::Init(int nCommanderCode) {
  // Stored first because Get_Price and Check_Alarm read the member, not the argument.
  m_nCommanderCode = nCommanderCode;
  SetText(m_nameText,
          ChartCell::Text(Commander_Chart(nCommanderCode), 0, "Name_" + LanguageManager::Get_Nation_Name()));
  const Commander* record = Player::Instance().Get_CommanderOfCode(nCommanderCode);
  // With code 3 an owned commander gets Commander_3, one not owned Commander_3_GrayScale.
  if (m_portraitImage)
    m_portraitImage->sprite = engine::Format(record ? "Commander_{0}" : "Commander_{0}_GrayScale", nCommanderCode);
  shop_ui::Show(m_purchaseBtnObj, !record);
  if (!record) SetText(m_priceText, UtilManager::CalcMoneyToString(Get_Price()));
  SetText(m_levelText, engine::Format("Lv.{0}", record ? record->Get_Level() : 0));
  Check_Alarm();
}

void Account_CommanderObject::Refresh() { Init(m_nCommanderCode); }

int Account_CommanderObject::Get_Price() const { return ChartCell::Int(Commander_Chart(m_nCommanderCode), 0, "Price"); }

bool Account_CommanderObject::Needs_Attention(int nCommanderCode) {
  Commander* record = Player::Instance().Get_CommanderOfCode(nCommanderCode);
  if (!record) return false;
  const int level = record->Get_Level();
  // A characteristic of -1 means none chosen. At level 3, levels 1, 2 and 3 are checked; at level
  // 0 the loop does not run.
  for (int l = 1; l <= level; ++l)
    if (record->Get_Characteristic(l) == -1) return true;
  // The record numbers the extra slots from 0, but the unlock levels count them after the base
  // slots: with 6 base slots, extra slot 0 is asked for as slot 6. A negative card code means
  // empty.
  const int base = ItemCodeManager::Get_Commander_BaseStartCardNum();
  for (int k = 0; k < ItemCodeManager::Get_Commander_AddStartCardNum(); ++k)
    if (record->Get_StartCard(k) < 0 && level >= ItemCodeManager::Get_Commander_StartCard_UnlockLevel(k + base))
      return true;
  return false;
}

void Account_CommanderObject::Check_Alarm() {
  shop_ui::Show(m_alarmObject, false);
  if (!Player::Instance().Contains_Commander(m_nCommanderCode)) return;
  shop_ui::Show(m_alarmObject, Needs_Attention(m_nCommanderCode));
  if (m_account_Commander) m_account_Commander->Check_Alarm();
}

bool Account_CommanderObject::Get_IsEnableAlarm() const { return m_alarmObject && m_alarmObject->activeSelf(); }

void Account_CommanderObject::OnClick_Select() {
  if (m_account_Commander) m_account_Commander->Open_Detail(m_nCommanderCode);
}

// Purchase is handed over as the confirm callback, so without a notice controller the tap does
// nothing and nothing is bought.
void Account_CommanderObject::OnClick_Purchase() {
  NoticeController* notices = NoticeController::Instance();
  if (!notices) return;
  AccountController* account = AccountController::Instance();
  notices->Open_NoticePanel(
      LanguageManager::Get_Text(kPurchaseConfirmText), UtilManager::void_void(this, &Account_CommanderObject::Purchase),
      account ? UtilManager::void_void(account, &AccountController::OnClick_Close) : UtilManager::void_void());
}

void Account_CommanderObject::Purchase() {
  Player& player = Player::Instance();
  // The tile offers no purchase once owned; a late second confirmation must not pay again.
  if (player.Contains_Commander(m_nCommanderCode)) return;
  const int price = Get_Price();
  // The payment doubles as the balance check: a false result ends here, before a record is added
  // or anything is saved.
  if (!player.Minus_RainbowJelly(price)) {
    shop_ui::Toast(kNotEnoughRainbowJellyText);
    return;
  }
  Commander record;
  // Every extra start-card slot begins at -1, which Needs_Attention and the start-card slots read
  // as empty.
  record.Init(m_nCommanderCode, 0, 0, 0, std::nullopt,
              std::vector<int>(ItemCodeManager::Get_Commander_AddStartCardNum(), -1));
  player.Add_Commander(record);
  // Must follow Add_Commander, because Init looks the record up in the player: only then does the
  // tile drop its purchase button and show the level.
  Refresh();
  ServerLink::Get().Start_DataSave("Money/Commander");
  if (m_account_Commander) m_account_Commander->Open_CommanderGetPanel(m_nCommanderCode);
  Send_PurchaseAnalytics(price);
}

// Called after the payment, so the balance sent is what remains: with 1000 held and a price of
// 300, it reports 300 used and 700 left.
void Account_CommanderObject::Send_PurchaseAnalytics(int price) const {
  ServerLink& server = ServerLink::Get();
  platform::AnalyticsEvent& events = server.Get_AnalyticsEvent();
  const std::string id = server.Get_UserIndate();
  const std::string commander = engine::Format("Commander_{0}", m_nCommanderCode);
  using platform::ReferenceKind;
  events.CurrencyUse(id, "RBJ", static_cast<float>(price), static_cast<float>(Player::Instance().Get_RainbowJelly()),
                     ReferenceKind::Trades, kPurchaseCategory, commander);
  events.ItemGet(id, platform::ItemCategory::Infrastructure, commander, 1, ReferenceKind::Trades, kPurchaseCategory,
                 commander);
  events.CharacterGet(id, commander, "", kPurchaseCategory, ReferenceKind::Trades, commander);
}

// The commander code and m_account_Commander have no name here: the code comes from Init, and the
// tab pointer has to be assigned directly, or a tap on the tile opens nothing.
bool Account_CommanderObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_portraitImage") return ReadRef(value, m_portraitImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_purchaseBtnObj") return ReadRef(value, m_purchaseBtnObj);
  if (name == "m_purchaseButton") return ReadRef(value, m_purchaseButton);
  if (name == "m_priceText") return ReadRef(value, m_priceText);
  if (name == "m_alarmObject") return ReadRef(value, m_alarmObject);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
