/*
 * Turns ant events into battle-long bonuses. Init builds the rows from the chart; Check_Synergy
 * then hands each event to the rows that the ant's chart entry names, and the rows do the
 * counting. A row that completes calls back into Activate_Synergy, which adds its values to
 * m_dicAbility, pushes them to the systems concerned and reorders the list. Others can read the
 * totals through Get_Synergy_Ability. Init has to run before events are counted, since it loads
 * both charts and fills the row map.
 */
#include "battle_systems/SynergyController.h"

#include <cmath>

#include "battle/GameManager.h"
#include "battle/InGameTutorialController.h"
#include "battle/MoneyController.h"
#include "battle_systems/CardController.h"
#include "battle_systems/InGameMissionController.h"
#include "battle_systems/InGameStoreController.h"
#include "battle_systems/SynergyObject.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "units/StatsManager.h"

namespace {

using eAbility = SynergyController::eAbilityType;

// The chart words of the bonus kinds, in the order of eAbilityType.
constexpr const char* kAbilityWords[] = {
    "HP",           "ATK",          "ALL_DEF_PERCENT", "ALL_DEF_CONST", "PHYSICS_DEF_PERCENT", "PHYSICS_DEF_CONST",
    "MAGICAL_DEF_PERCENT", "MAGICAL_DEF_CONST", "ATKSPD", "CRIDMG", "CRIPROB", "MOVESPD", "EVASION", "RECOVERY",
    "ATKRANGE_CONST", "SUMMON_COST", "PURCHASE_COST", "POPULATION", "INCOME"};

const engine::Color kShownTab{0.5f, 0.5f, 0.5f, 1};

GameManager* Hub() { return GameManager::Instance(); }

}  // namespace

// The position of a word in kAbilityWords is the enum value, so the two must be changed together:
// "ATKSPD" stands at index 8 and gives E_ATK_SPEED. An unknown word falls back to the HP bonus.
SynergyController::eAbilityType SynergyController::Get_StringToAbilityType(const std::string& text) {
  for (int kind = 0; kind < static_cast<int>(eAbility::E_TOTAL); ++kind)
    if (text == kAbilityWords[kind]) return static_cast<eAbility>(kind);
  return eAbility::E_HP_PERCENT;
}

SynergyController::eUIType SynergyController::Get_StringToUIType(const std::string& text) {
  return text == "Image" ? eUIType::E_IMAGE : eUIType::E_TEXT;
}

SynergyController::eActivateType SynergyController::Get_StringToActivateType(const std::string& text) {
  return text == "DEATH" ? eActivateType::E_DEATH : eActivateType::E_SPAWN;
}

void SynergyController::Init() {
  // Loaded before the rows are made, because a row that counts a whole grade reads this chart
  // through Get_AntInfo during its own Init.
  m_jd_AntInfo = ChartManager::Instance().GetChart("Ant_Info");
  m_jd_SynergyInfo = ChartManager::Instance().GetChart("Synergy_Info");
  m_dicSynergyObject.clear();
  m_listSynergyObject.clear();
  // Drops the bonus totals, so Get_Synergy_Ability gives 0 again until a synergy completes.
  m_dicAbility.reset();
  if (!m_rowMaker) engine::Log::Warning("the synergy panel has no row maker: synergies are not counted");
  for (int i = 0; m_rowMaker && i < ChartCell::RowCount(m_jd_SynergyInfo); ++i) {
    const int code = ChartCell::Int(m_jd_SynergyInfo, i, "Code");
    SynergyObject* row = m_rowMaker(m_listParent);
    if (!row) continue;
    row->Init(m_jd_SynergyInfo, code, i);
    m_dicSynergyObject[code] = row;
    m_listSynergyObject.push_back(row);
  }
  // Rows come out of their Init hidden, so the tab is chosen last to reveal its own rows and size
  // the list.
  OnClick_Tab(static_cast<int>(eTarget::E_ALL_CLASS));
}

SynergyObject* SynergyController::Get_SynergyObject(int code) const {
  auto it = m_dicSynergyObject.find(code);
  return it == m_dicSynergyObject.end() ? nullptr : it->second;
}

void SynergyController::Check_Synergy(int _nAntCode, eActivateType _eActivateType) {
  // An ant the chart lacks counts for nothing (the code lookup would give row 0, another ant).
  const int row = ChartCell::FirstRowWhere(m_jd_AntInfo, "Code", std::to_string(_nAntCode), -1);
  if (row < 0) return;
  for (int code : ChartCell::IntList(m_jd_AntInfo, row, "Synergy"))
    if (SynergyObject* synergy = Get_SynergyObject(code)) synergy->Check_Synergy(_nAntCode, _eActivateType);
}

float SynergyController::Get_Synergy_Ability(eTarget _eTarget, eAbilityType _eAbility, bool _isMultiple_0_01) const {
  if (!m_dicAbility) return 0;
  auto target = m_dicAbility->find(_eTarget);
  if (target == m_dicAbility->end()) return 0;
  auto kind = target->second.find(_eAbility);
  if (kind == target->second.end()) return 0;
  // Percent kinds are stored as percent points: a total of 15 is returned as 0.15 with the flag
  // and as 15 without it.
  return _isMultiple_0_01 ? kind->second * 0.01f : kind->second;
}

// Called by a row on completion. It does not check for repeats itself: a second call for the same
// code would add the bonuses again, and the row's completion flag is what prevents that.
void SynergyController::Activate_Synergy(int _nSynergyCode) {
  if (!m_dicAbility) m_dicAbility.emplace();
  const int row = ItemCodeManager::Get_Synergy_CodeToIndex(_nSynergyCode);
  const eTarget target = ItemCodeManager::Get_Synergy_StringToTarget(ChartCell::Text(m_jd_SynergyInfo, row, "Target"));
  const std::vector<std::string> kinds = ChartCell::List(m_jd_SynergyInfo, row, "Ability_Type");
  const std::vector<float> values = ChartCell::FloatList(m_jd_SynergyInfo, row, "Ability");
  // Kinds and values pair up by position, and the number of values decides how many bonuses are
  // applied.
  for (size_t k = 0; k < values.size(); ++k) {
    const eAbility kind = Get_StringToAbilityType(k < kinds.size() ? kinds[k] : "");
    (*m_dicAbility)[target][kind] += values[k];
    // Runs after the total is updated, because the store and card cost refreshes are not handed
    // the value. The stat and E_OTHER paths get just this increment, not the total.
    Apply_Ability(target, kind, values[k]);
  }
  if (GameManager* hub = Hub(); hub && hub->m_missionController) hub->m_missionController->Check_Mission(kMissionCode, 0);
  Player::Instance().Add_Achievement_Progress(kAchievementCode, 1);
  Sort();
}

// A class bonus reaches whatever reads it: the store's prices, the cards' costs, or the live ants' stats.
void SynergyController::Apply_Ability(eTarget target, eAbilityType kind, float value) {
  GameManager* hub = Hub();
  // The target is tested before the kind, so an E_OTHER synergy never reaches the price or stat
  // branches below.
  if (target == eTarget::E_OTHER) return Set_Other_Ability(kind, value);
  CardController* cards = hub ? hub->m_cardController : nullptr;
  if (kind == eAbility::E_PURCHASE_COST_DISCOUNT) {
    if (hub && hub->m_storeController) hub->m_storeController->DiscountRedJelly_AllProduct(0, -1);
  } else if (kind == eAbility::E_SUMMON_COST_DISCOUNT) {
    if (cards) {
      cards->Reset_HandCardCost_All();
      cards->Reset_DeckCardCost_All();
    }
  } else {
    if (hub && hub->m_statsManager) hub->m_statsManager->Activate_Synergy_Ability(target, kind, value);
    // The hand is refreshed after the stats manager has taken the bonus, so that the cards can
    // show the new stats.
    if (cards) cards->Reset_HandCardStats_All();
  }
}

void SynergyController::Set_Other_Ability(eAbilityType _eAbility, float _fAbility) {
  MoneyController* money = Hub() ? Hub()->m_moneyController : nullptr;
  if (!money) return;
  // Population and income take whole numbers, rounded down: 2.7 adds 2. Kinds other than these two
  // have no effect here.
  const int amount = static_cast<int>(std::floor(_fAbility));
  if (_eAbility == eAbility::E_INCREASE_POPULATION) money->Add_Max_Population(amount);
  else if (_eAbility == eAbility::E_INCREASE_INCOME) money->Add_PerSecIncome(amount);
}

// The first pass restores chart order from the top down. The second walks backwards, moving each
// completed row to the top, which keeps the completed ones in chart order: with rows 0 to 4 and 1
// and 3 completed, 3 goes up, then 1, giving 1, 3, 0, 2, 4.
void SynergyController::Sort() {
  for (SynergyObject* row : m_listSynergyObject) row->SetSibling_Origin();
  for (auto it = m_listSynergyObject.rbegin(); it != m_listSynergyObject.rend(); ++it)
    if ((*it)->Get_IsComplete()) (*it)->SetSibling_Activate();
}

void SynergyController::OnClick_Tab(int _nIndex) {
  for (size_t i = 0; i < m_arrTabImage.size(); ++i)
    if (m_arrTabImage[i]) m_arrTabImage[i]->color = static_cast<int>(i) == _nIndex ? kShownTab : engine::Color::White();
  m_eCurrTab = static_cast<eTarget>(_nIndex);
  int shown = 0;
  for (SynergyObject* row : m_listSynergyObject) {
    // A row belongs to exactly one tab, the one of its target, so the tab of all classes does not
    // gather the rows of the single classes.
    const bool on = row->Get_Target() == m_eCurrTab;
    row->Set_Active(on);
    shown += on ? 1 : 0;
  }
  if (m_VCSC) m_VCSC->Resize(shown);
}

void SynergyController::Set_CameraAndUnitInfo(bool on) {
  if (GameManager* hub = Hub()) hub->Set_CameraAndUnitInfo(on);
}

void SynergyController::OnClick_Open_SynergyPanel() {
  Set_CameraAndUnitInfo(false);
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  // Escape closes the panel while it is open; closing replaces this action again.
  UtilManager::Instance().Set_CurrEscape([this] { OnClick_Close_SynergyPanel(); });
  // The tutorial moves on only if it is waiting for this very step; opening the panel at another
  // time leaves it alone.
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(kOpenTutorialStep))
    tutorial->End_Tutorial();
}

void SynergyController::OnClick_Close_SynergyPanel() {
  Set_CameraAndUnitInfo(true);
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  if (auto* tutorial = InGameTutorialController::Instance(); tutorial && tutorial->Get_IsTutorial(kCloseTutorialStep))
    tutorial->End_Tutorial();
}
