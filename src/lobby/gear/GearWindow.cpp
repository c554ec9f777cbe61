/*
 * Builds a window once from its template in Awake, then only shows and hides it. Build_Window
 * collects the tab images and pages by child order, lets the family find its parts through
 * On_Built and Build_GachaTab, and leaves the window hidden. Opening raises it under the reward
 * popup and hands the same close action to the back key and the top bar. A failed build leaves
 * m_window null, which the show, hide and raise steps check for.
 */
#include "lobby/gear/GearWindow.h"

#include "core/data/LanguageManager.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyManager.h"
#include "lobby/gear/GearGachaTab.h"
#include "lobby/root/LobbyScene.h"
#include "lobby/root/PublicTopPanel.h"

namespace {

const engine::Color kTabChosen{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kPopupName = "GetItemPanel";

PublicTopPanel* TopPanel() {
  LobbyManager* lobby = LobbyManager::Instance();
  return lobby ? lobby->m_publicTopPanel : nullptr;
}

}  // namespace

void GearWindow::Awake() {
  Build_Window();
  if (m_openButton) m_openButton->onClick.AddListener([this] { OnClick_OpenButton(); });
}

// The window's tab buttons sit under "Tabs" and its pages under "Pages", in the same order.
void GearWindow::Build_Window() {
  if (m_sPanelTemplate.empty()) return;
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sPanelTemplate);
  if (!tpl) {
    engine::Log::Error("the gear window's template {0} is not in the asset package", m_sPanelTemplate);
    return;
  }
  m_window = tpl->Instantiate(engine::Object::Find(LobbyScene::kCanvasName));
  // Sibling order is drawing order, so the index after m_panelAfter puts the window directly above
  // it.
  if (m_panelAfter) m_window->SetSiblingIndex(m_panelAfter->GetSiblingIndex() + 1);
  if (engine::Object* tabs = m_window->FindChild("Tabs"))
    for (const auto& tab : tabs->children())
      if (auto* image = tab->GetComponent<engine::Image>()) {
        // The index counts only children that have an Image. With an Image, a plain object and
        // another Image under "Tabs", the two images get 0 and 1, and the plain object gets none.
        const int index = static_cast<int>(m_arrTabBtnImg.size());
        m_arrTabBtnImg.push_back(image);
        if (auto* button = tab->GetComponent<engine::Button>())
          button->onClick.AddListener([this, index] { OnClick_Tab(index); });
      }
  if (engine::Object* pages = m_window->FindChild("Pages"))
    for (const auto& page : pages->children()) m_arrTabPanel.push_back(page.get());
  // The pages must be collected before this point, because a family may ask Get_TabPanel for the
  // page that holds its gacha tab. On_Built also comes before Build_GachaTab, so the family's
  // parts are known by then.
  On_Built();
  m_gachaTab = Build_GachaTab();
  m_window->SetActive(false);
}

engine::Object* GearWindow::Build_Hidden(const std::string& sTemplate) {
  auto tpl = AssetBundleManager::Instance().LoadGameObject(sTemplate);
  if (!tpl) {
    engine::Log::Error("the gear template {0} is not in the asset package", sTemplate);
    return nullptr;
  }
  engine::Object* made = tpl->Instantiate(engine::Object::Find(LobbyScene::kCanvasName));
  // Placed just above the window, so the card covers it when both are shown. Without a window it
  // stays where Instantiate put it.
  if (m_window) made->SetSiblingIndex(m_window->GetSiblingIndex() + 1);
  made->SetActive(false);
  return made;
}

void GearWindow::Log_MissingCard(const std::string& sTemplate) {
  engine::Log::Error("the gear template {0} holds no information card", sTemplate);
}

void GearWindow::OnClick_Tab(int nIndex) {
  for (size_t i = 0; i < m_arrTabBtnImg.size(); ++i)
    m_arrTabBtnImg[i]->color = static_cast<int>(i) == nIndex ? kTabChosen : engine::Color::White();
  for (size_t i = 0; i < m_arrTabPanel.size(); ++i) m_arrTabPanel[i]->SetActive(static_cast<int>(i) == nIndex);
  // The family's action runs last, when the chosen page is already active.
  On_Tab(nIndex);
}

void GearWindow::Show_Window(int nCaptionText, const UtilManager::void_void& close) {
  Raise_Window();
  if (m_window) m_window->SetActive(true);
  Refresh_GachaStorageText();
  UtilManager::Instance().Set_CurrEscape(close);
  if (PublicTopPanel* bar = TopPanel()) bar->Init(m_window, 0, LanguageManager::Get_Text(nCaptionText), close);
}

// The lobby buttons that the shop panels bring are made after the windows; an open window covers them
// and stays under the reward popup and the wait panels, which follow the popup.
void GearWindow::Raise_Window() {
  engine::Object* canvas = engine::Object::Find(LobbyScene::kCanvasName);
  engine::Object* popup = canvas ? canvas->FindChild(kPopupName) : nullptr;
  // Sibling indexes can be compared only under one parent, so a window that is not a direct child
  // of the canvas is left in place.
  if (!m_window || !popup || m_window->parent() != canvas) return;
  int target = popup->GetSiblingIndex();
  // Taking the window out moves every later sibling down by one. With the window at 3 and the
  // popup at 7 the target is 6, and the popup stays at 7 above it. With the window at 9 the target
  // stays 7 and the popup moves to 8.
  if (m_window->GetSiblingIndex() < target) --target;
  m_window->SetSiblingIndex(target);
}

void GearWindow::Hide_Window(const UtilManager::void_void& close, bool isUnwind) {
  // The unwinding runs while the window is still active, before it is hidden and the back key is
  // reset.
  if (isUnwind) UtilManager::Instance().Jump_ParameterEscape(close);
  if (m_window) m_window->SetActive(false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  // Without the unwinding the top bar is left as it is, still holding what Show_Window gave it.
  if (!isUnwind) return;
  if (PublicTopPanel* bar = TopPanel()) bar->Release();
}

void GearWindow::Refresh_GachaStorageText() {
  if (m_gachaTab) m_gachaTab->Refresh_StorageText();
}

engine::Object* GearWindow::Get_TabPanel(int nIndex) const {
  // The lower bound is tested too, so a negative index gives nullptr and never reaches the cast to
  // size_t.
  const bool inside = nIndex >= 0 && nIndex < static_cast<int>(m_arrTabPanel.size());
  return inside ? m_arrTabPanel[static_cast<size_t>(nIndex)] : nullptr;
}

bool GearWindow::Get_IsOpen() const { return m_window && m_window->activeSelf(); }

bool GearWindow::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sPanelTemplate") return engine::prop::Read(value, m_sPanelTemplate);
  if (name == "m_panelAfter") return ReadRef(value, m_panelAfter);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  return Behaviour::SetProperty(name, value);
}
