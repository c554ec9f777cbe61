/*
 * Starts the lobby's controllers and runs the controls that belong to the lobby itself. Awake
 * registers the exit dialog as the final escape action and binds the buttons; Start then
 * initialises the controllers found in the scene, fills the money texts and starts the music and
 * the chat. Money texts are written to m_moneyBar and, when there is one, to the top panel. Wait
 * panels and the exit dialog change the escape state in UtilManager along with what they show, so
 * the two must be kept in step.
 */
#include "lobby/LobbyManager.h"

#include "core/player/SceneMoveDataManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/SoundManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "lobby/RelicController.h"
#include "lobby/RuneController.h"
#include "lobby/root/BattleController.h"
#include "lobby/root/LobbyOption.h"
#include "lobby/root/PublicTopPanel.h"
#include "platform/Links.h"
#include "server/login/LoginManager.h"
#include "shop/BoxController.h"
#include "shop/StoreController.h"
#include "social/AccountController.h"
#include "social/AttendanceController.h"
#include "social/CloudEventController.h"
#include "social/QuestController.h"
#include "social/chat/ChatController.h"
#include "social/chat/ChatManager.h"
#include "social/mail/PostController.h"

namespace {

/// Runs the controller's start when the scene has one; a controller not built yet is skipped.
template <class T>
void Init(T* controller) {
  if (controller) controller->Init();
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

void LobbyManager::Awake() {
  // This is the action that closing a panel falls back to through
  // Set_CurrEscape_Equal_FinalEscape: with nothing open, escape asks whether to leave the game.
  UtilManager::Instance().Set_FinalEscape(UtilManager::void_void(this, &LobbyManager::OnClick_Open_GameExit));
  Bind_Buttons();
}

// Only controllers whose Instance() exists by now are initialised, and this class does not try
// again later. LobbyScene creates several of them right after the lobby's layout, in the same
// pass.
void LobbyManager::Start() {
  Init(LobbyCardController::Instance());
  Init(RuneController::Instance());
  Init(RelicController::Instance());
  Init(EquipmentController::Instance());
  Init(AccountController::Instance());
  Init(PostController::Instance());
  Init(StoreController::Instance());
  Set_GoldText();
  Set_RainbowJellyText();
  Set_StaminaText();
  SceneMoveDataManager::Instance().Stats_Init();
  // The boxes need a different call from the Init helper's, hence the null check of their own.
  if (BoxController* boxes = BoxController::Instance()) boxes->Check_BoxOpenTime_Notification();
  Init(QuestController::Instance());
  Init(AttendanceController::Instance());
  Init(CloudEventController::Instance());
  SoundManager::Instance().Play_BGM("Lobby", true, true);
  Init(ChatController::Instance());
  ChatManager::Instance().Init();
}

void LobbyManager::Update() { m_moneyBar.Tick_StaminaCountdown(); }

void LobbyManager::Bind_Buttons() {
  for (size_t i = 0; i < m_arrMoneyPlusButton.size(); ++i) {
    // The two lists pair up by position, and a button beyond the end of the index list gets 0.
    // With three buttons and the indices {2, 5}, the third button passes 0. The value is copied
    // into the listener because it has to outlast this loop.
    const int sub = i < m_arrMoneyPlusIndex.size() ? m_arrMoneyPlusIndex[i] : 0;
    m_arrMoneyPlusButton[i]->onClick.AddListener([this, sub] { OnClick_Money_Plus(sub); });
  }
  if (m_exitButton) m_exitButton->onClick.AddListener([this] { OnClick_Open_GameExit(); });
  if (m_cafeButton) m_cafeButton->onClick.AddListener([this] { OnClick_Go_Cafe(); });
  if (m_storeButton) m_storeButton->onClick.AddListener([] { OnClick_Open_Store(); });
  if (m_exitConfirmButton) m_exitConfirmButton->onClick.AddListener([this] { OnClick_Confirm_GameExit(); });
  if (m_exitCancelButton) m_exitCancelButton->onClick.AddListener([this] { OnClick_Close_GameExit(); });
}

// Call this after the gold amount changes, rather than the money bar's own method, or the top
// panel keeps the old figure. The jelly and stamina setters below follow the same pattern.
void LobbyManager::Set_GoldText() {
  m_moneyBar.Set_GoldText();
  if (m_publicTopPanel) m_publicTopPanel->Set_GoldText();
}

void LobbyManager::Set_RainbowJellyText() {
  m_moneyBar.Set_RainbowJellyText();
  if (m_publicTopPanel) m_publicTopPanel->Set_RainbowJellyText();
}

void LobbyManager::Set_StaminaText() {
  m_moneyBar.Set_StaminaText();
  if (m_publicTopPanel) m_publicTopPanel->Set_StaminaText();
}

// Escape is switched off while a wait panel is up, so the player cannot back out of the work it
// covers. The switch is set even when the panel itself is null, so an open must be followed by its
// close or escape stays off.
void LobbyManager::Set_WaitPanel(engine::Object* panel, bool isOpen) {
  Show(panel, isOpen);
  UtilManager::Instance().Set_IsEscape(!isOpen);
}

void LobbyManager::Open_WaitPanel() { Set_WaitPanel(m_waitPanel, true); }
void LobbyManager::Close_WaitPanel() { Set_WaitPanel(m_waitPanel, false); }
void LobbyManager::Open_WaitPanel_BlackAlpha() { Set_WaitPanel(m_waitPanel_BlackAlpha, true); }
void LobbyManager::Close_WaitPanel_BlackAlpha() { Set_WaitPanel(m_waitPanel_BlackAlpha, false); }

// The effects are objects whose showing plays them; they stop when hidden.
void LobbyManager::Particle_Coin(bool isPlay) { Show(m_particle_coin, isPlay); }
void LobbyManager::Particle_Confetti(bool isPlay) { Show(m_particle_confetti, isPlay); }
void LobbyManager::Particle_Confetti_2(bool isPlay) { Show(m_particle_confetti_2, isPlay); }

void LobbyManager::OnClick_Open_Store() {
  StoreController* store = StoreController::Instance();
  if (!store) {
    engine::Log::Info("the store window is not built yet");
    return;
  }
  store->OnClick_Open();
  store->OnClick_Tab(0);
}

// nIndex is the value taken from m_arrMoneyPlusIndex at binding, not the button's position: with
// the indices {0, 3}, the second button passes 3.
void LobbyManager::OnClick_Money_Plus(int nIndex) {
  if (StoreController* store = StoreController::Instance()) {
    store->Open_NormalTab(nIndex);
    return;
  }
  UtilManager::Instance().Jump_FinalEscape();
  engine::Log::Info("the store window is not built yet");
}

void LobbyManager::OnClick_Go_Cafe() { platform::Links::Open(LoginManager::kForumPage); }

// Opening the dialog also makes its own close handler the current escape action, so a second press
// of escape dismisses it instead of asking again.
void LobbyManager::OnClick_Open_GameExit() {
  Show(m_gameExitPanel, true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &LobbyManager::OnClick_Close_GameExit));
}

void LobbyManager::OnClick_Close_GameExit() {
  Show(m_gameExitPanel, false);
  UtilManager& util = UtilManager::Instance();
  // The dialog can be opened from the options panel, which stays open beneath it. In that case
  // escape must go back to closing the options; otherwise it returns to the final action.
  if (m_lobbyOption && m_lobbyOption->Get_IsOpen())
    util.Set_CurrEscape(UtilManager::void_void(m_lobbyOption, &LobbyOption::OnClick_Close_Option));
  else
    util.Set_CurrEscape_Equal_FinalEscape();
}

void LobbyManager::OnClick_Confirm_GameExit() {
  AssetBundleManager::Instance().UnLoad();
  UtilManager::Instance().Exit_Game();
}

bool LobbyManager::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::Read;
  using engine::prop::ReadRef;
  bool ok = false;
  // The money bar gets the first look at each name. Its return value tells whether the name was
  // its own, and ok whether the read worked, so a failed read of one of its fields ends here with
  // false and is not tried as another field.
  if (m_moneyBar.SetProperty(name, value, ok)) return ok;
  if (name == "m_publicTopPanel") return ReadRef(value, m_publicTopPanel);
  if (name == "m_battleController") return ReadRef(value, m_battleController);
  if (name == "m_lobbyOption") return ReadRef(value, m_lobbyOption);
  if (name == "m_waitPanel") return ReadRef(value, m_waitPanel);
  if (name == "m_waitPanel_BlackAlpha") return ReadRef(value, m_waitPanel_BlackAlpha);
  if (name == "m_gameExitPanel") return ReadRef(value, m_gameExitPanel);
  if (name == "m_particle_coin") return ReadRef(value, m_particle_coin);
  if (name == "m_particle_confetti") return ReadRef(value, m_particle_confetti);
  if (name == "m_particle_confetti_2") return ReadRef(value, m_particle_confetti_2);
  // Entry i of this list belongs to entry i of m_arrMoneyPlusIndex, so reordering one means
  // reordering the other.
  if (name == "m_arrMoneyPlusButton") return engine::prop::ReadRefs(value, m_arrMoneyPlusButton);
  if (name == "m_arrMoneyPlusIndex") return Read(value, m_arrMoneyPlusIndex);
  if (name == "m_exitButton") return ReadRef(value, m_exitButton);
  if (name == "m_cafeButton") return ReadRef(value, m_cafeButton);
  if (name == "m_storeButton") return ReadRef(value, m_storeButton);
  if (name == "m_exitConfirmButton") return ReadRef(value, m_exitConfirmButton);
  if (name == "m_exitCancelButton") return ReadRef(value, m_exitCancelButton);
  return Behaviour::SetProperty(name, value);
}
