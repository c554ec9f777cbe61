/*
 * Holds the progress, objective and rewards that mission kinds share. Init reads the chart row and
 * sets the first rewards, Check_Progress compares progress with the objective, and Success_Mission
 * draws the reward, pays it and reports to the slot. The slot then passes the success on to the
 * controller, which drops the mission from the live ones.
 */
#include "battle_systems/InGameMission_Base.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GetItemController.h"
#include "battle/MoneyController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameMissionObject.h"
#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Random.h"

namespace {

constexpr int kSuccessText = 3056;

void Notice(GetItemController::eItemType kind, const std::string& data) {
  if (GetItemController* feed = GetItemController::Instance()) feed->Add_GetItemNotice(kind, data);
}

}  // namespace

void InGameMission_Base::Init(const nlohmann::json* _jd, int _nRow, InGameMissionObject* _obj) {
  m_jd = _jd;
  m_nRow = _nRow;
  m_missionObj = _obj;
  m_nProgress = 0;
  m_nObjective = ChartCell::Int(m_jd, m_nRow, "Objective");
  // A mission that starts late gets the raises of the waves already cleared, since the rewards
  // depend on the current wave.
  Increase_Reward();
}

// Works the rewards out afresh from the chart row and the wave count, so raises add up linearly
// instead of compounding and a repeated call changes nothing. At wave 5 with 50 percent per step,
// a range of 15 to 30 becomes 22 to 45, as 7.5 is floored to 7; a step of 5 adds 5 jelly pieces.
void InGameMission_Base::Increase_Reward() {
  const std::vector<int> range = ChartCell::IntList(m_jd, m_nRow, "Reward_RJ");
  const int baseMin = range.empty() ? 0 : range[0];
  // A row with one value or a reversed range pays that minimum, so the draw always has a range.
  const int baseMax = range.size() < 2 ? baseMin : std::max(baseMin, range[1]);
  const int baseJP = ChartCell::Int(m_jd, m_nRow, "Reward_JP");
  const InGameMissionController* missions = InGameMissionController::Instance();
  const int interval = missions ? missions->Get_IntervalWave() : InGameMissionController::m_nInterval_Wave;
  // Integer division counts full intervals only: with an interval of 5, waves 5 to 9 all give one
  // step.
  const int steps = missions ? missions->Get_CurrWave() / interval : 0;
  const float percent = missions ? missions->Get_Increase_RJ_Percent() : InGameMissionController::m_fIncrease_RJ_Percent;
  const int jpStep = missions ? missions->Get_Increase_JP_Const() : InGameMissionController::m_nIncrease_JP_Const;
  const float x = percent * static_cast<float>(steps) * 0.01f;
  m_nMinRedJelly = baseMin + static_cast<int>(std::floor(x * static_cast<float>(baseMin)));
  m_nMaxRedJelly = baseMax + static_cast<int>(std::floor(x * static_cast<float>(baseMax)));
  m_nJP = baseJP + jpStep * steps;
}

void InGameMission_Base::Check_Progress(bool _isWaveEnd) {
  if (m_isSuccess) return;  // a finished mission counts nothing more
  // The text is refreshed before the success test, so the slot shows the final count when the
  // mission ends.
  if (m_missionObj) m_missionObj->Refresh_ObjectiveText();
  if (m_nProgress >= m_nObjective) Success_Mission(_isWaveEnd);
}

void InGameMission_Base::Success_Mission(bool _isWaveEnd) {
  // Set before anything is paid, so a progress check raised during the payout returns early and
  // cannot pay twice.
  m_isSuccess = true;
  Notice(GetItemController::eItemType::E_ONLY_TEXT, LanguageManager::Get_Text(kSuccessText));
  // The upper bound is exclusive, hence the + 1: a range of 22 to 45 can pay 45, and equal ends
  // pay exactly that amount.
  const int redJelly = engine::Random::Range(m_nMinRedJelly, m_nMaxRedJelly + 1);
  GameManager* hub = GameManager::Instance();
  MoneyController* money = hub ? hub->m_moneyController : nullptr;
  Notice(GetItemController::eItemType::E_RED_JELLY, std::to_string(redJelly));
  if (money) money->Add_RedJelly(redJelly);
  if (m_nJP > 0) {
    Notice(GetItemController::eItemType::E_JELLY_PIECE, std::to_string(m_nJP));
    if (money) money->Add_JellyPiece(m_nJP);
  }
  if (m_missionObj) m_missionObj->Success_Mission(_isWaveEnd, redJelly, m_nJP);
}

std::string InGameMission_Base::Get_RedJellyToString() const {
  return engine::Format("{0} ~ {1}", UtilManager::CalcMoneyToString(m_nMinRedJelly),
                        UtilManager::CalcMoneyToString(m_nMaxRedJelly));
}

std::string InGameMission_Base::Get_JellyPieceToString() const { return UtilManager::CalcMoneyToString(m_nJP); }

std::string InGameMission_Base::Get_ObjectiveToString() const {
  return engine::Format("{0} / {1}", UtilManager::CalcMoneyToString(m_nProgress),
                        UtilManager::CalcMoneyToString(m_nObjective));
}
