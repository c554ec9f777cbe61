/*
 * Keeps the map from mission code to slot and routes battle events through it. An event goes from
 * here to the slot and on to its mission; a success comes back the same way into Success_Mission,
 * often while the outer call is still running. That is why passes over the whole map go through
 * Walk_LiveMissions, which delays removals. The map holds plain pointers to the scene's slots, so
 * erasing an entry leaves the slot itself alive.
 */
#include "battle_systems/InGameMissionController.h"

#include <string>

#include "battle/GetItemController.h"
#include "battle_systems/InGameMissionObject.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/Random.h"
#include "platform/Analytics.h"

namespace {

constexpr int kNewMissionText = 3057;
constexpr int kMissionAchievement = 109;

}  // namespace

void InGameMissionController::Init() {
  m_jd_BattleMission = ChartManager::Instance().GetChart("BattleMission");
  m_dicMissionObj.emplace();
  Add_Mission(false);
}

template <class Step>
void InGameMissionController::Walk_LiveMissions(Step step) {
  if (!m_dicMissionObj) return;
  m_isWalking = true;
  for (auto& [code, slot] : *m_dicMissionObj) step(*slot);
  // The flag has to drop before the queued codes are erased, and the queue is emptied so that a
  // code added again later is not removed by the next pass.
  m_isWalking = false;
  for (int code : m_listRemoveMissionCode) m_dicMissionObj->erase(code);
  m_listRemoveMissionCode.clear();
}

void InGameMissionController::Update() {
  Walk_LiveMissions([](InGameMissionObject& slot) { slot.Tick_Time(); });
}

void InGameMissionController::Check_Mission(int _nCode, int _nAddNum) {
  if (!m_dicMissionObj) return;
  auto live = m_dicMissionObj->find(_nCode);
  // A success in this call may erase the entry that the iterator points to, so the iterator must
  // not be used afterwards.
  if (live != m_dicMissionObj->end()) live->second->Check_Mission(_nAddNum);
}

void InGameMissionController::Check_Wave_End() {
  Walk_LiveMissions([](InGameMissionObject& slot) { slot.Check_Wave_End(); });
}

void InGameMissionController::Check_Add_Mission() {
  ++m_nCurrWave;
  // The counter rises first, so waves 5, 10 and 15 pass this test and waves 1 to 4 return.
  if (m_nCurrWave % m_nInterval_Wave != 0) return;
  Increase_Reward();
  Add_Mission(false);
}

void InGameMissionController::Increase_Reward() {
  if (!m_dicMissionObj) return;
  for (auto& [code, slot] : *m_dicMissionObj) slot->Increase_Reward();
}

// The chart row number doubles as the mission code. Both wave bounds are inclusive, and only live
// missions are left out, so a finished one can be drawn again. The map must exist before the call,
// which Add_Mission ensures.
std::vector<int> InGameMissionController::Get_Candidates() const {
  std::vector<int> candidates;
  for (int row = 0; row < ChartCell::RowCount(m_jd_BattleMission); ++row) {
    const bool inWindow = ChartCell::Int(m_jd_BattleMission, row, "Min_Wave") <= m_nCurrWave &&
                          m_nCurrWave <= ChartCell::Int(m_jd_BattleMission, row, "Max_Wave");
    if (inWindow && !m_dicMissionObj->count(row)) candidates.push_back(row);
  }
  return candidates;
}

void InGameMissionController::Add_Mission(bool _isInit) {
  if (!m_dicMissionObj) m_dicMissionObj.emplace();
  // A slot is free as soon as its mission succeeds, but during a pass its entry still counts here
  // until the pass ends.
  if (m_dicMissionObj->size() >= m_arrMissionObj.size()) return;
  InGameMissionObject* slot = nullptr;
  for (InGameMissionObject* candidate : m_arrMissionObj)
    if (!candidate->Get_IsUsing()) {
      slot = candidate;
      break;
    }
  if (!slot) return;
  const std::vector<int> candidates = Get_Candidates();
  if (candidates.empty()) return;
  const int code = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  // The entry is made only after the slot accepts the mission, so a code without a mission kind
  // never becomes live.
  if (!slot->Init(code, m_jd_BattleMission)) return;
  (*m_dicMissionObj)[code] = slot;
  if (_isInit) return;
  if (GetItemController* feed = GetItemController::Instance())
    feed->Add_GetItemNotice(GetItemController::eItemType::E_ONLY_TEXT, LanguageManager::Get_Text(kNewMissionText));
}

void InGameMissionController::Success_Mission(int _nCode, bool /*_isWaveEnd*/, int /*_nReward_RJ*/,
                                              int /*_nReward_JP*/) {
  // A code that is not live is dropped before it can count for the achievement or the analytics.
  if (!m_dicMissionObj || !m_dicMissionObj->count(_nCode)) return;
  // Whatever pass is running, the map it walks keeps its entries until the pass is over.
  if (m_isWalking) m_listRemoveMissionCode.push_back(_nCode);
  else m_dicMissionObj->erase(_nCode);
  if (Player::HasInstance()) Player::Instance().Add_Achievement_Progress(kMissionAchievement, 1);
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().Quest(link.Get_UserIndate(), "Quest_" + std::to_string(_nCode),
                                  platform::QuestStatus::Clear, "Battle_Mission");
}

std::map<int, InGameMissionObject*> InGameMissionController::Get_LiveMissions() const {
  return m_dicMissionObj ? *m_dicMissionObj : std::map<int, InGameMissionObject*>{};
}
