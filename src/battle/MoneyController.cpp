/*
 * Holds the battle's balances as plain counters and keeps the labels, the missions and the hand in
 * step with them. Each change goes through an Add_ method that stores the new value before it
 * redraws the label, so calls made afterwards find the new balance. Update pays the timed income
 * through Add_RedJelly, which is why income also counts in the gained total. Start_PerSecIncome
 * opens those payments, and End_PerSecIncome, also reached from Init and Clear_Wave, stops them.
 */
#include "battle/MoneyController.h"

#include "battle/GameManager.h"
#include "battle/WaveController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameRelicController.h"
#include "battle_systems/ScrollController.h"
#include "core/player/TimeManager.h"
#include "core/services/UtilManager.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::array<int, 3> kRedJellySpendMissions = {5, 23, 24};
constexpr std::array<int, 3> kJellyPieceSpendMissions = {17, 35, 36};
constexpr int kFiveWaveRelic = 7;
constexpr int kWavesPerStep = 5;
const engine::Color kIncomeOn{0.35f, 0.9f, 0.4f, 1};
const engine::Color kIncomeOff{0.6f, 0.6f, 0.6f, 1};

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void MoneyController::Init() {
  GameManager* hub = GameManager::Instance();
  m_nRedJelly = hub ? hub->Get_Stage_StartRedJelly() : 0;
  Refresh_RedJelly();
  Refresh_JellyPiece();
  Refresh_Population();
  End_PerSecIncome();
}

// The countdown runs on scaled time: at a time scale of 2, five seconds of it pass in 2.5 seconds
// of frame time.
void MoneyController::Update() {
  if (!m_isPerSecIncome) return;
  m_fPerSecIncome_ElapsedTime -= engine::Time::deltaTime() * TimeManager::Get_TimeScale();
  if (m_fPerSecIncome_ElapsedTime > 0) return;
  // The timer restarts at the full interval and drops any overshoot, so one frame pays at most
  // once, however long it was.
  m_fPerSecIncome_ElapsedTime = m_fPerSecIncome_MaxTime;
  Add_RedJelly(m_nPerSecIncome);
}

void MoneyController::Clear_Wave() {
  GameManager* hub = GameManager::Instance();
  const int cleared = hub && hub->m_waveController ? hub->m_waveController->Get_Curr_Wave() : 0;
  // Integer division gives the steps due: index 4 gives 0, 5 to 9 give 1, 10 gives 2. The counter
  // makes each step happen once, and a call grants a single step even if more are due.
  if (m_nIncreasePopulation_Wave < cleared / kWavesPerStep) {
    ++m_nIncreasePopulation_Wave;
    Add_Max_Population(m_nIncreasePopulation_Per_5_Wave);
    Add_PerSecIncome(1);
    if (hub && hub->m_relicController) hub->m_relicController->Check_UseRelic(kFiveWaveRelic, "");
    for (int i = 0; i < 2 && hub && hub->m_scrollController; ++i) hub->m_scrollController->Add_Scroll(kScrollPerFiveWaves);
  }
  End_PerSecIncome();
}

void MoneyController::Add_RedJelly(int amount) {
  m_nRedJelly += amount;
  Refresh_RedJelly();
  if (amount < 0) {
    Report_Missions(kRedJellySpendMissions, -amount);
    // The amount is negative here, so subtracting it raises the total: -30 adds 30.
    m_nRJ_Use -= amount;
  } else {
    m_nRJ_Obtain += amount;
  }
  if (GameManager* hub = GameManager::Instance(); hub && hub->m_cardController) hub->m_cardController->Check_Cost();
}

void MoneyController::Add_JellyPiece(int amount) {
  m_nJellyPiece += amount;
  Refresh_JellyPiece();
  if (amount < 0) {
    Report_Missions(kJellyPieceSpendMissions, -amount);
    m_nJP_Use -= amount;
  } else {
    m_nJP_Obtain += amount;
  }
}

void MoneyController::Add_Curr_Population(int amount) {
  m_nCurr_Population += amount;
  Refresh_Population();
}

void MoneyController::Add_Max_Population(int amount) {
  m_nMax_Population += amount;
  Refresh_Population();
}

void MoneyController::Add_PerSecIncome(int amount) {
  m_nPerSecIncome += amount;
  Refresh_Income();
}

void MoneyController::Start_PerSecIncome() {
  // A full interval is loaded at each start, so the first payment comes one interval later and
  // time left from an earlier wave is not carried over.
  m_fPerSecIncome_ElapsedTime = m_fPerSecIncome_MaxTime;
  m_isPerSecIncome = true;
  Refresh_Income();
}

void MoneyController::End_PerSecIncome() {
  m_isPerSecIncome = false;
  Refresh_Income();
}

void MoneyController::Refresh_RedJelly() { SetText(m_redJellyText, UtilManager::CalcMoneyToString(m_nRedJelly)); }

void MoneyController::Refresh_JellyPiece() {
  SetText(m_jellyPieceText, UtilManager::CalcMoneyToString(m_nJellyPiece));
}

void MoneyController::Refresh_Income() {
  if (!m_incomeText) return;
  m_incomeText->text = "+" + UtilManager::CalcMoneyToString(m_nPerSecIncome);
  m_incomeText->color = m_isPerSecIncome ? kIncomeOn : kIncomeOff;
}

void MoneyController::Refresh_Population() {
  SetText(m_populationText, std::to_string(m_nCurr_Population) + " / " + std::to_string(m_nMax_Population));
}

void MoneyController::Report_Missions(const std::array<int, 3>& missions, int amount) {
  GameManager* hub = GameManager::Instance();
  if (!hub || !hub->m_missionController) return;
  for (int mission : missions) hub->m_missionController->Check_Mission(mission, amount);
}

void MoneyController::Set_AllPanelParent(engine::Object* parent) {
  for (int panel : {kRedJellyPanel, kJellyPiecePanel, kPopulationPanel}) Set_PanelParent(panel, parent);
}

void MoneyController::Set_PanelParent(int panel, engine::Object* parent) {
  // With neither a parent nor a home anchor the panel stays where it is.
  engine::Object* target = parent ? parent : m_arrPanelHome[panel];
  if (m_arrPanel[panel] && target) m_arrPanel[panel]->SetParent(target, true);
}
