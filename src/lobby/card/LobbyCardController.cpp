/*
 * Builds the card window from its template in Awake and keeps it hidden until it is opened. Tab
 * pictures and pages sit in two lists that share one index, and a tab click passes that index to
 * light the tab and show its page. Opening makes Close both the escape action and the top bar's
 * action; Close hides the window and releases both. Awake must run before Init, since Init fills
 * the parts that Awake found.
 */
#include "lobby/LobbyCardController.h"

#include "core/data/LanguageManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyManager.h"
#include "lobby/card/PossessionCard.h"
#include "lobby/root/LobbyScene.h"
#include "lobby/root/PublicTopPanel.h"
#include "shop/GachaStrip.h"

namespace {

const engine::Color kTabChosen{0.6f, 0.6f, 0.6f, 1};

// Null when there is no lobby manager or it has no bar; callers then skip the bar and still open
// or close the window.
PublicTopPanel* TopPanel() {
  LobbyManager* lobby = LobbyManager::Instance();
  return lobby ? lobby->m_publicTopPanel : nullptr;
}

}  // namespace

void LobbyCardController::Awake() {
  Build_Panel();
  if (m_openButton) m_openButton->onClick.AddListener([this] { OnClick_Open(); });
}

// The window's tabs sit under "Tabs" and its pages under "Pages", in the same order.
void LobbyCardController::Build_Panel() {
  // Without a template name no window is made, and the later methods get by on their null tests.
  if (m_sPanelTemplate.empty()) return;
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sPanelTemplate);
  if (!tpl) {
    engine::Log::Error("the card window's template {0} is not in the asset package", m_sPanelTemplate);
    return;
  }
  m_cardPanel = tpl->Instantiate(engine::Object::Find(LobbyScene::kCanvasName));
  // The next sibling index places the window directly after m_panelAfter: 3 becomes 4.
  if (m_panelAfter) m_cardPanel->SetSiblingIndex(m_panelAfter->GetSiblingIndex() + 1);
  m_possessionCard = m_cardPanel->GetComponentInChildren<PossessionCard>(true);
  if (engine::Object* tabs = m_cardPanel->FindChild("Tabs"))
    for (const auto& tab : tabs->children())
      if (auto* image = tab->GetComponent<engine::Image>()) {
        // Taken before the push, so the first tab gets 0. A child without an Image gets no number,
        // whereas under "Pages" each child does.
        const int index = static_cast<int>(m_arrContentBtnImg.size());
        m_arrContentBtnImg.push_back(image);
        if (auto* button = tab->GetComponent<engine::Button>())
          button->onClick.AddListener([this, index] { OnClick_Tab(index); });
      }
  if (engine::Object* pages = m_cardPanel->FindChild("Pages"))
    for (const auto& page : pages->children()) m_arrContentPanel.push_back(page.get());
  // The second page holds the gacha strip, which is also given this window's Close.
  if (m_arrContentPanel.size() > 1)
    m_cardBox = GachaStrip::Build<CardBox>(m_arrContentPanel[1], UtilManager::void_void(this, &LobbyCardController::Close));
  m_cardPanel->SetActive(false);
}

void LobbyCardController::Init() {
  if (m_possessionCard) m_possessionCard->Init();
  if (m_cardBox) m_cardBox->Init();
  OnClick_Tab(0);
}

void LobbyCardController::OnClick_Tab(int nIndex) {
  for (size_t i = 0; i < m_arrContentBtnImg.size(); ++i)
    m_arrContentBtnImg[i]->color = static_cast<int>(i) == nIndex ? kTabChosen : engine::Color::White();
  // A page shows only when its position equals nIndex, so an index past the end hides them all.
  for (size_t i = 0; i < m_arrContentPanel.size(); ++i) m_arrContentPanel[i]->SetActive(static_cast<int>(i) == nIndex);
  if (nIndex == 0 && m_possessionCard) m_possessionCard->Init();
}

void LobbyCardController::OnClick_Open() {
  if (m_cardPanel) m_cardPanel->SetActive(true);
  UtilManager::void_void close(this, &LobbyCardController::Close);
  UtilManager::Instance().Set_CurrEscape(close);
  if (PublicTopPanel* bar = TopPanel()) bar->Init(m_cardPanel, 0, LanguageManager::Get_Text(kCaptionText), close);
  // The tab stays as it was left, but the card list is refreshed on each opening.
  if (m_possessionCard) m_possessionCard->Init();
}

void LobbyCardController::Close() {
  if (m_cardPanel) m_cardPanel->SetActive(false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  if (PublicTopPanel* bar = TopPanel()) bar->Release();
}

bool LobbyCardController::Get_IsOpen() const { return m_cardPanel && m_cardPanel->activeSelf(); }

bool LobbyCardController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sPanelTemplate") return engine::prop::Read(value, m_sPanelTemplate);
  if (name == "m_panelAfter") return ReadRef(value, m_panelAfter);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  return Behaviour::SetProperty(name, value);
}
