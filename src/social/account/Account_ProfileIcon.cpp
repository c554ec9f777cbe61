/*
 * Runs the icon picker as a small dialog of the account window. Init marks the tile of the stored
 * icon, taps reach Select through the tile, and only OnClick_Confirm writes the choice to Player,
 * so plain closing discards it: the next Init marks the stored icon again. The back key is taken
 * when the picker is shown and handed on when it closes.
 */
#include "social/account/Account_ProfileIcon.h"

#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/account/Account_ProfileIconObject.h"

void Account_ProfileIcon::Awake() {
  shop_ui::Bind(m_confirmButton, [this] { OnClick_Confirm(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
}

void Account_ProfileIcon::Build_Tiles() {
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sIconObjectTemplate);
  if (!tpl) {
    engine::Log::Error("the profile icon tile template {0} is not in the asset package", m_sIconObjectTemplate);
    return;
  }
  for (int i = 0; i < m_nMaxIconNum; ++i) {
    engine::Object* made = tpl->Instantiate(m_contentTr ? m_contentTr : gameObject());
    auto* tile = made ? made->GetComponent<Account_ProfileIconObject>() : nullptr;
    if (!tile) continue;
    // The tile reports its taps through this pointer; without it a tap would mark the tile but
    // leave the old one marked too.
    tile->m_profileIcon = this;
    m_listIconObject.push_back(tile);
  }
}

void Account_ProfileIcon::Init() {
  if (m_listIconObject.empty()) Build_Tiles();
  const int chosen = Player::Instance().Get_ProfileIcon();
  // Cleared first, so a stored icon that matches no tile leaves nothing selected, and confirming
  // then changes nothing.
  m_selectIconObject = nullptr;
  for (size_t i = 0; i < m_listIconObject.size(); ++i) {
    Account_ProfileIconObject* tile = m_listIconObject[i];
    tile->Init(static_cast<int>(i));
    if (tile->Get_Index() == chosen) {
      tile->Select();
      m_selectIconObject = tile;
    } else {
      tile->Unselect();
    }
  }
  gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &Account_ProfileIcon::OnClick_Close));
}

void Account_ProfileIcon::Select(Account_ProfileIconObject* tile) {
  // The tapped tile has already shown its marker, so returning here keeps it lit; going on would
  // hide it again.
  if (tile == m_selectIconObject) return;
  if (m_selectIconObject) m_selectIconObject->Unselect();
  m_selectIconObject = tile;
}

void Account_ProfileIcon::OnClick_Confirm() {
  // Closing keeps m_selectIconObject, so the choice can still be read below, and the picker closes
  // even when nothing changed.
  OnClick_Close();
  Player& player = Player::Instance();
  if (!m_selectIconObject || m_selectIconObject->Get_Index() == player.Get_ProfileIcon()) return;
  // Account_Profile::Refresh_ProfileIcon reads the icon back from Player, so it is stored before
  // the redraw.
  player.Set_ProfileIcon(m_selectIconObject->Get_Index());
  if (AccountController* account = AccountController::Instance()) account->Refresh_ProfileIcon();
  ServerLink::Get().Start_DataSave("Base");
}

void Account_ProfileIcon::OnClick_Close() {
  gameObject()->SetActive(false);
  if (AccountController* account = AccountController::Instance())
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(account, &AccountController::OnClick_Close));
  else
    UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

bool Account_ProfileIcon::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sIconObjectTemplate") return engine::prop::Read(value, m_sIconObjectTemplate);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_confirmButton") return ReadRef(value, m_confirmButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  return Behaviour::SetProperty(name, value);
}
