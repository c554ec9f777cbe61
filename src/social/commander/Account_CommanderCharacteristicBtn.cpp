/*
 * Shows one option of a level row and stores the player's choice of it in the commander record.
 * Init picks the icon from the commander's chart and colours it from the record, raising the row's
 * mark if the level still waits for a choice; Update blinks the icon while that mark is on. A tap
 * writes the choice and then has the detail panel set the whole row up again, which is how the
 * other buttons learn of it.
 */
#include "social/commander/Account_CommanderCharacteristicBtn.h"

#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderCharacteristic.h"
#include "social/commander/Account_CommanderDetail.h"

namespace {

// Has to equal the step in Account_CommanderCharacteristic.cpp, or a row's panel and its icons
// would disagree about which levels are the commander's own.
constexpr int kPrivateLevelStep = 5;

const nlohmann::json* Commander_Chart(int code) {
  return ChartManager::Instance().GetChart(engine::Format("Commander_{0}", code));
}

// Null while the account window or its commander tab is absent, so callers must check it.
Account_CommanderDetail* Detail() {
  AccountController* account = AccountController::Instance();
  return account && account->m_account_Commander ? account->m_account_Commander->m_commanderDetail : nullptr;
}

}  // namespace

void Account_CommanderCharacteristicBtn::Awake() {
  shop_ui::Bind(m_button, [this] { OnClick_Select(); });
}

void Account_CommanderCharacteristicBtn::Init(Account_CommanderCharacteristic* parent, int nCommanderCode, int nLevel,
                                              int nIndex) {
  m_parent = parent;
  m_nCommanderCode = nCommanderCode;
  m_nLevel = nLevel;
  m_nIndex = nIndex;
  // Every Init starts the blink from full alpha, which keeps the buttons of a row in step and
  // leaves a chosen row fully opaque.
  fAlpha = 1;
  isAlphaDown = true;
  if (m_iconImage) m_iconImage->color.a = fAlpha;
  const nlohmann::json* chart = Commander_Chart(nCommanderCode);
  const std::string choice = engine::Format("Char_{0}_", nIndex);
  // The level is the chart row and the index selects the columns, so option 1 reads Char_1_Target.
  // An empty or "null" target means the level has no such option; the button hides and returns
  // before Set_Color, so it cannot raise the row's mark.
  const std::string target = ChartCell::Text(chart, nLevel, choice + "Target");
  if (target.empty() || target == "null") {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Commander 3 at level 10 gets Characteristic_Private_3_1, since 10 / 5 - 1 is 1. Other levels
  // share public icons chosen by target and stat.
  if (m_iconImage)
    m_iconImage->sprite =
        nLevel % kPrivateLevelStep == 0
            ? engine::Format("Characteristic_Private_{0}_{1}", nCommanderCode, nLevel / kPrivateLevelStep - 1)
            : engine::Format("Characteristic_Public_{0}", ItemCodeManager::Get_Characteristic_Icon_Index(
                                                              target, ChartCell::Text(chart, nLevel, choice + "Stat")));
  Set_Color();
}

void Account_CommanderCharacteristicBtn::Set_Color() {
  const Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommanderCode);
  // A commander not owned and a level not reached look the same: dark, and without a mark.
  if (!record || record->Get_Level() < m_nLevel) {
    Set_IconImageColor(kDark);
    return;
  }
  const int chosen = record->Get_Characteristic(m_nLevel);
  // -1 stands for no choice yet. It equals no button's index, so the whole row stays dark while
  // marked.
  if (chosen == -1 && m_parent) m_parent->Enable_Alarm(true);
  Set_IconImageColor(chosen == m_nIndex ? engine::Color::White() : kDark);
}

void Account_CommanderCharacteristicBtn::Set_IconImageColor(engine::Color color) {
  if (!m_iconImage) return;
  // kDark and white carry an alpha of 1, which would make a blinking icon jump to opaque.
  color.a = m_iconImage->color.a;
  m_iconImage->color = color;
}

void Account_CommanderCharacteristicBtn::Update() {
  if (m_parent && m_parent->Get_Enable_Alarm()) Blick_Image();
}

void Account_CommanderCharacteristicBtn::Blick_Image() {
  // The alpha falls from 1 to 0.3 in about 70 frames and rises again in as many. Clamping lands it
  // exactly on the bounds, so the tests below reliably turn it round.
  fAlpha = std::clamp(fAlpha + (isAlphaDown ? -kBlinkStep : kBlinkStep), kBlinkMin, 1.0f);
  if (fAlpha <= kBlinkMin)
    isAlphaDown = false;
  else if (fAlpha >= 1)
    isAlphaDown = true;
  if (m_iconImage) m_iconImage->color.a = fAlpha;
}

void Account_CommanderCharacteristicBtn::OnClick_Select() {
  Account_CommanderDetail* detail = Detail();
  // The explanation opens before the level is checked, so options out of reach can still be read.
  if (detail) detail->Open_Characteristic_Explanation(gameObject()->position(), m_nLevel, m_nIndex);
  Commander* record = Player::Instance().Get_CommanderOfCode(m_nCommanderCode);
  if (!record || record->Get_Level() < m_nLevel) return;
  // Tested before the choice is stored, because afterwards the record no longer answers -1.
  if (record->Get_Characteristic(m_nLevel) == -1 && m_parent) m_parent->Enable_Alarm(false);
  record->Set_Characteristic(m_nLevel, m_nIndex);
  // Sets the row up again with the new choice and notes that there is something to save, so it
  // must follow Set_Characteristic.
  if (detail) detail->Select_Characteristic(m_nLevel);
}

bool Account_CommanderCharacteristicBtn::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_iconImage") return ReadRef(value, m_iconImage);
  if (name == "m_button") return ReadRef(value, m_button);
  return Behaviour::SetProperty(name, value);
}
