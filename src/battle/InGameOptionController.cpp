/*
 * Runs the option panel and the speed button. Opening the panel holds camera and unit info, points
 * the back key at the close handler and stops engine time; closing sets time running again. The
 * surrender dialog sits one level deeper and moves the back key between its own close and the
 * panel's. The speed button steps the battle speed, passes it to the hub's units that are not
 * pooled and then locks itself until Update has counted the cool-down to zero.
 */
#include "battle/InGameOptionController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle_systems/InGameRelicPanel.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/player/TimeManager.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "units/AI_Info.h"

namespace {

constexpr int kTitleText = 3059;
constexpr int kCoolDownText = 3064;
constexpr int kSubscriptions[] = {2000, 2001, 2002};

using Status = GameManager::eStatus;

bool Has_Subscription() {
  for (int product : kSubscriptions)
    if (Player::Instance().Enable_Subscribe(product)) return true;
  return false;
}

// Steps 1, 1.5, 2 and back to 1; without one of the subscriptions 1.5 goes straight back to 1.
// Comparing floats with == works because these three values are exact in binary, and any other
// value falls back to 1.
float Next_Scale(float scale) {
  if (scale == 1.0f) return 1.5f;
  if (scale == 1.5f) return Has_Subscription() ? 2.0f : 1.0f;
  return 1.0f;
}

}  // namespace

std::string InGameOptionController::SpeedText(float scale) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.1f", static_cast<double>(scale));
  const std::string text = engine::Format("x{0}", digits);
  return scale == 2.0f ? "<color=#ff5050>" + text + "</color>" : text;
}

void InGameOptionController::Start() {
  // Stage numbers count from 0: main 0 picks row 0 of the chart and is shown as 1, so stage 0-0
  // reads "1 - 1".
  const int main = SceneMoveDataManager::Get_MainStage();
  const std::string name = ChartCell::Text(ChartManager::Instance().GetChart("Stage_Info"), main,
                                           "Name_" + LanguageManager::Get_Nation_Name());
  if (m_titleText)
    m_titleText->text = engine::Format("{0} {1} - {2} ({3})", LanguageManager::Get_Text(kTitleText), main + 1,
                                       SceneMoveDataManager::Get_SubStage() + 1, name);
  const bool sound = SoundManager::HasInstance();
  const bool switches[] = {sound && SoundManager::Instance().Get_IsBGM(),
                           sound && SoundManager::Instance().Get_IsEffectSound(),
                           UtilManager::Instance().Get_IsVibration()};
  engine::Toggle* toggles[] = {m_bgmToggle, m_soundEffectToggle, m_vibrationToggle};
  for (int i = 0; i < 3; ++i) {
    // Sets the switches without their change events, which would write the settings straight back;
    // the check marks therefore need their own call.
    if (toggles[i]) toggles[i]->SetIsOnWithoutNotify(switches[i]);
    Show_Check(i, switches[i]);
  }
  if (m_speedText) m_speedText->text = SpeedText(TimeManager::Get_TimeScale());
}

void InGameOptionController::Update() {
  if (!m_isGameSpeed) return;
  // Despite its name the field holds the seconds left, running from 5 down to 0.
  m_fElpasedTime -= engine::Time::deltaTime();
  if (m_fElpasedTime <= 0) m_isGameSpeed = false;
}

bool InGameOptionController::Get_IsOpen() const { return m_optionPanel && m_optionPanel->activeSelf(); }

void InGameOptionController::Set_CameraAndUnitInfo(bool on) {
  if (GameManager* hub = GameManager::Instance()) hub->Set_CameraAndUnitInfo(on);
}

void InGameOptionController::OnClick_Open_Option() {
  Set_CameraAndUnitInfo(false);
  if (m_optionPanel) m_optionPanel->SetActive(true);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_Option(); });
  Refresh_EquipRelic();
  engine::Time::setTimeScale(0);
}

void InGameOptionController::OnClick_Close_Option() {
  // During the commander choice and the opening hand the field stays held as those screens left it.
  GameManager* hub = GameManager::Instance();
  const Status status = hub ? hub->Get_StageStatus() : Status::E_BATTLE;
  if (status != Status::E_SELECT_COMMANDER && status != Status::E_CHANGE_CARD) Set_CameraAndUnitInfo(true);
  engine::Time::setTimeScale(1);
  if (m_optionPanel) m_optionPanel->SetActive(false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

void InGameOptionController::OnClick_Open_SurrenderPanel() {
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_SurrenderPanel(); });
  if (m_surrenderPanel) m_surrenderPanel->SetActive(true);
}

void InGameOptionController::OnClick_Close_SurrenderPanel() {
  // The option panel is still open underneath, so the back key must close that next and not this
  // dialog again.
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_Option(); });
  if (m_surrenderPanel) m_surrenderPanel->SetActive(false);
}

void InGameOptionController::OnClick_Surrender() {
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(-1)) return;
  // Both panels close before the game ends: the second call sets engine time back to 1, which
  // would otherwise still be 0 when GameOver runs.
  OnClick_Close_SurrenderPanel();
  OnClick_Close_Option();
  if (GameManager* hub = GameManager::Instance()) hub->GameOver(false, true);
}

void InGameOptionController::OnClick_Change_TimeScale() {
  if (m_isGameSpeed) {
    // The seconds are rounded down: 4.7 left is told as 4, and less than one second as 0.
    if (auto* notices = NoticeController::Instance())
      notices->Set_Notice(engine::Format(LanguageManager::Get_Text(kCoolDownText),
                                         static_cast<int>(std::floor(m_fElpasedTime))));
    return;
  }
  const float scale = Next_Scale(TimeManager::Get_TimeScale());
  TimeManager::Set_TimeScale(scale);
  if (m_speedText) m_speedText->text = SpeedText(scale);
  // Units already in play hold their own animation speed, so each must be told; pooled ones are
  // skipped.
  if (GameManager* hub = GameManager::Instance())
    for (GameManager::Registry* registry : {&hub->Get_Dictionary_AntAI(), &hub->Get_Dictionary_EnemyAI(),
                                            &hub->Get_Dictionary_BossAI()})
      for (auto& [code, units] : *registry)
        for (AI_Info* unit : units)
          if (unit && !unit->Get_IsPool()) unit->Set_SkeletonAnimation_TimeScale(scale);
  // Only a real change starts the cool-down; a press refused above leaves the running one as it
  // is.
  m_isGameSpeed = true;
  m_fElpasedTime = kSpeedCoolDown;
}

// Index 0 is music, 1 effect sounds and 2 vibration, the order Start uses for its arrays; callers
// must stay within 0 to 2.
void InGameOptionController::Show_Check(int index, bool on) {
  if (engine::Object* check = m_arrCheckObj[static_cast<size_t>(index)]) check->SetActive(on);
}

void InGameOptionController::OnValueChange_BGM(bool on) {
  if (SoundManager::HasInstance()) SoundManager::Instance().Set_IsBGM(on);
  Show_Check(0, on);
}

void InGameOptionController::OnValueChange_SoundEffect(bool on) {
  if (SoundManager::HasInstance()) SoundManager::Instance().Set_IsEffectSound(on);
  Show_Check(1, on);
}

void InGameOptionController::OnValueChange_Vibration(bool on) {
  UtilManager::Instance().Set_IsVibration(on);
  Show_Check(2, on);
}

void InGameOptionController::Open_Relic_MoreInformation(int uuid) {
  if (m_relicRows) m_relicRows->Open_Relic_MoreInformation(uuid);
}

void InGameOptionController::Refresh_EquipRelic() {
  if (m_relicRows) m_relicRows->Refresh_EquipRelic();
}
