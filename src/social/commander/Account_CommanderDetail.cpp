/*
 * Shows everything about one commander: header, start cards, characteristics and level rewards,
 * each filled from the commander's chart and, if owned, the player's record. Open stores the code
 * and chart that the other methods rely on, then fills the sections. Slots and rows are created at
 * first need and reused for every commander opened later. A characteristic choice only sets a flag
 * while the panel is open, and OnClick_Close turns it into a single save.
 */
#include "social/commander/Account_CommanderDetail.h"

#include "battle_systems/CommanderExplanation.h"
#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/ContentSizeController.h"
#include "core/ui/LevelExpBlock.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"
#include "social/account/AccountLinks.h"
#include "social/account/LevelUpRewardObject.h"
#include "social/commander/Account_Commander.h"
#include "social/commander/Account_CommanderCharacteristic.h"
#include "social/commander/Account_CommanderObject.h"
#include "social/commander/Account_CommanderStartCard.h"
#include "social/commander/Account_CommanderUnitDetail.h"
#include "social/commander/Account_Commander_EquipStartCard.h"

void Account_CommanderDetail::Awake() {
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  shop_ui::Bind(m_purchaseBoostButton, [this] { OnClick_Purchase_Boost(); });
  // The index is captured by value, so each skill button keeps its own number after the loop ends.
  for (int i = 0; i < 2; ++i)
    if (engine::Image* skill = i == 0 ? m_skill_0_Img : m_skill_1_Img)
      shop_ui::Bind(skill->gameObject()->GetComponent<engine::Button>(), [this, i] { OnClick_Commander_Skill(i); });
}

// Null when the player does not own the commander. The record is looked up at each use instead of
// being kept, so callers see the current one.
Commander* Account_CommanderDetail::Record() const { return Player::Instance().Get_CommanderOfCode(m_nCommanderCode); }

void Account_CommanderDetail::Open(int nCommanderCode) {
  // The code and the chart come first because every section below reads them.
  m_nCommanderCode = nCommanderCode;
  m_jd_Commander = ChartManager::Instance().GetChart(engine::Format("Commander_{0}", nCommanderCode));
  Init_Header();
  Init_StartCard();
  Init_Characteristics();
  Init_LevelUpReward();
  // Each visit starts with nothing to save; Select_Characteristic sets the flag.
  m_isChange_Characteristic = false;
  gameObject()->SetActive(true);
  // Escape now closes this panel; OnClick_Close hands it back.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &Account_CommanderDetail::OnClick_Close));
}

void Account_CommanderDetail::Init_Header() {
  const Commander* record = Record();
  // An unowned commander is shown with its grey picture.
  if (m_commanderImage)
    m_commanderImage->sprite = engine::Format(record ? "Commander_{0}" : "Commander_{0}_GrayScale", m_nCommanderCode);
  // Row 0 of the chart holds what belongs to the commander as a whole, such as name and deck; the
  // levels start at row 1.
  if (m_nameText) m_nameText->text = ChartCell::Text(m_jd_Commander, 0, "Name_" + LanguageManager::Get_Nation_Name());
  LevelExpBlock block;
  if (record) {
    const int level = record->Get_Level();
    block = LevelExpBlock::Make(level, ItemCodeManager::Get_Commander_MaxLevel(), record->Get_Exp(),
                                ItemCodeManager::Get_Commander_Prev_Level_Exp(level),
                                ItemCodeManager::Get_Commander_NeedExp(level), false);
  } else {
    // Without a record there is no level to look up, so a fixed block with level 0 and an empty
    // bar is shown.
    block = {"Lv.0", "0%", "0 / 0", 0};
  }
  block.Show(m_levelText, m_expPercentText, m_expProgressText, m_expProgressImage);
  if (m_skill_0_Img) m_skill_0_Img->sprite = engine::Format("CommanderSkill_{0}_0", m_nCommanderCode);
  if (m_skill_1_Img) m_skill_1_Img->sprite = engine::Format("CommanderSkill_{0}_1", m_nCommanderCode);
}

void Account_CommanderDetail::Init_Characteristics() {
  const int rows = ChartCell::RowCount(m_jd_Commander);
  // Rows are reused, so those of the previous commander are hidden first; otherwise a commander
  // with fewer levels would show the leftover ones.
  for (Account_CommanderCharacteristic* row : m_listCharacteristics) row->gameObject()->SetActive(false);
  // Row 0 is not a level, so a chart with fewer than two rows has none to show. With 11 rows the
  // levels run from 1 to 10.
  if (rows < 2) return;
  std::shared_ptr<const engine::ObjectTemplate> tpl;
  for (int level = 1; level < rows; ++level) {
    // Level n sits at index n - 1, so a list shorter than the level lacks exactly this row. The
    // template is loaded only when a row is really missing, and at most once per call if it is
    // found.
    if (static_cast<int>(m_listCharacteristics.size()) < level) {
      if (!tpl) tpl = AssetBundleManager::Instance().LoadGameObject(m_sCharacteristicTemplate);
      engine::Object* made =
          tpl ? tpl->Instantiate(m_characteristicContent ? m_characteristicContent : gameObject()) : nullptr;
      auto* row = made ? made->GetComponent<Account_CommanderCharacteristic>() : nullptr;
      if (!row) {
        engine::Log::Error("the characteristic row template {0} is not in the asset package",
                           m_sCharacteristicTemplate);
        // Stops at the first row that cannot be made; the levels before it stay visible and
        // usable.
        return;
      }
      m_listCharacteristics.push_back(row);
      if (m_VCSC) m_VCSC->Resize(static_cast<int>(m_listCharacteristics.size()));
    }
    m_listCharacteristics[level - 1]->gameObject()->SetActive(true);
    m_listCharacteristics[level - 1]->Init(m_nCommanderCode, level);
  }
}

void Account_CommanderDetail::Refresh_Commander_Characteristic(int nLevel) {
  // Level 1 is index 0. A level without a row is ignored, which also covers a call before the
  // first Open.
  if (nLevel >= 1 && nLevel <= static_cast<int>(m_listCharacteristics.size()))
    m_listCharacteristics[nLevel - 1]->Init(m_nCommanderCode, nLevel);
}

// Called by an option button once its choice is in the record. The row is set up again from that
// record, which moves the lit icon and drops the mark, and then the commander's tile checks its
// own mark.
void Account_CommanderDetail::Select_Characteristic(int nLevel) {
  Refresh_Commander_Characteristic(nLevel);
  // Only noted here, so trying several options in one visit costs a single save at closing.
  m_isChange_Characteristic = true;
  AccountController* account = AccountController::Instance();
  if (account && account->m_account_Commander)
    if (Account_CommanderObject* tile = account->m_account_Commander->Get_Commander_Object(m_nCommanderCode))
      tile->Check_Alarm();
  SoundManager::Instance().Play_EffectSound("Rune_Equip", true);
}

void Account_CommanderDetail::Init_LevelUpReward() {
  // The reward rows do not depend on the commander, so they are made once and merely filled again
  // on later visits.
  if (m_listLevelUpReward.empty() && m_listLevelUpReward_Boost.empty()) {
    m_listLevelUpReward =
        LevelUpRewardObject::Make_List(m_sLevelUpRewardTemplate, m_nLevelUpRewardNum, m_levelUpRewardContent, false);
    m_listLevelUpReward_Boost = LevelUpRewardObject::Make_List(m_sLevelUpRewardTemplate, m_nLevelUpRewardNum,
                                                               m_levelUpRewardBoostContent, true);
  }
  Init_RewardList(m_listLevelUpReward, false);
  Init_RewardList(m_listLevelUpReward_Boost, true);
  shop_ui::Show(m_rewardLockPanel, !Record());
  // The boost lock follows the purchase and not the ownership of this commander, so the two lock
  // panels can differ.
  shop_ui::Show(m_boostLockPanel, !Player::Instance().Get_Commander_IsEnableLevelUpReaward_Boost());
}

// The rows lock themselves while the commander is not owned or, for boost rows, the package is not bought.
void Account_CommanderDetail::Init_RewardList(const std::vector<LevelUpRewardObject*>& rows, bool isBoost) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart("Commander_Level");
  const Commander* record = Record();
  // The record holds how many rewards were claimed, not which ones, so claims count from the first
  // row up: with 2 claimed, rows 0 and 1 show as claimed. Without a record the count is 0.
  const int claimed = !record ? 0 : isBoost ? record->Get_LevelUpReward_Boost() : record->Get_LevelUpReward();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row i stands for the (i + 1)th reward level: with a step of 5, rows 0, 1 and 2 are levels 5,
    // 10 and 15. That level is also the chart row the reward is read from.
    const int level = LevelUpRewardObject::m_nLevelUpReward_PerLevel * static_cast<int>(i + 1);
    rows[i]->Init(LevelUpRewardObject::eRewardType::E_COMMANDER, level,
                  ChartCell::Int(chart, level, isBoost ? "Reward_Boost" : "Reward"),
                  record && static_cast<int>(i) < claimed, std::to_string(m_nCommanderCode));
  }
}

void Account_CommanderDetail::Init_StartCard() {
  // The slots are made once and kept. If the template is missing the list stays empty, and the
  // next Open tries again.
  if (m_listStartCard.empty()) {
    auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sStartCardTemplate);
    const int slots =
        ItemCodeManager::Get_Commander_BaseStartCardNum() + ItemCodeManager::Get_Commander_AddStartCardNum();
    for (int i = 0; tpl && i < slots; ++i) {
      engine::Object* made = tpl->Instantiate(m_startCardContent ? m_startCardContent : gameObject());
      if (auto* slot = made ? made->GetComponent<Account_CommanderStartCard>() : nullptr) {
        slot->m_detail = this;
        m_listStartCard.push_back(slot);
      }
    }
    if (!tpl) engine::Log::Error("the start-card slot template {0} is not in the asset package", m_sStartCardTemplate);
  }
  // Each slot gets the whole default deck along with its own index, so it is set up anew for every
  // commander.
  const std::string deck = ChartCell::Text(m_jd_Commander, 0, "Card");
  for (size_t i = 0; i < m_listStartCard.size(); ++i)
    m_listStartCard[i]->Init(static_cast<int>(i), m_nCommanderCode, deck);
}

void Account_CommanderDetail::Open_StartCard_MoreInformation(Account_CommanderStartCard* slot, bool isChange) {
  // Remembered before anything opens, because Open_Equip_SelectCard works on the remembered slot.
  // A null slot clears the selection and opens nothing.
  m_selectStartCard = slot;
  if (!slot) return;
  // A negative code marks a slot without a card; there is nothing to describe, so the card
  // selection opens directly.
  if (slot->Get_AntCode() < 0) {
    Open_Equip_SelectCard();
    return;
  }
  if (m_unitDetail)
    m_unitDetail->Init(slot->Get_AntCode(), isChange,
                       UtilManager::void_void(this, &Account_CommanderDetail::OnClick_Close));
}

void Account_CommanderDetail::Open_Equip_SelectCard() {
  // Does nothing until a slot has been selected through Open_StartCard_MoreInformation.
  if (!m_equipStartCard || !m_selectStartCard) return;
  m_equipStartCard->Open(m_nCommanderCode, m_selectStartCard, ChartCell::Text(m_jd_Commander, 0, "Card"),
                         UtilManager::void_void(this, &Account_CommanderDetail::OnClick_Close));
}

// Shows a unit by its code alone: the selected slot stays as it is, changing is off, and the
// caller supplies the escape method that the slot version fixes to OnClick_Close.
void Account_CommanderDetail::Open_StartCard_MoreInformation_2(int nAntCode, UtilManager::void_void escapeMethod) {
  if (m_unitDetail) m_unitDetail->Init(nAntCode, false, std::move(escapeMethod));
}

void Account_CommanderDetail::OnClick_Purchase_Boost() { account_links::Open_GrowthPackage(kBoostPackageUUID); }

void Account_CommanderDetail::OnClick_Commander_Skill(int nIndex) {
  // An index other than 0 or 1 gives no image, and the call ends without opening a panel.
  engine::Image* skill = nIndex == 0 ? m_skill_0_Img : nIndex == 1 ? m_skill_1_Img : nullptr;
  if (skill) Open_Skill_Explanation(skill->gameObject()->position(), nIndex);
}

void Account_CommanderDetail::Open_Skill_Explanation(engine::Vec3 position, int nIndex) {
  // The texts are filled before the panel is shown beside the icon. They come from the chart, so
  // skills of an unowned commander can be read too.
  commander_explanation::Fill_Skill(m_jd_Commander, nIndex, m_skillNameText, m_skillExpText, m_arrSkillCostText);
  commander_explanation::Show_Beside(m_skillExpPanel, position);
}

void Account_CommanderDetail::Close_Skill_Explanation() { shop_ui::Show(m_skillExpPanel, false); }

void Account_CommanderDetail::Open_Characteristic_Explanation(engine::Vec3 position, int nLevel, int nIndex) {
  if (m_characteristicExpText)
    m_characteristicExpText->text = commander_explanation::Characteristic_Text(m_jd_Commander, nLevel, nIndex);
  commander_explanation::Show_Beside(m_characteristicExpPanel, position);
}

void Account_CommanderDetail::Close_Characteristic_Explanation() { shop_ui::Show(m_characteristicExpPanel, false); }

void Account_CommanderDetail::Update() {
  commander_explanation::Close_OnPress({m_skillExpPanel, m_characteristicExpPanel});
}

void Account_CommanderDetail::OnClick_Close() {
  // The explanations are hidden on their own, or they would reappear with the panel at the next
  // Open.
  Close_Skill_Explanation();
  Close_Characteristic_Explanation();
  gameObject()->SetActive(false);
  // Escape goes back to closing the account window that lies behind; without that window it falls
  // back to the final escape.
  if (AccountController* account = AccountController::Instance())
    UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(account, &AccountController::OnClick_Close));
  else
    UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
  // Saves only after a choice was made. Clearing the flag afterwards keeps a second close from
  // saving again.
  if (m_isChange_Characteristic) ServerLink::Get().Start_DataSave("Commander");
  m_isChange_Characteristic = false;
}

bool Account_CommanderDetail::Get_IsOpen() const { return gameObject()->activeSelf(); }

bool Account_CommanderDetail::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::Read;
  using engine::prop::ReadRef;
  if (name == "m_commanderImage") return ReadRef(value, m_commanderImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_expPercentText") return ReadRef(value, m_expPercentText);
  if (name == "m_expProgressText") return ReadRef(value, m_expProgressText);
  if (name == "m_expProgressImage") return ReadRef(value, m_expProgressImage);
  if (name == "m_skill_0_Img") return ReadRef(value, m_skill_0_Img);
  if (name == "m_skill_1_Img") return ReadRef(value, m_skill_1_Img);
  if (name == "m_skillExpPanel") return ReadRef(value, m_skillExpPanel);
  if (name == "m_skillNameText") return ReadRef(value, m_skillNameText);
  if (name == "m_skillExpText") return ReadRef(value, m_skillExpText);
  if (name == "m_arrSkillCostText") {
    std::vector<engine::Text*> costs;
    if (!engine::prop::ReadRefs(value, costs)) return false;
    // The cost array has a fixed size: surplus references are ignored, and with too few the
    // remaining entries keep their value.
    for (size_t i = 0; i < m_arrSkillCostText.size() && i < costs.size(); ++i) m_arrSkillCostText[i] = costs[i];
    return true;
  }
  if (name == "m_sCharacteristicTemplate") return Read(value, m_sCharacteristicTemplate);
  if (name == "m_characteristicContent") return ReadRef(value, m_characteristicContent);
  if (name == "m_VCSC") return ReadRef(value, m_VCSC);
  if (name == "m_characteristicExpPanel") return ReadRef(value, m_characteristicExpPanel);
  if (name == "m_characteristicExpText") return ReadRef(value, m_characteristicExpText);
  if (name == "m_sLevelUpRewardTemplate") return Read(value, m_sLevelUpRewardTemplate);
  if (name == "m_nLevelUpRewardNum") return Read(value, m_nLevelUpRewardNum);
  if (name == "m_levelUpRewardContent") return ReadRef(value, m_levelUpRewardContent);
  if (name == "m_levelUpRewardBoostContent") return ReadRef(value, m_levelUpRewardBoostContent);
  if (name == "m_rewardLockPanel") return ReadRef(value, m_rewardLockPanel);
  if (name == "m_boostLockPanel") return ReadRef(value, m_boostLockPanel);
  if (name == "m_purchaseBoostButton") return ReadRef(value, m_purchaseBoostButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_sStartCardTemplate") return Read(value, m_sStartCardTemplate);
  if (name == "m_startCardContent") return ReadRef(value, m_startCardContent);
  if (name == "m_equipStartCard") return ReadRef(value, m_equipStartCard);
  if (name == "m_unitDetail") return ReadRef(value, m_unitDetail);
  return Behaviour::SetProperty(name, value);
}
