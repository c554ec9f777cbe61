/*
 * Runs the last stage of the start-up scene, from showing the tap panel to loading the next scene.
 * Open words the panel in the current language and starts the blink; a new language choice comes
 * back through Select_Language and rewords it. The first tap stops the blink and starts Co_Start,
 * which reads the player's tutorial level, so the player must be loaded by then.
 */
#include "server/login/Login_TapToStart.h"

#include "battle/GameManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "core/services/SceneLoadManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "server/login/LoginManager.h"
#include "server/login/Login_LanguageObject.h"

namespace {
constexpr int kStartingText = 30;
constexpr int kTapToStartText = 10200;
constexpr int kLanguageText = 10201;
constexpr int kAlphaStep = 5;
}  // namespace

void Login_TapToStart::Open() {
  Init_Language();
  gameObject()->SetActive(true);
  m_isOpen = true;
  // Co_Blink steps downward first, so it has to begin opaque: from 0 the step would flip every
  // frame and alpha would swing between -5 and 0.
  m_nAlpha = 255;
  m_blink = StartCoroutine(Co_Blink());
}

void Login_TapToStart::Init_Language() {
  for (Login_LanguageObject* choice : m_arrLanguageObj) choice->Init();
  // This panel is where the language is chosen, so its own words follow the choice at once.
  if (m_taptostartText) m_taptostartText->text = LanguageManager::Get_Text(kTapToStartText);
  if (m_languageButton)
    if (auto* caption = m_languageButton->gameObject()->GetComponentInChildren<engine::Text>(true))
      caption->text = LanguageManager::Get_Text(kLanguageText);
}

// Down by 5 a frame to clear, then up by 5 to opaque, and again.
engine::Routine Login_TapToStart::Co_Blink() {
  int step = -kAlphaStep;
  for (;;) {
    if (m_taptostartText) m_taptostartText->color = {1, 1, 1, m_nAlpha / 255.0f};
    co_await engine::NextFrame();
    m_nAlpha += step;
    // 255 is 51 steps of 5, so alpha lands exactly on both ends and a full cycle takes 102 frames.
    if (m_nAlpha <= 0 || m_nAlpha >= 255) step = -step;
  }
}

void Login_TapToStart::OnClick_Open_Language() {
  if (m_languagePanel) m_languagePanel->SetActive(true);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &Login_TapToStart::OnClick_Close_Language));
}

void Login_TapToStart::OnClick_Close_Language() {
  if (m_languagePanel) m_languagePanel->SetActive(false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

void Login_TapToStart::Select_Language(int index) {
  if (index == LanguageManager::Get_LanguageCode()) return;
  LanguageManager::Set_LanguageCode(index);
  Init_Language();
}

void Login_TapToStart::Onclick_TaptoStart() {
  // Nothing here resets the flag, so a second tap cannot start Co_Start again.
  if (m_isTapped) return;
  m_isTapped = true;
  SoundManager::Instance().Play_EffectSound("Clap", false);
  TimeManager::Instance().Start_DateCheckFunc();
  if (m_blink) StopCoroutine(m_blink);
  // Only the children are hidden; the root stays active because Co_Start runs on its component.
  if (m_languageButton) m_languageButton->gameObject()->SetActive(false);
  if (m_tapToStartButton) m_tapToStartButton->gameObject()->SetActive(false);
  if (m_taptostartText) m_taptostartText->gameObject()->SetActive(false);
  StartCoroutine(Co_Start());
}

engine::Routine Login_TapToStart::Co_Start() {
  if (LoginManager* login = LoginManager::Instance) {
    login->Enable_StatusText(true);
    login->Set_StatusText(LanguageManager::Get_Text(kStartingText));
  }
  co_await engine::WaitSeconds(1.0f);
  if (Player::Instance().Get_Tutorial_Level() == 0) {
    // Set before the load, so the battle scene finds its mode and stage 0, 0 already in place.
    SceneMoveDataManager::Instance().Stats_Init();
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 0);
    SceneLoadManager::Instance().Load_Scene("Game");
  } else {
    SceneLoadManager::Instance().Load_Scene("Lobby");
  }
}
