/*
 * Holds what the commander skills share: reading the price, counting stored uses and making a
 * skill from its class name. A skill is made by Create and then set up by Init; derived classes
 * call this Init first and add their own counts and times, which stay 0 here.
 */
#include "battle_systems/CommanderSkill.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "battle/GameManager.h"
#include "battle_systems/CommanderController.h"
#include "battle_systems/CommanderSkills.h"
#include "core/data/ChartCell.h"
#include "engine/Format.h"

// A cost cell of "30/2" gives 30 red jelly and 2 jelly pieces; "30" alone leaves the pieces at 0.
void CommanderSkill::Init(int _nCommanderCode, int _nIndex, const nlohmann::json* _jd) {
  m_nCommanderCode = _nCommanderCode;
  const std::vector<std::string> cost =
      ChartCell::Split(ChartCell::Text(_jd, 0, engine::Format("Skill_{0}_Cost", _nIndex)), '/');
  // A missing or unreadable part costs nothing.
  if (cost.size() > 0) ChartCell::ParseInt(cost[0], m_nCost_RJ);
  if (cost.size() > 1) ChartCell::ParseInt(cost[1], m_nCost_JP);
}

bool CommanderSkill::Use(bool& _isUpdate_Continue) {
  _isUpdate_Continue = false;
  return true;
}

// The full test uses the sum before clamping. With a maximum of 2 and 1 left, adding 1 stores 2
// and returns true, which ends the button's reload.
bool CommanderSkill::Add_RemainSkillCount(int _nNum) {
  const int reached = m_nRemain_SkillCount + _nNum;
  m_nRemain_SkillCount = std::min(reached, m_nSkillCount);
  return reached >= m_nSkillCount;
}

bool CommanderSkill::Has_Unique(int level) const {
  GameManager* hub = Hub();
  return hub && hub->m_commanderController &&
         hub->m_commanderController->Check_Commander_Unique_Characteristic(m_nCommanderCode, level);
}

// The column is fixed to skill 1; a missing or unreadable cell gives 0.
float CommanderSkill::Read_ReloadTime(const nlohmann::json* _jd) {
  float seconds = 0;
  ChartCell::ParseFloat(ChartCell::Text(_jd, 0, "Skill_1_ReloadTime"), seconds);
  return seconds;
}

bool CommanderSkill::Spend_Use() {
  if (m_nRemain_SkillCount <= 0) return false;
  --m_nRemain_SkillCount;
  return true;
}

GameManager* CommanderSkill::Hub() { return GameManager::Instance(); }

std::unique_ptr<CommanderSkill> CommanderSkill::Create(const std::string& className) {
  using Maker = std::function<std::unique_ptr<CommanderSkill>()>;
  // Built once, on the first call. A new skill class needs an entry here, spelled as the button
  // formats it.
  static const std::map<std::string, Maker> makers = {
      {"CommanderSkill_0_0", [] { return std::make_unique<CommanderSkill_0_0>(); }},
      {"CommanderSkill_0_1", [] { return std::make_unique<CommanderSkill_0_1>(); }},
      {"CommanderSkill_1_0", [] { return std::make_unique<CommanderSkill_1_0>(); }},
      {"CommanderSkill_1_1", [] { return std::make_unique<CommanderSkill_1_1>(); }},
      {"CommanderSkill_2_0", [] { return std::make_unique<CommanderSkill_2_0>(); }},
      {"CommanderSkill_2_1", [] { return std::make_unique<CommanderSkill_2_1>(); }},
  };
  auto found = makers.find(className);
  return found == makers.end() ? nullptr : found->second();
}
