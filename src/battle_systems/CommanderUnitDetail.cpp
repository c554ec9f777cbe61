/*
 * Shows one ant's stats with a commander's bonuses applied for as long as the card is open. Init
 * loads the bonuses into the shared StatsManager before Get_Stats reads from it, and OnClick_Close
 * releases them, so each opening has to end in that close. The escape action follows the same
 * pair: it closes this card while open, then goes back to closing the panel.
 */
#include "battle_systems/CommanderUnitDetail.h"

#include <cmath>
#include <string>

#include "battle_systems/CommanderDetailPanel.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/services/UtilManager.h"
#include "engine/Object.h"
#include "units/AI_Base.h"
#include "units/StatsManager.h"

namespace {

int Floored(float value) { return static_cast<int>(std::floor(value)); }

}  // namespace

void CommanderUnitDetail::Init(int _nAntCode, int _nCommanderCode) {
  if (StatsManager* stats = StatsManager::Instance())
    stats->Init_Commander_Characteristic(
        _nCommanderCode, ChartManager::Instance().GetChart("Commander_" + std::to_string(_nCommanderCode)));
  Show_Face(_nAntCode, Get_Stats(_nAntCode));
  gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close(); });
}

CommanderUnitDetail::stStats CommanderUnitDetail::Get_Stats(int antCode) {
  stStats shown;
  const StatsManager* stats = StatsManager::Instance();
  if (!stats) return shown;
  const AI_Base::eClassType cls = ItemCodeManager::Get_Ant_Class(antCode);
  const int base = ItemCodeManager::Get_Ant_Cost(antCode);
  const float discount = stats->Get_Ant_CostDiscount(cls, antCode);
  // The saving is rounded down, not the price: cost 15 with a 10 percent discount saves 1.5,
  // floored to 1, and shows 14.
  shown.nCost = base - Floored(discount * 0.01f * static_cast<float>(base));
  shown.nHp = Floored(stats->Get_Ant_Hp(cls, antCode));
  shown.nAtk = Floored(stats->Get_Ant_AttackPoint(cls, antCode));
  shown.nPhyDef = Floored(stats->Get_Ant_Def(AI_Base::eDefenseType::E_PHYSICAL, cls, antCode));
  shown.nMagDef = Floored(stats->Get_Ant_Def(AI_Base::eDefenseType::E_MAGICAL, cls, antCode));
  return shown;
}

void CommanderUnitDetail::OnClick_Close() {
  if (StatsManager* stats = StatsManager::Instance()) stats->Release_Commander_Characteristic();
  gameObject()->SetActive(false);
  if (CommanderDetailPanel* panel = m_detailPanel) UtilManager::Instance().Set_CurrEscape([panel] { panel->OnClick_Close(); });
}
