/*
 * Opens and closes the battle window and switches its tabs. Opening shows the panel, makes the
 * window's own close the current back action and hands that same close to the top bar. Closing
 * unwinds the back actions first, then hides the panel and releases the bar. Start sets the
 * background picture and chooses tab 0.
 */
#include "lobby/root/BattleController.h"

#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyManager.h"
#include "lobby/root/PublicTopPanel.h"
#include "lobby/stage/DefensePanel.h"

namespace {

const engine::Color kTabChosen{0.6f, 0.6f, 0.6f, 1};

// Null when there is no lobby manager, so both callers test the result before they touch the bar.
PublicTopPanel* TopPanel() {
  LobbyManager* lobby = LobbyManager::Instance();
  return lobby ? lobby->m_publicTopPanel : nullptr;
}

}  // namespace

void BattleController::Awake() {
  if (m_openButton) m_openButton->onClick.AddListener([this] { OnClick_Open_BattlePanel(); });
  // The index is captured by value, so each button keeps its own tab number; an image whose object
  // has no button gets no listener.
  for (size_t i = 0; i < m_arrTabImage.size(); ++i)
    if (auto* button = m_arrTabImage[i]->gameObject()->GetComponent<engine::Button>())
      button->onClick.AddListener([this, i] { OnClick_Tab(static_cast<int>(i)); });
}

void BattleController::Start() {
  Set_BattlePanelBGImage("StageBlur_0");
  OnClick_Tab(0);
}

void BattleController::OnClick_Open_BattlePanel() {
  if (m_battlePanel) m_battlePanel->SetActive(true);
  UtilManager::void_void close(this, &BattleController::OnClick_Close_BattlePanel);
  UtilManager::Instance().Set_CurrEscape(close);
  if (PublicTopPanel* bar = TopPanel()) bar->Init(m_battlePanel, 0, LanguageManager::Get_Text(kCaptionText), close);
}

void BattleController::OnClick_Close_BattlePanel() {
  UtilManager& util = UtilManager::Instance();
  // Names the same object and method that opening made the current back action; the panel is
  // hidden only after this returns.
  util.Jump_ParameterEscape(UtilManager::void_void(this, &BattleController::OnClick_Close_BattlePanel));
  if (m_battlePanel) m_battlePanel->SetActive(false);
  util.Set_CurrEscape_Equal_FinalEscape();
  if (PublicTopPanel* bar = TopPanel()) bar->Release();
}

void BattleController::OnClick_Tab(int nIndex) {
  for (size_t i = 0; i < m_arrTabImage.size(); ++i)
    m_arrTabImage[i]->color = static_cast<int>(i) == nIndex ? kTabChosen : engine::Color::White();
  // Pages are matched to tabs by position, so both lists need the same order; an index outside
  // them leaves no page on.
  for (size_t i = 0; i < m_arrTabObject.size(); ++i) m_arrTabObject[i]->SetActive(static_cast<int>(i) == nIndex);
}

void BattleController::Set_BattlePanelBGImage(const std::string& sprite) {
  if (m_battlePanelBGImage) m_battlePanelBGImage->sprite = sprite;
}

bool BattleController::Get_IsOpen() const { return m_battlePanel && m_battlePanel->activeSelf(); }

bool BattleController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_battlePanel") return ReadRef(value, m_battlePanel);
  if (name == "m_battlePanelBGImage") return ReadRef(value, m_battlePanelBGImage);
  if (name == "m_arrTabImage") return engine::prop::ReadRefs(value, m_arrTabImage);
  if (name == "m_arrTabObject") return engine::prop::ReadRefs(value, m_arrTabObject);
  if (name == "m_defencePanel") return ReadRef(value, m_defencePanel);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  return Behaviour::SetProperty(name, value);
}
