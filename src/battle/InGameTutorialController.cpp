/*
 * Leads a new player through numbered steps. Check_Tutorial decides whether it runs and Init
 * starts step 0; a step shows its messages from the chart, one per tap, then Start_Tutorial raises
 * the controls the step allows over the overlay. When End_Tutorial is told that the step is done,
 * the controls go back, the step number rises and the next messages start. The step number and the
 * chart row are separate counters, so both must move on together. Reaching kLastStep ends the
 * battle through the hub's GameOver.
 */
#include "battle/InGameTutorialController.h"

#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderSkillButton.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using Dir = GameManager::eDirection;

constexpr const char* kChartName = "Tutorial";
constexpr int kTransparentSteps[] = {2, 20};
// These steps are expected to raise nothing; the list only decides whether Start_Tutorial logs a
// warning.
constexpr int kNoControlSteps[] = {1, 3, 4, 17, 22};
// The commander detail panel fills the screen's middle with its skills at the top: these steps' messages
// sit at the bottom edge, under the panel's contents.
constexpr int kLowMessageSteps[] = {0, 1};
constexpr int kPurchaseStep = 12;
constexpr int kPurchases = 2;
constexpr int kSpawnStep = 6;
constexpr int kCardStep = 19;

// The ants placed after the first summon: code and cost, each on the left and then on the right.
constexpr std::pair<int, int> kTutorialAnts[] = {{0, 50}, {1001, 95}, {2002, 45}};

constexpr int kReadFontSize = 24;
constexpr int kReminderFontSize = 20;

constexpr int kArrowTop = 255;
constexpr int kArrowBottom = 50;
constexpr int kArrowStep = 5;

bool Is_In(int step, const auto& steps) { return std::find(std::begin(steps), std::end(steps), step) != std::end(steps); }

}  // namespace

// ---------------- Start ----------------

void InGameTutorialController::Check_Tutorial() {
  m_nTutorialLevel = Player::Instance().Get_Tutorial_Level();
  // Only level 0 runs the tutorial; any other level hides the overlay and message and leaves later
  // reports ignored.
  m_isEnable_Tutorial = m_nTutorialLevel == 0;
  if (m_isEnable_Tutorial) {
    Init();
    return;
  }
  Show_Overlay(false);
  if (m_messagePanel) m_messagePanel->SetActive(false);
}

void InGameTutorialController::Init() {
  ChartManager::Instance().EnsureDefaultChart(kChartName);
  m_jd = ChartManager::Instance().GetChart(kChartName);
  if (!m_jd) engine::Log::Error("the tutorial's chart is missing: its steps show no messages");
  m_nTutorial_Index = 0;
  m_nMessageIndex = 0;
  m_nT_9_Count = m_T_23_Count = m_nStorePanelCount = 0;
  Show_Overlay(true);
  Set_OverlayAlpha(kOverlayAlpha);
  UtilManager::Instance().Set_IsEscape(false);
  m_nArrowAlpha = kArrowTop;
  m_isArrowFalling = true;
  // A run left from an earlier start would move the same message index, so only one may be alive.
  if (m_messages) StopCoroutine(m_messages);
  m_messages = StartCoroutine(Co_FirstMessages());
}

// ---------------- Messages ----------------

void InGameTutorialController::Start_Messages() {
  if (m_messages) StopCoroutine(m_messages);
  m_messages = StartCoroutine(Co_Messages());
}

// The battle's set-up registers the first step's control right after this check, so the first messages
// begin a frame later: a first step without messages then still finds its control.
engine::Routine InGameTutorialController::Co_FirstMessages() {
  co_await engine::NextFrame();
  co_await Co_Messages();
}

engine::Routine InGameTutorialController::Co_Messages() {
  // Drops a tap left over from the step before, which would skip this step's first message.
  m_isNextMessage = false;
  const std::string countColumn = engine::Format("MsgNum_{0}", m_nTutorialLevel);
  // The count stands in the step's first row: 3 at row 4 shows rows 4, 5 and 6 and leaves the
  // index at 7, the next step's first row.
  const int count = ChartCell::Int(m_jd, m_nMessageIndex, countColumn);
  if (count <= 0) {
    // A step without messages still holds its one row of the chart.
    if (m_nMessageIndex < ChartCell::RowCount(m_jd)) ++m_nMessageIndex;
    Start_Tutorial();
    co_return;
  }
  for (int i = 0; i < count; ++i) {
    Show_Message();
    co_await engine::WaitUntil([this] { return m_isNextMessage; });
    m_isNextMessage = false;
    ++m_nMessageIndex;
  }
  Start_Tutorial();
}

void InGameTutorialController::Show_Message() {
  const std::string stem = engine::Format("Msg_{0}_", m_nTutorialLevel);
  std::string text = ChartCell::Text(m_jd, m_nMessageIndex, stem + LanguageManager::Get_Nation_Name(),
                                     ChartCell::Text(m_jd, m_nMessageIndex, stem + "Eng"));
  // Only the first message is run through Format with the player's name; the name is escaped so
  // that markup characters in it show as text.
  if (m_nTutorial_Index == 0 && m_nMessageIndex == 0)
    text = engine::Format(text, engine::RichText::Escape(Player::Instance().Get_Name()));
  if (m_messageText) m_messageText->text = text;
  if (m_messagePanel) m_messagePanel->SetActive(true);
  m_isShowingMessage = true;
  Set_MessageTappable(true);
}

void InGameTutorialController::OnClick_Next_Message() {
  // Taps count only while a message waits; once the reminder is shown they are ignored.
  if (m_isShowingMessage) m_isNextMessage = true;
}

// Switches the panel between a message to read, which takes touches, shows the arrow and uses size
// 24, and a reminder at size 20 that lets touches through to the game. The steps in
// kLowMessageSteps use the low place in both cases.
void InGameTutorialController::Set_MessageTappable(bool on) {
  if (!m_messagePanel) return;
  if (auto* group = m_messagePanel->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = on;
  if (m_arrowText) m_arrowText->gameObject()->SetActive(on);
  if (m_messageText) m_messageText->fontSize = on ? kReadFontSize : kReminderFontSize;
  engine::Object* place = on ? m_messageReadTr : m_messageReminderTr;
  if (m_messageLowTr && Is_In(m_nTutorial_Index, kLowMessageSteps)) place = m_messageLowTr;
  auto* from = place ? place->GetComponent<engine::RectTransform>() : nullptr;
  auto* to = m_messagePanel->GetComponent<engine::RectTransform>();
  if (!from || !to) return;
  to->anchorMin = from->anchorMin;
  to->anchorMax = from->anchorMax;
  to->pivot = from->pivot;
  to->sizeDelta = from->sizeDelta;
  m_messagePanel->localPosition = place->localPosition;
}

// ---------------- Raising ----------------

void InGameTutorialController::Start_Tutorial() {
  m_isShowingMessage = false;
  const int step = m_nTutorial_Index;
  if (step >= kLastStep) {
    Show_Overlay(false);
    if (m_messagePanel) m_messagePanel->SetActive(false);
    if (GameManager* hub = GameManager::Instance()) hub->GameOver(true, false);
    return;
  }
  std::vector<engine::Object*> controls = Controls_Of(step);
  // Controls not registered are null and are dropped, so a step with none left falls into the
  // open-screen branch below.
  std::erase(controls, nullptr);
  if (controls.empty()) {
    if (!Is_In(step, kNoControlSteps))
      engine::Log::Warning("tutorial step {0} has no control to raise: the whole screen stays open", step);
    // The player sees and uses the whole screen; the last message stays as a reminder.
    Show_Overlay(false);
    Set_MessageTappable(false);
    return;
  }
  if (m_messagePanel) m_messagePanel->SetActive(false);
  if (Is_In(step, kTransparentSteps)) Set_OverlayAlpha(0);
  m_raise.Raise(m_tutorialPanel ? m_tutorialPanel->gameObject() : nullptr, controls);
}

std::vector<engine::Object*> InGameTutorialController::Controls_Of(int step) {
  switch (step) {
    case 0: return {m_commanderDetailBtnTr};
    case 2: return {m_commanderSelectBtnTr};
    case 5: return {m_cardParentTr};
    case 6: return {m_arrSpawnBtnTr.begin(), m_arrSpawnBtnTr.end()};
    case 7:
    case 18: return {m_rerollBtnTr};
    case 8: return {Commander_SkillButton()};
    case 9:
    case 23: return {m_waveStartBtnTr};
    case 10: return {m_storeBtnTr};
    case 11: return {m_storeRefreshBtnTr};
    case 12: return {m_arrStorePanelTr.begin(), m_arrStorePanelTr.end()};
    case 13: return {m_storeCloseBtnTr};
    case 14: return {m_scrollBtnTr};
    case 15: return {m_scrollContentInfoPanel};
    case 16: return {m_scrollUseBtnTr};
    case 19: return m_arrCardTr;
    case 20: return {m_composeBtnTr};
    case 21: return {m_synergyBtnTr};
    default: return {};
  }
}

// The button is searched for when the step is raised and not stored beforehand; the first active
// skill wins, and null means the step has nothing to raise.
engine::Object* InGameTutorialController::Commander_SkillButton() {
  GameManager* hub = GameManager::Instance();
  CommanderController* commander = hub ? hub->m_commanderController : nullptr;
  if (!commander) return nullptr;
  for (CommanderSkillButton* button : commander->m_arrSkillBtn)
    if (button && button->Get_IsActiveSkill()) return button->gameObject();
  return nullptr;
}

void InGameTutorialController::Set_Card_Transform(int index, engine::Object* card) {
  if (index < 0 || index >= kCardCount) return;
  // The first card fills the list with nulls, so cards may register in any order and gaps are
  // dropped when step 19 is raised.
  if (m_arrCardTr.empty()) m_arrCardTr.assign(kCardCount, nullptr);
  m_arrCardTr[static_cast<size_t>(index)] = card;
}

// ---------------- Reports ----------------

void InGameTutorialController::End_Tutorial(const std::string& /*sEtc*/) {
  if (!m_isEnable_Tutorial || m_nTutorial_Index >= kLastStep) return;
  const int step = m_nTutorial_Index;
  if (step == 9 && !End_WaveStep(m_nT_9_Count)) return;
  if (step == 23 && !End_WaveStep(m_T_23_Count)) return;
  // The first purchase makes the count 1 and stops here with the panels still raised; the second
  // makes it 2 and lets the step end.
  if (step == kPurchaseStep && ++m_nStorePanelCount < kPurchases) return;
  Return_Controls(step);
  // Wave steps and steps without a control have hidden the overlay, and steps 2 and 20 have
  // cleared it, so both are restored before the next messages.
  Show_Overlay(true);
  Set_OverlayAlpha(kOverlayAlpha);
  if (step == kSpawnStep) Spawn_TutorialAnts();
  ++m_nTutorial_Index;
  Start_Messages();
}

// The wave's start lets the player watch the whole field; its clear moves on. True on the second report.
bool InGameTutorialController::End_WaveStep(int& count) {
  if (++count > 1) return true;
  Return_Controls(m_nTutorial_Index);
  Show_Overlay(false);
  if (m_messagePanel) m_messagePanel->SetActive(true);
  Set_MessageTappable(false);
  return false;
}

void InGameTutorialController::Return_Controls(int step) {
  if (step == kPurchaseStep) m_raise.Lower({0, 1});
  else if (step == kCardStep) m_raise.Lower({0, 1, 2});
  else m_raise.Lower();
}

void InGameTutorialController::Spawn_TutorialAnts() {
  GameManager* hub = GameManager::Instance();
  if (!hub) return;
  // Three ants on two sides make six, in the order 0 left, 0 right, 1001 left and so on.
  for (auto [code, cost] : kTutorialAnts)
    for (Dir side : {Dir::E_LEFT, Dir::E_RIGHT}) hub->Spawn_Ant_OnlyTutorial(side, code, cost);
}

// ---------------- Overlay and arrow ----------------

void InGameTutorialController::Show_Overlay(bool on) {
  if (m_tutorialPanel) m_tutorialPanel->gameObject()->SetActive(on);
}

void InGameTutorialController::Set_OverlayAlpha(int alpha) {
  if (m_tutorialPanel) m_tutorialPanel->color.a = static_cast<float>(alpha) / 255.0f;
}

int InGameTutorialController::Get_OverlayAlpha() const {
  if (!m_tutorialPanel || !m_tutorialPanel->gameObject()->activeInHierarchy()) return 0;
  // Rounds because the alpha went through a division by 255; a plain cast could turn 199.99 into
  // 199.
  return static_cast<int>(std::lround(m_tutorialPanel->color.a * 255.0f));
}

void InGameTutorialController::Update() {
  if (m_isEnable_Tutorial) Pulse_Arrow();
}

// Alpha falls by 5 each frame from 255 to 50 in 41 frames, is held at 50 for the frame that would
// give 45, then climbs back in 41.
void InGameTutorialController::Pulse_Arrow() {
  m_nArrowAlpha += m_isArrowFalling ? -kArrowStep : kArrowStep;
  if (m_nArrowAlpha < kArrowBottom) {
    m_nArrowAlpha = kArrowBottom;
    m_isArrowFalling = false;
  } else if (m_nArrowAlpha >= kArrowTop) {
    m_nArrowAlpha = kArrowTop;
    m_isArrowFalling = true;
  }
  if (m_arrowText) m_arrowText->color = {1, 1, 1, static_cast<float>(m_nArrowAlpha) / 255.0f};
}
