/*
 * Runs one skill button. Init creates the skill from the chart, and Update polls the first touch
 * before advancing the press timer, the reload and the effect ring. A short press on an active
 * skill ends in Try_Use, which checks both prices, runs the effect and then pays. The reload timer
 * lives in the button, while the stored uses and the effect's remaining time live in the skill.
 * Update does not call Update_Skill, so passive and timed effects advance only when a caller does.
 */
#include "battle_systems/CommanderSkillButton.h"

#include <cmath>
#include <string>

#include "battle/GameManager.h"
#include "battle/MoneyController.h"
#include "battle_systems/InGameMissionController.h"
#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "core/player/TimeManager.h"
#include "core/services/SoundManager.h"
#include "core/ui/NoticeController.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {

constexpr int kRedJellyShortText = 3020;
constexpr int kJellyPieceShortText = 3021;
constexpr int kRefusedText = 3047;
constexpr int kUseMissions[] = {14, 32};

// Accepts null so that a screen element that was not set is simply skipped.
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

void Toast(int text) {
  if (auto* notices = NoticeController::Instance()) notices->Set_Notice(LanguageManager::Get_Text(text));
}

}  // namespace

// ---------------- Set-up ----------------

void CommanderSkillButton::Init(int _nCommanderCode, const nlohmann::json* _jd) {
  m_nCommanderCode = _nCommanderCode;
  // One name serves as both sprite and class key: commander 1 with index 0 gives
  // "CommanderSkill_1_0". m_nSkillIndex must therefore be set before Init.
  const std::string name = engine::Format("CommanderSkill_{0}_{1}", _nCommanderCode, m_nSkillIndex);
  if (m_skillImage) m_skillImage->sprite = name;
  // Any text other than "ACTIVE", including an empty cell, makes the skill passive, and a tap then
  // uses nothing.
  m_isActiveSkill = ChartCell::Text(_jd, 0, engine::Format("Skill_{0}_Type", m_nSkillIndex)) == "ACTIVE";
  if (m_typeImage) m_typeImage->sprite = m_isActiveSkill ? "Icon_Active" : "Icon_Passive";
  m_commanderSkill = CommanderSkill::Create(name);
  if (m_commanderSkill) m_commanderSkill->Init(_nCommanderCode, m_nSkillIndex, _jd);
  else engine::Log::Error("{0} has no skill class: the button does nothing", name);
  Set_CostPanel();
  Set_RemainCountText();
  if (m_reloadText) m_reloadText->text = "";
  if (!m_isActiveSkill) {
    if (m_remainCountText) Show(m_remainCountText->gameObject(), false);
    if (m_reloadText) Show(m_reloadText->gameObject(), false);
  }
  gameObject()->SetActive(true);
}

// The panel has room for one price. Red jelly takes it when above 0, otherwise jelly pieces; with
// neither the panel is hidden.
void CommanderSkillButton::Set_CostPanel() {
  const int rj = m_commanderSkill ? m_commanderSkill->Get_Cost_RJ() : 0;
  const int jp = m_commanderSkill ? m_commanderSkill->Get_Cost_JP() : 0;
  if (rj <= 0 && jp <= 0) {
    Show(m_costPanel, false);
    return;
  }
  Show(m_costPanel, true);
  if (m_costImage) m_costImage->sprite = rj > 0 ? "RJ" : "JP";
  if (m_costText)
    m_costText->text = rj > 0 ? engine::Format("<color=#FF3232>{0}</color>", rj)
                              : engine::Format("<color=#FF6432>{0}</color>", jp);
}

void CommanderSkillButton::Set_RemainCountText() {
  if (!m_remainCountText || !m_commanderSkill) return;
  const int max = m_commanderSkill->Get_Max_SkillCount();
  m_remainCountText->text = engine::Format("{0} / {1}", m_commanderSkill->Get_RemainSkillCount(), max);
  // A maximum of 0 means the skill keeps no stored uses, so "0 / 0" is not shown.
  if (max <= 0) Show(m_remainCountText->gameObject(), false);
}

// ---------------- Forwarders ----------------

void CommanderSkillButton::Update_Skill() {
  if (m_commanderSkill) m_commanderSkill->Update_Skill();
}

bool CommanderSkillButton::Use() { return m_commanderSkill && m_commanderSkill->Use(m_isUpdate_Continue); }

// ---------------- Press and release ----------------

void CommanderSkillButton::OnPointer_Down() {
  m_fElpasedTime = 0;
  m_isEnableExpPanel = false;
  m_isTickTime = true;
  SoundManager::Instance().Play_ClickSound();
}

void CommanderSkillButton::OnPointer_Up() {
  m_isTickTime = false;
  // A long press is used up here: its release clears the mark and returns before the skill can be
  // used.
  if (m_isEnableExpPanel) {
    m_isEnableExpPanel = false;
    return;
  }
  if (m_isActiveSkill) Try_Use();
}

void CommanderSkillButton::Try_Use() {
  GameManager* hub = GameManager::Instance();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  if (!m_commanderSkill || !money) return;
  const int rj = m_commanderSkill->Get_Cost_RJ();
  const int jp = m_commanderSkill->Get_Cost_JP();
  // Both prices are checked before anything changes, so being short of one does not spend the
  // other.
  if (!money->Check_Minus_RedJelly(rj, 0)) return Toast(kRedJellyShortText);
  if (!money->Check_Minus_JellyPiece(jp)) return Toast(kJellyPieceShortText);
  // The effect runs before payment because the skill can still refuse, and a refusal must cost
  // nothing.
  if (!Use()) return Toast(kRefusedText);
  Show(m_continueObj, m_isUpdate_Continue);
  // A reload already under way keeps its time. With two stored uses, the second use does not push
  // back the return of the first.
  if (!m_isReload) {
    m_isReload = true;
    m_fRemain_ReloadTime = m_commanderSkill->Get_ReloadTime();
  }
  Set_RemainCountText();
  money->Add_RedJelly(-rj);
  money->Add_JellyPiece(-jp);
  if (hub->m_missionController)
    for (int mission : kUseMissions) hub->m_missionController->Check_Mission(mission, 0);
}

// ---------------- Per frame ----------------

void CommanderSkillButton::Update() {
  // Polling comes first, so a release stops the press timer before it is advanced: a touch held
  // 0.59 seconds and lifted in the next frame still counts as short.
  Poll_Pointer();
  Update_Press();
  Update_Reload();
  Update_Continue();
}

// The first touch presses the button when it begins on it; its end releases it wherever it is.
void CommanderSkillButton::Poll_Pointer() {
  if (engine::Input::touchCount() == 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase == engine::TouchPhase::Began) {
    const engine::Object* hit = engine::UI::Raycast(touch.position).object;
    // The ray may hit a child such as the icon, so the search climbs the parents until it meets
    // this button.
    for (const engine::Object* o = hit; o; o = o->parent())
      if (o == gameObject()) {
        m_isPressed = true;
        OnPointer_Down();
        return;
      }
  } else if ((touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) && m_isPressed) {
    m_isPressed = false;
    OnPointer_Up();
  }
}

void CommanderSkillButton::Update_Press() {
  if (!m_isTickTime) return;
  // Unscaled by the battle speed, so a long press takes the same time at any speed.
  m_fElpasedTime += engine::Time::deltaTime();
  if (m_fElpasedTime < kLongPressTime) return;
  m_isEnableExpPanel = true;
  m_isTickTime = false;
}

void CommanderSkillButton::Update_Reload() {
  if (!m_isReload || !m_commanderSkill) return;
  // Reloads run in battle time: at a time scale of 2, a 30 second reload takes 15.
  m_fRemain_ReloadTime -= engine::Time::deltaTime() * TimeManager::Get_TimeScale();
  if (m_fRemain_ReloadTime > 0) {
    Refresh_Reload();
    return;
  }
  m_fRemain_ReloadTime = 0;
  // Gives back one use per period. From 0 of 2, the first period ends at 1 and starts another, the
  // second ends at 2 and stops.
  if (m_commanderSkill->Add_RemainSkillCount(1)) Stop_Reload();
  else m_fRemain_ReloadTime = m_commanderSkill->Get_ReloadTime();
  Set_RemainCountText();
}

// The shade shrinks from full to nothing, and the seconds are rounded down, so 4.7 reads "4". The
// check on total avoids dividing by zero.
void CommanderSkillButton::Refresh_Reload() {
  const float total = m_commanderSkill->Get_ReloadTime();
  if (m_reloadImage) m_reloadImage->setFillAmount(total > 0 ? m_fRemain_ReloadTime / total : 0);
  if (m_reloadText) m_reloadText->text = std::to_string(static_cast<int>(std::floor(m_fRemain_ReloadTime)));
}

// The frame that ends a reload skips Refresh_Reload, so the last text and shade have to be cleared
// here.
void CommanderSkillButton::Stop_Reload() {
  m_isReload = false;
  if (m_reloadText) m_reloadText->text = "";
  if (m_reloadImage) m_reloadImage->setFillAmount(0);
}

// Draws the share of the effect time left while the skill reports it running. Once the skill has
// ended it, the flag drops and the ring is hidden.
void CommanderSkillButton::Update_Continue() {
  if (!m_isUpdate_Continue || !m_commanderSkill) return;
  if (m_commanderSkill->Get_IsUpdate_Continue()) {
    const float total = m_commanderSkill->Get_Init_ContinueTime();
    if (m_continueImage) m_continueImage->setFillAmount(total > 0 ? m_commanderSkill->Get_ContinueTime() / total : 0);
    return;
  }
  m_isUpdate_Continue = false;
  Show(m_continueObj, false);
}
