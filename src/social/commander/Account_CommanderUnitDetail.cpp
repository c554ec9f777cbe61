#include "social/commander/Account_CommanderUnitDetail.h"

#include <cmath>

#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/EquipmentController.h"
#include "lobby/LobbyCardController.h"
#include "lobby/RuneController.h"
#include "lobby/card/CardFigure.h"
#include "lobby/card/LobbyCardStatsPanel.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderDetail.h"
#include "units/AI_Base.h"

namespace {

void Set(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

/// The base value and what the bonus tables add to it, floored.
int WithBonus(int antCode, const char* stat, float base) {
  return static_cast<int>(std::floor(base + LobbyCardStatsPanel::Get_Bonus(antCode, stat, base).value_or(0.0f)));
}

}  // namespace

Account_CommanderUnitDetail::stStats Account_CommanderUnitDetail::Get_Stats(int nAntCode) {
  const SceneMoveDataManager& tables = SceneMoveDataManager::Instance();
  const AI_Base::eClassType cls = ItemCodeManager::Get_Ant_Class(nAntCode);
  const float discount =
      tables.Get_Ant_LevelEffect(nAntCode, cls, LobbyCardController::eLevelEffect::E_SUMMON_COST_DISCOUNT_PERCENT,
                                 false) +
      tables.Get_EquipmentAbility(nAntCode, EquipmentController::eMainOption::E_SUMMON_COST_DISCOUNT,
                                  EquipmentController::eSubOption::E_SUMMON_COST_DISCOUNT, false, false) +
      tables.Get_RuneAbility(RuneController::eMainOption::E_NONE, RuneController::eSubOption::E_SUMMON_COST_DISCOUNT,
                             false, false);
  stStats stats;
  const int cost = ItemCodeManager::Get_Ant_Cost(nAntCode);
  stats.nCost = cost - static_cast<int>(std::floor(discount * 0.01f * static_cast<float>(cost)));
  stats.nHp = WithBonus(nAntCode, "HP", ItemCodeManager::Get_Ant_Stats(nAntCode, "Hp"));
  stats.nAtk = WithBonus(nAntCode, "P_ATK", ItemCodeManager::Get_Ant_Stats(nAntCode, "Atk"));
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
  Init_SkeletonUI(nAntCode);
  const int grade = ItemCodeManager::Get_AntGrade(nAntCode);
  SetSprite(m_cardBgImage, engine::Format("Card_BG_{0}", grade));
  SetSprite(m_nameBgImage, engine::Format("Card_Name_{0}", grade));
  SetSprite(m_populationBgImage, engine::Format("Card_Population_{0}", grade));
  SetSprite(m_unitBgImage, engine::Format("Card_Unit_BG_{0}", grade));
  SetSprite(m_expBgImage, engine::Format("Card_Exp_BG_{0}", grade));
  SetSprite(m_attackTypeImage, ItemCodeManager::Get_Ant_AttackType(nAntCode) == AI_Base::eAttackType::E_AP
                                   ? "Icon_AtkPoint_1"
                                   : "Icon_AtkPoint_0");
  SetSprite(m_classImage, engine::Format("Icon_Class_{0}", static_cast<int>(ItemCodeManager::Get_Ant_Class(nAntCode))));
  Set_Texts();
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &Account_CommanderUnitDetail::OnClick_Close));
}

void Account_CommanderUnitDetail::Set_Texts() {
  Set(m_nameText, ItemCodeManager::Get_AntName(m_nAntCode));
  Set(m_populationText, std::to_string(ItemCodeManager::Get_Ant_Population(m_nAntCode)));
  Set(m_classText, ItemCodeManager::Get_Ant_ClassToString(m_nAntCode));
  Set(m_skillText, ItemCodeManager::Get_Ant_SkillExp(m_nAntCode, 0));
  const stStats stats = Get_Stats(m_nAntCode);
  Set(m_costText, UtilManager::CalcMoneyToString(stats.nCost));
  Set(m_hpText, UtilManager::CalcMoneyToString(stats.nHp));
  Set(m_atkText, UtilManager::CalcMoneyToString(stats.nAtk));
  Set(m_phyDefText, UtilManager::CalcMoneyToString(stats.nPhyDef));
  Set(m_magDefText, UtilManager::CalcMoneyToString(stats.nMagDef));
}

void Account_CommanderUnitDetail::Init_SkeletonUI(int nAntCode) {
  const int weapon = Player::Instance().Get_Ant_EquipWeaponGrade(nAntCode);
  card_view::Show_Figure(m_figure, m_skeletonHolder, "UI_Ant", nAntCode, ItemCodeManager::Get_Ant_CalcStar(0), weapon);
}

void Account_CommanderUnitDetail::OnClick_Close() {
  gameObject()->SetActive(false);
  UtilManager::Instance().Set_CurrEscape(m_escapeMethod);
}

void Account_CommanderUnitDetail::OnClick_Change() {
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
  if (name == "m_cardBgImage") return ReadRef(value, m_cardBgImage);
  if (name == "m_nameBgImage") return ReadRef(value, m_nameBgImage);
  if (name == "m_populationBgImage") return ReadRef(value, m_populationBgImage);
  if (name == "m_unitBgImage") return ReadRef(value, m_unitBgImage);
  if (name == "m_expBgImage") return ReadRef(value, m_expBgImage);
  if (name == "m_attackTypeImage") return ReadRef(value, m_attackTypeImage);
  if (name == "m_classImage") return ReadRef(value, m_classImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_populationText") return ReadRef(value, m_populationText);
  if (name == "m_costText") return ReadRef(value, m_costText);
  if (name == "m_classText") return ReadRef(value, m_classText);
  if (name == "m_skillText") return ReadRef(value, m_skillText);
  if (name == "m_hpText") return ReadRef(value, m_hpText);
  if (name == "m_atkText") return ReadRef(value, m_atkText);
  if (name == "m_phyDefText") return ReadRef(value, m_phyDefText);
  if (name == "m_magDefText") return ReadRef(value, m_magDefText);
  if (name == "m_skeletonHolder") return ReadRef(value, m_skeletonHolder);
  return Behaviour::SetProperty(name, value);
}
