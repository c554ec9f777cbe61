/*
 * Runs the cycle of countdown, battle and clear. Update counts down to OnClick_Start_Wave, the
 * method that the start button also uses; it pays the early bonus, puts the stage into battle,
 * starts the spawning and plays the start banner. Clear_Wave advances the index, pays the reward
 * and plays the clear banner, and the end of that banner prepares the next wave and restarts the
 * countdown. Wave indices count from zero, and the labels add one.
 */
#include "battle/WaveController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/BossWarningPanel.h"
#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle/MoveCamera.h"
#include "battle/ReplaceController.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/InGameStoreController.h"
#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"

namespace {

constexpr int kWaveText = 10204;
constexpr int kWaveStartRelics[] = {110, 213, 209};
constexpr int kClearRewardRelic = 18;
// Report_TutorialStep checks these steps both when a wave starts and when it is cleared.
constexpr int kTutorialWaveSteps[] = {9, 23};
constexpr float kBannerStep = 0.1f;  // seconds between the image's and the number's slides
constexpr float kBannerStay = 2;     // seconds the banner rests in the centre
constexpr float kCommanderClearBonus = 0.25f;

bool Is_Tutorial(int step) {
  InGameTutorialController* tutorial = InGameTutorialController::Instance();
  return tutorial && tutorial->Get_IsTutorial(step);
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

// Both arguments are zero-based indices: wave 0 with last index 9 reads "1 / 10".
std::string WaveOf(int wave, int last) { return std::to_string(wave + 1) + " / " + std::to_string(last + 1); }

void Notice(GetItemController::eItemType kind, int amount) {
  if (GetItemController* feed = GetItemController::Instance()) feed->Add_GetItemNotice(kind, std::to_string(amount));
}

}  // namespace

// ---------------- The countdown and the clock ----------------

void WaveController::Update() {
  // The countdown goes first. If it runs out in this frame, the wave start sets the clock to zero
  // and switches it on, and the clock already takes this frame's time below.
  if (m_isWaveReadyTime) Tick_ReadyTime();
  if (m_isTickWaveTime) {
    m_fTickWaveTime += engine::Time::deltaTime();
    SetText(m_waveTimeText, Format_WaveTime(m_fTickWaveTime));
  }
}

void WaveController::Tick_ReadyTime() {
  // The first battle's countdown stands still: only the button starts a wave there.
  if (!Is_Tutorial(-1)) {
    m_fWaveReadyTime -= engine::Time::deltaTime();
    if (m_fWaveReadyTime <= 0) {
      m_isWaveReadyTime = false;
      GameManager* hub = GameManager::Instance();
      if (hub && hub->Get_StageStatus() == GameManager::eStatus::E_READY) OnClick_Start_Wave();
      // The refill must come after the start call. Pay_EarlyStartBonus reads this field, and with
      // 60 already restored a countdown that ran out would be paid as a full early start.
      m_fWaveReadyTime = kWaveReadyTime;
    }
  }
  SetText(m_waveReadyTimeText, std::to_string(static_cast<int>(std::floor(m_fWaveReadyTime))));
}

// Fractions are cut off, so 75.9 gives "01 : 15". Minutes do not roll over into hours: 3600 gives
// "60 : 00".
std::string WaveController::Format_WaveTime(float seconds) {
  const int whole = static_cast<int>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", whole / 60, whole % 60);
  return text;
}

void WaveController::Show_Ready(bool on) {
  Show(m_waveStartBtnObj, on);
  for (engine::Text* text : {m_waveReadyWaveText, m_waveReadyTimeText})
    if (text) Show(text->gameObject(), on);
}

// Refills the countdown before switching it on, so whatever a click left on it does not carry over
// into the next one.
void WaveController::Start_WaveReadyTickTime() {
  Show_Ready(true);
  m_fWaveReadyTime = kWaveReadyTime;
  m_isWaveReadyTime = true;
}

// Takes the index of the last wave, not the number of waves, and rewrites the ready label because
// it shows that total.
void WaveController::Set_Last_Wave(int lastWave) {
  m_nLast_Wave = lastWave;
  Refresh_ReadyWaveText();
}

void WaveController::Refresh_ReadyWaveText() { SetText(m_waveReadyWaveText, LanguageManager::Get_Text(kWaveText) + " " + WaveOf(m_nCurr_Wave, m_nLast_Wave)); }

// ---------------- The wave start ----------------

void WaveController::OnClick_Start_Wave() {
  // Paid from the time still left in m_fWaveReadyTime, which a click on the button leaves as it
  // stands.
  Pay_EarlyStartBonus();
  m_fTickWaveTime = 0;
  m_isTickWaveTime = true;
  m_isWaveReadyTime = false;
  Show_Ready(false);  // the countdown is over until the wave ends
  GameManager* hub = GameManager::Instance();
  if (hub && hub->m_moveCamera) hub->m_moveCamera->Zoom_In();
  if (hub) {
    // The stage leaves E_READY before spawning begins. Tick_ReadyTime starts a wave only while the
    // stage is in E_READY.
    hub->Set_StageStatus(GameManager::eStatus::E_BATTLE);
    hub->Start_Spawn_Enemy();
  }
  if (hub && hub->m_moneyController) hub->m_moneyController->Start_PerSecIncome();
  // An open replacement panel is closed along with its button, so ants are not moved or sold from
  // it during the wave.
  if (hub && hub->m_replaceController) hub->m_replaceController->Enable_Replacement(false);
  Disable_MonsterAppearanceInfo();
  Enable_FrontLine();
  SetText(m_waveNumText, LanguageManager::Get_Text(kWaveText) + "\n<size=20>" + WaveOf(m_nCurr_Wave, m_nLast_Wave) + "</size>");
  Move_WaveStart_Text();
  if (hub && hub->Get_IsBossApperance() && m_bossWarningPanel) m_bossWarningPanel->Open();
  if (hub && hub->m_relicController)
    for (int trigger : kWaveStartRelics) hub->m_relicController->Check_UseRelic(trigger, "");
  if (hub && hub->m_storeController) hub->m_storeController->Start_Wave();
  if (SoundManager::HasInstance()) SoundManager::Instance().Play_EffectSound("Battle_Start", true);
  Report_TutorialStep();
}

// Red jelly for every whole second left on the countdown; a countdown that ran out gives nothing.
void WaveController::Pay_EarlyStartBonus() {
  // Only whole seconds count: 12.7 seconds left pay for 12, and anything below one second pays
  // nothing.
  int seconds = static_cast<int>(m_fWaveReadyTime);
  if (seconds < 1) return;
  seconds = std::min(seconds, static_cast<int>(kWaveReadyTime));
  GameManager* hub = GameManager::Instance();
  const float skipMoney = hub ? ChartCell::Float(hub->Get_StageChart(), hub->Get_SubStage(), "Skip_Money") : 0.0f;
  // Skip_Money is the pay per second and may be fractional. At 1.5 with 13 seconds left, 19.5 is
  // floored to 19.
  const int bonus = static_cast<int>(std::floor(skipMoney * static_cast<float>(seconds)));
  Notice(GetItemController::eItemType::E_RED_JELLY, bonus);
  if (hub && hub->m_moneyController) hub->m_moneyController->Add_RedJelly(bonus);
}

void WaveController::Report_TutorialStep() {
  InGameTutorialController* tutorial = InGameTutorialController::Instance();
  if (!tutorial) return;
  // Returns after the first match, so one call ends at most one tutorial step.
  for (int step : kTutorialWaveSteps)
    if (tutorial->Get_IsTutorial(step)) {
      tutorial->End_Tutorial("");
      return;
    }
}

// Shows a button only for a side that has an enemy list and hides none. Buttons from the previous
// wave are gone because the wave start calls Disable_MonsterAppearanceInfo.
void WaveController::Enable_MonsterAppearanceInfo() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  const auto& lists = hub->Get_WaveEnemyInfo();
  if (lists.count(GameManager::eDirection::E_LEFT)) Show(m_arrEnemyAppearanceInfoBtnObj[0], true);
  if (lists.count(GameManager::eDirection::E_RIGHT)) Show(m_arrEnemyAppearanceInfoBtnObj[1], true);
}

void WaveController::Disable_MonsterAppearanceInfo() {
  for (engine::Object* button : m_arrEnemyAppearanceInfoBtnObj) Show(button, false);
}

void WaveController::Show_FrontLine(bool on) {
  for (engine::Object* button : m_arrFrontLineBtnObj) Show(button, on);
}

// ---------------- The wave clear ----------------

bool WaveController::Clear_Wave() {
  // The index moves first, and the steps below rely on it. With last index 9, clearing wave 9
  // makes it 10 and returns true at once, so the clear banner, the reward and the tutorial report
  // are for earlier waves only.
  ++m_nCurr_Wave;
  if (m_nLast_Wave < m_nCurr_Wave) return true;
  m_isTickWaveTime = false;
  Refresh_ReadyWaveText();
  Move_WaveClear_Text();
  Disable_FrontLine();
  Get_ClearWave_Reward();
  Report_TutorialStep();
  return false;
}

void WaveController::Get_ClearWave_Reward() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  // m_nCurr_Wave already points to the next wave, so the cleared one is one less. Calling this
  // before the index has advanced would read the wrong row.
  const int row = hub->Get_WaveToIndex(m_nCurr_Wave - 1, -1);
  const std::vector<int> reward = ChartCell::IntList(hub->Get_StageChart(), row, "Clear_Reward");
  // The list holds red jelly first and jelly pieces second; a missing entry counts as zero.
  const int rj = reward.size() > 0 ? reward[0] : 0;
  const int jp = reward.size() > 1 ? reward[1] : 0;
  MoneyController* money = hub->m_moneyController;
  if (money) {
    money->Add_RedJelly(rj);
    money->Add_JellyPiece(jp);
  }
  // Amounts of zero produce neither a notice nor an analytics event.
  if (rj > 0) Report_ClearReward(rj, "RJ", GetItemController::eItemType::E_RED_JELLY);
  if (jp > 0) Report_ClearReward(jp, "JP", GetItemController::eItemType::E_JELLY_PIECE);
  // The relic check receives both amounts as one string, for example "30/2", and runs even when
  // both are zero.
  if (hub->m_relicController)
    hub->m_relicController->Check_UseRelic(kClearRewardRelic, std::to_string(rj) + "/" + std::to_string(jp));
  // The commander's extra quarter is added on top without a notice of its own: a reward of 30
  // gives 7.5, floored to 7.
  if (money && hub->m_commanderController &&
      hub->m_commanderController->Check_Commander_Unique_Characteristic(0, 25))
    money->Add_RedJelly(static_cast<int>(std::floor(static_cast<float>(rj) * kCommanderClearBonus)));
}

// Posts the on-screen notice and the analytics event for one currency. It uses the hub without a
// check, so it may be called only where the hub is known to exist, as in Get_ClearWave_Reward.
void WaveController::Report_ClearReward(int amount, const char* item, GetItemController::eItemType kind) {
  Notice(kind, amount);
  GameManager* hub = GameManager::Instance();
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().ItemGet(link.Get_UserIndate(), platform::ItemCategory::Token, item,
                                    static_cast<float>(amount), platform::ReferenceKind::Stages, "E_STAGE",
                                    std::to_string(hub->Get_MainStage()) + "-" + std::to_string(hub->Get_SubStage()));
}

// ---------------- Banners ----------------

void WaveController::Move_WaveStart_Text() {
  SetText(m_startWaveNumText, std::to_string(m_nCurr_Wave + 1));
  StartCoroutine(Banner(false));
}

// Uses the same label and image as the start banner, with the word in place of the number.
void WaveController::Move_WaveClear_Text() {
  SetText(m_startWaveNumText, "C L E A R");
  StartCoroutine(Banner(true));
}

void WaveController::Complete_Move_WaveStart_Center() { Set_NumberStyle(false); }

// The banner's number is bold throughout and slanted while it slides.
void WaveController::Set_NumberStyle(bool moving) {
  if (!m_startWaveNumText) return;
  m_startWaveNumText->bold = true;
  m_startWaveNumText->italic = moving;
}

void WaveController::Complete_Move_WaveStart_Right() {
  Show(m_waveImgObj, false);
  if (m_startWaveNumText) Show(m_startWaveNumText->gameObject(), false);
}

// The new lists must be set before the preview buttons are shown, because the buttons depend on
// which sides have a list. The countdown comes last, once the wave is ready to be started.
void WaveController::Complete_Move_WaveClaer_Right() {
  if (GameManager* hub = GameManager::Instance()) {
    hub->Set_Wave_Enemy();
    hub->Set_Wave_Boss();
  }
  Enable_MonsterAppearanceInfo();
  Start_WaveReadyTickTime();
}

// The banner image slides in from the left, the number follows 0.1 s later; after 2 s both slide out
// to the right. The clear banner prepares the next wave as its number leaves and stays off screen.
engine::Routine WaveController::Banner(bool isClear) {
  engine::Object* image = m_waveImgObj;
  engine::Object* number = m_startWaveNumText ? m_startWaveNumText->gameObject() : nullptr;
  for (engine::Object* o : {image, number})
    if (o) {
      // The previous banner ended at the right edge, so both parts go back to the left before they
      // are shown.
      o->localPosition.x = -kBannerOffX;
      o->SetActive(true);
    }
  Set_NumberStyle(true);
  if (image) engine::Tween::LocalMoveX(image, 0, kBannerMove);
  co_await engine::WaitSeconds(kBannerStep);
  if (number) engine::Tween::LocalMoveX(number, 0, kBannerMove).OnComplete([this] { Complete_Move_WaveStart_Center(); });
  // Measured from the start of the number's slide. The image arrives at 0.3 s and the number at
  // 0.4 s; they leave at 2.1 s and 2.2 s, and the number is off screen at 2.5 s.
  co_await engine::WaitSeconds(kBannerStay);
  if (image) engine::Tween::LocalMoveX(image, kBannerOffX, kBannerMove);
  co_await engine::WaitSeconds(kBannerStep);
  // Slanted again for the way out, since arriving in the centre had set it upright.
  Set_NumberStyle(true);
  if (isClear) Complete_Move_WaveClaer_Right();
  // Without a number there is no slide whose completion could hide the image, so the start
  // banner's clean-up is called directly.
  if (!number) {
    if (!isClear) Complete_Move_WaveStart_Right();
    co_return;
  }
  auto leave = engine::Tween::LocalMoveX(number, kBannerOffX, kBannerMove);
  // Hiding waits for the number, the later of the two to leave. After a clear banner both objects
  // stay active off screen until the next banner places them again.
  if (!isClear) leave.OnComplete([this] { Complete_Move_WaveStart_Right(); });
}
