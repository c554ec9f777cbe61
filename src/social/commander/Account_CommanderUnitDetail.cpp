/*
 * Works out an ant's card numbers and shows the card as a window over the one that opened it. Init
 * fills the inherited card view from Get_Stats and takes over the back key; closing hides the card
 * and hands the back key to the action the opener passed in. The change button closes the card
 * first and then asks the commander detail for the picker.
 */
#include "social/commander/Account_CommanderUnitDetail.h"

#include <cmath>

#include "core/data/ItemCodeManager.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "lobby/RuneController.h"
#include "lobby/card/LobbyCardStatsPanel.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderDetail.h"
#include "units/AI_Base.h"

namespace {

/// The base value and what the bonus tables add to it, floored.
int WithBonus(int antCode, const char* stat, float base) {
  // An ant without a bonus entry counts as a bonus of 0. The sum is floored, not the parts: base
  // 100.5 with bonus 12.7 makes 113.
  return static_cast<int>(std::floor(base + LobbyCardStatsPanel::Get_Bonus(antCode, stat, base).value_or(0.0f)));
}

}  // namespace

Account_CommanderUnitDetail::stStats Account_CommanderUnitDetail::Get_Stats(int nAntCode) {
  const SceneMoveDataManager& tables = SceneMoveDataManager::Instance();
  const AI_Base::eClassType cls = ItemCodeManager::Get_Ant_Class(nAntCode);
  // The percentages of all three sources are added before they are applied once, so 10, 5 and 5
  // take 20 percent off the cost and do not compound.
  const float discount =
      tables.Get_Ant_LevelEffect(nAntCode, cls, LobbyCardController::eLevelEffect::E_SUMMON_COST_DISCOUNT_PERCENT,
                                 false) +
      tables.Get_EquipmentAbility(nAntCode, EquipmentController::eMainOption::E_SUMMON_COST_DISCOUNT,
                                  EquipmentController::eSubOption::E_SUMMON_COST_DISCOUNT, false, false) +
      tables.Get_RuneAbility(RuneController::eMainOption::E_NONE, RuneController::eSubOption::E_SUMMON_COST_DISCOUNT,
                             false, false);
  stStats stats;
  const int cost = ItemCodeManager::Get_Ant_Cost(nAntCode);
  // The saving is floored, not the final cost, so a fraction never lowers the price: cost 7 at 20
  // percent saves 1.4, which becomes 1, and the card shows 6.
  stats.nCost = cost - static_cast<int>(std::floor(discount * 0.01f * static_cast<float>(cost)));
  stats.nHp = WithBonus(nAntCode, "HP", ItemCodeManager::Get_Ant_Stats(nAntCode, "Hp"));
  stats.nAtk = WithBonus(nAntCode, "P_ATK", ItemCodeManager::Get_Ant_Stats(nAntCode, "Atk"));
  // Both defences come from the one "Def" stat, split at the comma: element 0 is the physical
  // value, element 1 the magical one.
  stats.nPhyDef = WithBonus(nAntCode, "P_DEF", ItemCodeManager::Get_Ant_Stats(nAntCode, "Def", ',', 0));
  stats.nMagDef = WithBonus(nAntCode, "M_DEF", ItemCodeManager::Get_Ant_Stats(nAntCode, "Def", ',', 1));
  return stats;
}

void Account_CommanderUnitDetail::Awake() {
  shop_ui::Bind(m_changeButton, [this] { OnClick_Change(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
}

void Account_CommanderUnitDetail::Init(int nAntCode, bool isChange, UtilManager::void_void escapeMethod) {
  m_nAntCode = nAntCode;
  m_escapeMethod = std::move(escapeMethod);
  shop_ui::Show(m_changeButton, isChange);
  gameObject()->SetActive(true);
  Show_Face(nAntCode, Get_Stats(nAntCode));
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &Account_CommanderUnitDetail::OnClick_Close));
}

void Account_CommanderUnitDetail::OnClick_Close() {
  gameObject()->SetActive(false);
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
}

void Account_CommanderUnitDetail::OnClick_Change() {
  // Closing writes the opener's back action, so it has to come before the picker opens; afterwards
  // it would replace the back action that the picker sets for itself.
  OnClick_Close();
  AccountController* account = AccountController::Instance();
  if (account && account->m_account_Commander && account->m_account_Commander->m_commanderDetail)
    account->m_account_Commander->m_commanderDetail->Open_Equip_SelectCard();
}

bool Account_CommanderUnitDetail::Get_IsOpen() const { return gameObject()->activeSelf(); }

bool Account_CommanderUnitDetail::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_changeButton") return ReadRef(value, m_changeButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  return UnitCardView::SetProperty(name, value);
}
