/*
 * Connects one mission object to its texts and to the controller. Init installs the mission and
 * sets m_isUsing, which lets ticks, events and wave ends through. Success clears that flag but
 * keeps the mission object, so its final texts stay readable until the next Init replaces it.
 */
#include "battle_systems/InGameMissionObject.h"

#include <string>

#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameMission_Kinds.h"
#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace {

void SetText(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

bool InGameMissionObject::Init(int _nMissionCode, const nlohmann::json* _jd) {
  // The mission is created before any member changes, so an unknown code leaves the slot as it
  // was.
  auto mission = InGameMissionFactory::Create("InGameMission_" + std::to_string(_nMissionCode));
  if (!mission) {
    engine::Log::Error("the battle mission {0} has no mission kind: it is not offered", _nMissionCode);
    return false;
  }
  m_nMissionCode = _nMissionCode;
  m_inGameMission = std::move(mission);
  // The mission reads its objective and rewards from the chart here, so the refreshes below must
  // come after it.
  m_inGameMission->Init(_jd, _nMissionCode, this);
  SetText(m_nameText, ChartCell::Text(_jd, _nMissionCode, "Name_" + LanguageManager::Get_Nation_Name()));
  Refresh_ObjectiveText();
  Refresh_RewardText();
  m_isUsing = true;
  if (m_clearObj) m_clearObj->SetActive(false);
  gameObject()->SetActive(true);
  return true;
}

void InGameMissionObject::Increase_Reward() {
  if (!m_inGameMission) return;
  m_inGameMission->Increase_Reward();
  Refresh_RewardText();
}

void InGameMissionObject::Refresh_ObjectiveText() {
  if (m_inGameMission) SetText(m_objectiveText, m_inGameMission->Get_ObjectiveToString());
}

// There is no null check on the mission: Init and Increase_Reward both make sure of one before
// calling.
void InGameMissionObject::Refresh_RewardText() {
  SetText(m_redJellyText, m_inGameMission->Get_RedJellyToString());
  SetText(m_jellyPieceText, m_inGameMission->Get_JellyPieceToString());
}

void InGameMissionObject::Success_Mission(bool _isWaveEnd, int _nReward_RJ, int _nReward_JP) {
  // Clearing the flag before reporting makes the slot free and stops further counting by the time
  // the controller reacts.
  m_isUsing = false;
  if (m_clearObj) m_clearObj->SetActive(true);
  if (InGameMissionController* missions = InGameMissionController::Instance())
    missions->Success_Mission(m_nMissionCode, _isWaveEnd, _nReward_RJ, _nReward_JP);
}

void InGameMissionObject::Tick_Time() {
  if (m_isUsing) m_inGameMission->Tick_Time();
}

void InGameMissionObject::Check_Mission(int _nAddNum) {
  if (m_isUsing) m_inGameMission->Check_Mission(_nAddNum);
}

void InGameMissionObject::Check_Wave_End() {
  if (m_isUsing) m_inGameMission->Check_Wave_End();
}
