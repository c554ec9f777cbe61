#include "battle_systems/CommanderUnitDetail.h"

#include <cmath>
#include <string>

#include "battle_systems/CommanderDetailPanel.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/services/UtilManager.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "units/AI_Base.h"
#include "units/StatsManager.h"

namespace {

std::string Grouped(float value) { return UtilManager::CalcMoneyToString(static_cast<int>(std::floor(value))); }

void Set(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void CommanderUnitDetail::Init(int _nAntCode, int _nCommanderCode) {
  if (StatsManager* stats = StatsManager::Instance())
    stats->Init_Commander_Characteristic(
        _nCommanderCode, ChartManager::Instance().GetChart("Commander_" + std::to_string(_nCommanderCode)));
  const std::string grade = std::to_string(ItemCodeManager::Get_AntGrade(_nAntCode));
  if (m_cardBgImage) m_cardBgImage->sprite = "Card_BG_" + grade;
  if (m_attackTypeImage)
    m_attackTypeImage->sprite =
        ItemCodeManager::Get_Ant_AttackType(_nAntCode) == AI_Base::eAttackType::E_AP ? "Icon_AtkPoint_1" : "Icon_AtkPoint_0";
  if (m_classImage)
    m_classImage->sprite = "Icon_Class_" + std::to_string(static_cast<int>(ItemCodeManager::Get_Ant_Class(_nAntCode)));
  Set_Texts(_nAntCode);
  gameObject()->SetActive(true);
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close(); });
}

void CommanderUnitDetail::Set_Texts(int antCode) {
  Set(m_nameText, ItemCodeManager::Get_AntName(antCode));
  Set(m_populationText, std::to_string(ItemCodeManager::Get_Ant_Population(antCode)));
  Set(m_classText, ItemCodeManager::Get_Ant_ClassToString(antCode));
  Set(m_skillText, ItemCodeManager::Get_Ant_SkillExp(antCode, 0));
  const StatsManager* stats = StatsManager::Instance();
  if (!stats) return;
  const AI_Base::eClassType cls = ItemCodeManager::Get_Ant_Class(antCode);
  const int base = ItemCodeManager::Get_Ant_Cost(antCode);
  const float discount = stats->Get_Ant_CostDiscount(cls, antCode);
  const int cost = base - static_cast<int>(std::floor(discount * 0.01f * static_cast<float>(base)));
  Set(m_costText, UtilManager::CalcMoneyToString(cost));
  Set(m_hpText, Grouped(stats->Get_Ant_Hp(cls, antCode)));
  Set(m_atkText, Grouped(stats->Get_Ant_AttackPoint(cls, antCode)));
  Set(m_phyDefText, Grouped(stats->Get_Ant_Def(AI_Base::eDefenseType::E_PHYSICAL, cls, antCode)));
  Set(m_magDefText, Grouped(stats->Get_Ant_Def(AI_Base::eDefenseType::E_MAGICAL, cls, antCode)));
}

void CommanderUnitDetail::OnClick_Close() {
  if (StatsManager* stats = StatsManager::Instance()) stats->Release_Commander_Characteristic();
  gameObject()->SetActive(false);
  if (CommanderDetailPanel* panel = m_detailPanel) UtilManager::Instance().Set_CurrEscape([panel] { panel->OnClick_Close(); });
}
