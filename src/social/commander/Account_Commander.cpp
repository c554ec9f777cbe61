/*
 * Fills the commander tab with tiles, opens the detail and purchase panels for a commander code,
 * and gathers the tiles' marks into one. Init has to run before tiles can be looked up, because
 * the lookup uses the code as an index into the list it builds. Check_Alarm carries a change in a
 * tile's mark up to the tab and on to the account window.
 */
#include "social/commander/Account_Commander.h"

#include "core/data/ItemCodeManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/commander/Account_CommanderDetail.h"
#include "social/commander/Account_CommanderGetPanel.h"
#include "social/commander/Account_CommanderObject.h"

void Account_Commander::Init() {
  if (!m_listCommanderObject.empty()) return;  // the tiles live as long as the lobby scene
  // A missing template leaves the list empty, so a later Init tries again.
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sCommanderObjectTemplate);
  if (!tpl) {
    engine::Log::Error("the commander tile template {0} is not in the asset package", m_sCommanderObjectTemplate);
    return;
  }
  // The highest code is included: with a maximum of 4 the codes run from 0 to 4, five tiles.
  for (int code = 0; code <= ItemCodeManager::Get_MaxCommanderCode(); ++code) {
    engine::Object* made = tpl->Instantiate(m_contentTr ? m_contentTr : gameObject());
    auto* tile = made ? made->GetComponent<Account_CommanderObject>() : nullptr;
    if (!tile) continue;
    // The tile gets its tab and its place in the list before its own Init runs, so whatever that
    // asks of the tab finds both.
    tile->m_account_Commander = this;
    m_listCommanderObject.push_back(tile);
    tile->Init(code);
  }
  if (m_CSC) m_CSC->Resize(static_cast<int>(m_listCommanderObject.size()));
}

Account_CommanderObject* Account_Commander::Get_Commander_Object(int nCode) const {
  // Also covers a call before Init, when the list is still empty and every code is out of range.
  if (nCode < 0 || nCode >= static_cast<int>(m_listCommanderObject.size())) return nullptr;
  return m_listCommanderObject[nCode];
}

void Account_Commander::Open_Detail(int nCode) {
  if (m_commanderDetail) m_commanderDetail->Open(nCode);
}

void Account_Commander::Open_CommanderGetPanel(int nCode) {
  if (m_commanderGetPanel) m_commanderGetPanel->Init(nCode);
}

void Account_Commander::Check_Alarm() {
  bool any = false;
  for (const Account_CommanderObject* tile : m_listCommanderObject)
    if (tile->Get_IsEnableAlarm()) {
      any = true;
      break;
    }
  shop_ui::Show(m_alarmObj, any);
  // Comes after the tab's own mark is set, so an account check that reads Get_IsEnableAlarm sees
  // the new state.
  if (AccountController* account = AccountController::Instance()) account->Check_Alarm();
}

// The visibility of the mark object is the state itself; no separate flag has to be kept in step
// with it.
bool Account_Commander::Get_IsEnableAlarm() const { return m_alarmObj && m_alarmObj->activeSelf(); }

bool Account_Commander::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sCommanderObjectTemplate") return engine::prop::Read(value, m_sCommanderObjectTemplate);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_CSC") return ReadRef(value, m_CSC);
  if (name == "m_alarmObj") return ReadRef(value, m_alarmObj);
  if (name == "m_commanderDetail") return ReadRef(value, m_commanderDetail);
  if (name == "m_commanderGetPanel") return ReadRef(value, m_commanderGetPanel);
  return Behaviour::SetProperty(name, value);
}
