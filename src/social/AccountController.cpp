/*
 * Builds the account window from a template when the lobby object wakes, keeps it hidden, and
 * connects its tabs, pages and close button. Init then fills the lobby summary and selects the
 * profile tab, and OnClick_Open shows the window and refills two of its pages. Tabs and pages are
 * matched purely by index, which m_nCurrContents also holds. When the window could not be built
 * its pointers stay null, and the methods test for that so that the summary keeps working.
 */
#include "social/AccountController.h"

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/LevelExpBlock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/root/LobbyScene.h"
#include "shop/ShopUi.h"
#include "social/account/Account_Profile.h"
#include "social/account/Account_Tower.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderDetail.h"

namespace {

const engine::Color kTabChosen{0.6f, 0.6f, 0.6f, 1};

}  // namespace

// The open button is bound whether or not Build_Panel made a window.
void AccountController::Awake() {
  Build_Panel();
  shop_ui::Bind(m_openButton, [this] { OnClick_Open(); });
}

// The window's tabs sit under "Tabs" and its pages under "Pages", in the same order.
void AccountController::Build_Panel() {
  // No template name means no window, without a log entry; a name that cannot be loaded is logged.
  if (m_sPanelTemplate.empty()) return;
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sPanelTemplate);
  if (!tpl) {
    engine::Log::Error("the account window's template {0} is not in the asset package", m_sPanelTemplate);
    return;
  }
  m_accountPanel = tpl->Instantiate(engine::Object::Find(LobbyScene::kCanvasName));
  if (!m_accountPanel) return;
  Place_Panel();
  m_cgc = m_accountPanel->GetComponent<CanvasGroupController>();
  m_account_Profile = m_accountPanel->GetComponentInChildren<Account_Profile>(true);
  m_account_Commander = m_accountPanel->GetComponentInChildren<Account_Commander>(true);
  m_account_Tower = m_accountPanel->GetComponentInChildren<Account_Tower>(true);
  // A tab's index is the number of tab images gathered so far, so a child without an Image is
  // skipped and uses up no index. The lambda captures the index by value, as each button needs its
  // own.
  if (engine::Object* tabs = m_accountPanel->FindChild("Tabs"))
    for (const auto& tab : tabs->children())
      if (auto* image = tab->GetComponent<engine::Image>()) {
        const int index = static_cast<int>(m_arrContentsBtnImg.size());
        m_arrContentsBtnImg.push_back(image);
        shop_ui::Bind(tab->GetComponent<engine::Button>(), [this, index] { OnClick_Contents(index); });
      }
  // Each child counts here, with no filter as for the tabs, so an extra child under "Pages" would
  // shift the pages after it away from their tabs.
  if (engine::Object* pages = m_accountPanel->FindChild("Pages"))
    for (const auto& page : pages->children()) m_arrContentsPanel.push_back(page.get());
  if (engine::Object* close = m_accountPanel->FindChild("Close"))
    shop_ui::Bind(close->GetComponent<engine::Button>(), [this] { OnClick_Close(); });
  // The window starts hidden, until OnClick_Open shows it.
  m_accountPanel->SetActive(false);
}

// The lobby puts the box panel and the inventory (with their lobby buttons) in place after its layout is
// made, so the window takes its place again when the lobby starts.
void AccountController::Place_Panel() {
  // Sibling indexes can only be compared under one parent, so with different parents the window
  // stays where it is.
  if (!m_accountPanel || !m_panelBefore || m_panelBefore->parent() != m_accountPanel->parent()) return;
  const int before = m_panelBefore->GetSiblingIndex();
  // Taking the window out from in front of m_panelBefore moves that one down by one, hence the -1.
  // Window at 2 and popup at 5: the window goes to 4 and the popup stays at 5. Window at 7 and
  // popup at 5: the window takes 5 and pushes the popup to 6.
  m_accountPanel->SetSiblingIndex(m_accountPanel->GetSiblingIndex() < before ? before - 1 : before);
}

// Only the commander page is filled here; the profile and tower pages wait for OnClick_Open. The
// commander page thus has its data before the window is first opened.
void AccountController::Init() {
  Place_Panel();
  const Player& player = Player::Instance();
  if (m_profileImage) m_profileImage->sprite = engine::Format("ProfileIcon_{0}", player.Get_ProfileIcon());
  if (m_nameText) m_nameText->setOutsideText(player.Get_Name());
  Refresh_Account_Exp();
  if (m_account_Commander) m_account_Commander->Init();
  OnClick_Contents(static_cast<int>(eContents::E_PROFILE));
}

// Kept apart from Init so that the level and bar can be redrawn alone. The level is read once, so
// both experience bounds belong to the same level.
void AccountController::Refresh_Account_Exp() {
  const Player& player = Player::Instance();
  const int level = player.Get_AccountLevel();
  LevelExpBlock::Make(level, player.Get_AccountMaxLevel(), player.Get_AccountExp(),
                      ItemCodeManager::Get_Account_Prev_Level_Exp(level), player.Get_AccountNeedExp(level))
      .Show(m_levelText, m_expPercentText, m_expProgressText, m_expProgressImage);
}

// Leaves the tab as it is and does not refill the commander page, which was filled in Init.
// Without a CanvasGroupController the panel is shown at once instead of fading.
void AccountController::OnClick_Open() {
  if (m_cgc)
    m_cgc->Alpha_Up(kFadeSpeed);
  else
    shop_ui::Show(m_accountPanel, true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &AccountController::OnClick_Close));
  if (m_account_Profile) m_account_Profile->Init();
  if (m_account_Tower) m_account_Tower->Init();
}

void AccountController::OnClick_Close() {
  if (m_cgc)
    m_cgc->Direct_Alpha_Down();
  else
    shop_ui::Show(m_accountPanel, false);
  // No earlier back-key handler is remembered on opening, so closing goes to the final one,
  // whatever was set before.
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

// The two lists are walked separately because their lengths may differ. An index that matches
// nothing leaves all tabs white and all pages hidden.
void AccountController::OnClick_Contents(int nIndex) {
  m_nCurrContents = nIndex;
  for (size_t i = 0; i < m_arrContentsBtnImg.size(); ++i)
    m_arrContentsBtnImg[i]->color = static_cast<int>(i) == nIndex ? kTabChosen : engine::Color::White();
  for (size_t i = 0; i < m_arrContentsPanel.size(); ++i)
    m_arrContentsPanel[i]->SetActive(static_cast<int>(i) == nIndex);
}

// Without a commander page the mark is hidden.
void AccountController::Check_Alarm() {
  shop_ui::Show(m_alarmObj, m_account_Commander && m_account_Commander->Get_IsEnableAlarm());
}

// Updates both places that show the icon, so a change of icon needs only this call.
void AccountController::Refresh_ProfileIcon() {
  if (m_profileImage) m_profileImage->sprite = engine::Format("ProfileIcon_{0}", Player::Instance().Get_ProfileIcon());
  if (m_account_Profile) m_account_Profile->Refresh_ProfileIcon();
}

UtilManager::void_void AccountController::Get_CloseAfterReward(bool isCommander) {
  // A missing commander page and a missing detail both give null here, and both fall back to
  // closing the window.
  Account_CommanderDetail* detail = m_account_Commander ? m_account_Commander->m_commanderDetail : nullptr;
  if (isCommander && detail) return UtilManager::void_void(detail, &Account_CommanderDetail::OnClick_Close);
  return UtilManager::void_void(this, &AccountController::OnClick_Close);
}

// False also when the window was never built.
bool AccountController::Get_IsOpen() const { return m_accountPanel && m_accountPanel->activeSelf(); }

// Takes the lobby-side references and the template name; the window's own parts are found in
// Build_Panel. The template name has to be set before Awake, which reads it once.
bool AccountController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sPanelTemplate") return engine::prop::Read(value, m_sPanelTemplate);
  if (name == "m_panelBefore") return ReadRef(value, m_panelBefore);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_profileImage") return ReadRef(value, m_profileImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_expPercentText") return ReadRef(value, m_expPercentText);
  if (name == "m_expProgressText") return ReadRef(value, m_expProgressText);
  if (name == "m_expProgressImage") return ReadRef(value, m_expProgressImage);
  if (name == "m_alarmObj") return ReadRef(value, m_alarmObj);
  return Behaviour::SetProperty(name, value);
}
