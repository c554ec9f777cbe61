/*
 * Ties the options panel's buttons and switches to the services that hold the settings. Awake
 * binds the controls; opening the panel fills the switches the first time and makes closing it the
 * current escape action, and closing hands escape back to the final action. A switch change goes
 * straight to its service, so no copy of the setting is kept here. The exit button opens
 * LobbyManager's dialog over this panel, and that dialog asks Get_IsOpen when it closes.
 */
#include "lobby/root/LobbyOption.h"

#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyManager.h"
#include "platform/Links.h"
#include "server/BackendManager.h"
#include "server/login/LoginManager.h"

namespace {

// A control the layout does not supply is skipped, so a panel with fewer buttons still binds the
// rest.
void OnClick(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}

void OnChange(engine::Toggle* toggle, std::function<void(bool)> action) {
  if (toggle) toggle->onValueChanged.AddListener(std::move(action));
}

// Setting the switch without notice keeps the listeners bound in Awake from writing the value just
// read back to its service.
void Show(engine::Toggle* toggle, bool isOn) {
  if (toggle) toggle->SetIsOnWithoutNotify(isOn);
}

}  // namespace

void LobbyOption::Awake() {
  OnClick(m_openButton, [this] { OnClick_Open_Option(); });
  OnClick(m_closeButton, [this] { OnClick_Close_Option(); });
  OnClick(m_reviewButton, [this] { OnClick_Review(); });
  OnClick(m_mirelodeButton, [this] { OnClick_Mirelode(); });
  OnClick(m_gameExitButton, [this] { OnClick_GameExit(); });
  OnChange(m_toggle_BGM, [this](bool on) { OnValueChange_BGM(on); });
  OnChange(m_toggle_EffectSound, [this](bool on) { OnValueChange_SoundEffect(on); });
  OnChange(m_toggle_Vibe, [this](bool on) { OnValueChange_Vibration(on); });
  OnChange(m_toggle_push, [this](bool on) { OnValueChange_PushMessage(on); });
}

void LobbyOption::Read_Settings() {
  // After the first reading the switches carry the state themselves, since each tap on them is
  // stored at once. Code that changes one of these settings elsewhere must therefore move the
  // switch too.
  if (m_isRead) return;
  m_isRead = true;
  Show(m_toggle_BGM, SoundManager::Instance().Get_IsBGM());
  Show(m_toggle_EffectSound, SoundManager::Instance().Get_IsEffectSound());
  Show(m_toggle_Vibe, UtilManager::Instance().Get_IsVibration());
  Show(m_toggle_push, BackendManager::Instance().Get_CloudMessage());
}

void LobbyOption::OnClick_Open_Option() {
  if (m_optionPanel) m_optionPanel->SetActive(true);
  Read_Settings();
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &LobbyOption::OnClick_Close_Option));
}

void LobbyOption::OnClick_Close_Option() {
  if (m_optionPanel) m_optionPanel->SetActive(false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

// False without a panel. LobbyManager relies on this to choose the escape action once the exit
// dialog closes, so it has to follow the panel's real visibility.
bool LobbyOption::Get_IsOpen() const { return m_optionPanel && m_optionPanel->activeSelf(); }

void LobbyOption::OnValueChange_BGM(bool isOn) { SoundManager::Instance().Set_IsBGM(isOn); }
void LobbyOption::OnValueChange_SoundEffect(bool isOn) { SoundManager::Instance().Set_IsEffectSound(isOn); }
void LobbyOption::OnValueChange_Vibration(bool isOn) { UtilManager::Instance().Set_IsVibration(isOn); }
void LobbyOption::OnValueChange_PushMessage(bool isOn) { BackendManager::Instance().Set_CloudMessage(isOn); }
void LobbyOption::OnClick_Review() { platform::Links::Open(LoginManager::kStorePage); }
void LobbyOption::OnClick_Mirelode() { platform::Links::Open(kMirelodePage); }

// The options panel is left open on purpose of the escape chain: closing the dialog finds it open
// and makes its close handler current again.
void LobbyOption::OnClick_GameExit() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->OnClick_Open_GameExit();
}

bool LobbyOption::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_optionPanel") return ReadRef(value, m_optionPanel);
  if (name == "m_toggle_BGM") return ReadRef(value, m_toggle_BGM);
  if (name == "m_toggle_EffectSound") return ReadRef(value, m_toggle_EffectSound);
  if (name == "m_toggle_Vibe") return ReadRef(value, m_toggle_Vibe);
  if (name == "m_toggle_push") return ReadRef(value, m_toggle_push);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_reviewButton") return ReadRef(value, m_reviewButton);
  if (name == "m_mirelodeButton") return ReadRef(value, m_mirelodeButton);
  if (name == "m_gameExitButton") return ReadRef(value, m_gameExitButton);
  return Behaviour::SetProperty(name, value);
}
