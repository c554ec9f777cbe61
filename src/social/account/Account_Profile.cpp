/*
 * Fills the profile tab from the Player singleton and two charts, one section per Init_ method,
 * with Init running them all. Texts, images and parent objects arrive through SetProperty, and the
 * two buttons are bound in Awake. Every Init writes the current values again, but two results are
 * kept between calls: the card totals per grade, and the reward rows, which are built at the first
 * fill and only refreshed later.
 */
#include "social/account/Account_Profile.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/player/Player.h"
#include "core/services/UtilManager.h"
#include "core/ui/LevelExpBlock.h"
#include "engine/Format.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/account/AccountLinks.h"
#include "social/account/Account_ProfileIcon.h"
#include "social/account/LevelUpRewardObject.h"

namespace {

// A text the template leaves unset is skipped, so callers need no null check of their own.
void SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void SetNumber(engine::Text* text, int value) { SetText(text, UtilManager::CalcMoneyToString(value)); }

}  // namespace

void Account_Profile::Awake() {
  shop_ui::Bind(m_profileIconEditButton, [this] { OnClick_ProfileIcon_Edit(); });
  shop_ui::Bind(m_purchaseBoostButton, [this] { OnClick_Purchase_Boost(); });
}

void Account_Profile::Build_LevelUpReward() {
  // Both lists share one template and row count; they differ in the parent object and in the last
  // argument, which marks the boost list.
  m_listLevelUpReward =
      LevelUpRewardObject::Make_List(m_sLevelUpRewardTemplate, m_nLevelUpRewardNum, m_levelUpRewardContent, false);
  m_listLevelUpReward_Boost =
      LevelUpRewardObject::Make_List(m_sLevelUpRewardTemplate, m_nLevelUpRewardNum, m_levelUpRewardBoostContent, true);
}

void Account_Profile::Init() {
  Init_Profile();
  Init_Accumulate();
  Init_MoneyStatus();
  Init_Collection();
  Init_LevelUpReward();
}

void Account_Profile::Init_Profile() {
  const Player& player = Player::Instance();
  Refresh_ProfileIcon();
  if (m_nameText) m_nameText->setOutsideText(player.Get_Name());
  const int level = player.Get_AccountLevel();
  LevelExpBlock::Make(level, player.Get_AccountMaxLevel(), player.Get_AccountExp(),
                      ItemCodeManager::Get_Account_Prev_Level_Exp(level), player.Get_AccountNeedExp(level))
      .Show(m_levelText, m_expPercentText, m_expProgressText, m_expProgressImage);
}

void Account_Profile::Refresh_ProfileIcon() {
  // Icon 3 gives the sprite "ProfileIcon_3", the same pattern the picker's tiles use, so the two
  // must change together.
  if (m_profileImage) m_profileImage->sprite = engine::Format("ProfileIcon_{0}", Player::Instance().Get_ProfileIcon());
}

void Account_Profile::Init_Accumulate() {
  const Player& player = Player::Instance();
  SetText(m_playTimeText, UtilManager::CalcTimeToString(player.Get_PlayTime()));
  SetNumber(m_usageGoldText, player.Get_AccumulateGold());
  SetNumber(m_usageRBJText, player.Get_AccumulateRBJ());
  SetNumber(m_usageStaminaText, player.Get_AccumulateStamina());
}

void Account_Profile::Init_MoneyStatus() {
  const Player& player = Player::Instance();
  SetNumber(m_goldText, player.Get_Gold());
  SetNumber(m_rbjText, player.Get_RainbowJelly());
  SetNumber(m_staminaText, player.Get_Stamina());
  const auto& stones = player.Get_ReinforceStone_Array();
  // Stops at the shorter of the two arrays: with four texts and six stone kinds, the last two
  // kinds are not shown.
  for (size_t i = 0; i < m_arrReinforceStoneText.size() && i < stones.size(); ++i)
    SetNumber(m_arrReinforceStoneText[i], stones[i]);
}

void Account_Profile::Init_Collection() {
  const size_t grades = m_arrCollectCardNumText.size();
  // Equal sizes mean the totals were counted by an earlier call, so the chart is walked once. With
  // no texts both sizes are 0 and it is not read at all.
  if (m_nArrCollectCardMaxNum.size() != grades) {
    m_nArrCollectCardMaxNum.assign(grades, 0);
    const nlohmann::json* chart = ChartManager::Instance().GetChart("Ant_Info");
    for (int row = 0; row < ChartCell::RowCount(chart); ++row) {
      // The grade is used directly as an index. With five texts, grades 0 to 4 are counted; a
      // grade of 5 or below 0 would fall outside the vector and is passed over.
      const int grade = ChartCell::Int(chart, row, "Grade");
      if (grade >= 0 && static_cast<size_t>(grade) < grades) ++m_nArrCollectCardMaxNum[grade];
    }
  }
  // Counted afresh on each call, unlike the totals, because the cards a player holds can change
  // between two fills.
  std::vector<int> owned(grades, 0);
  for (const auto& [code, card] : Player::Instance().Get_Dic_AntInfo())
    if (card.Get_IsPossession() && card.Get_Grade() >= 0 && static_cast<size_t>(card.Get_Grade()) < grades)
      ++owned[card.Get_Grade()];
  for (size_t g = 0; g < grades; ++g)
    SetText(m_arrCollectCardNumText[g], engine::Format("{0} / {1}", owned[g], m_nArrCollectCardMaxNum[g]));
}

void Account_Profile::Init_LevelUpReward() {
  const Player& player = Player::Instance();
  // The rows are made at the first fill rather than when the tab wakes: the window may open on another tab.
  if (!m_isLevelUpRewardInit) {
    m_isLevelUpRewardInit = true;
    Build_LevelUpReward();
    Init_RewardList(m_listLevelUpReward, "Reward", player.Get_LevelUpReward());
    Init_RewardList(m_listLevelUpReward_Boost, "Reward_Boost", player.Get_LevelUpReward_Boost());
  } else {
    // The level, reward and claimed state passed by Init_RewardList are not handed over again
    // here; each row redraws through its own Refresh.
    for (LevelUpRewardObject* row : m_listLevelUpReward) row->Refresh();
    for (LevelUpRewardObject* row : m_listLevelUpReward_Boost) row->Refresh();
  }
  shop_ui::Show(m_boostLockPanel, !player.Get_Account_IsEnableLevelUpReaward_Boost());
}

// `claimed` is a count, not a level: 2 marks rows 0 and 1, so claims are taken to run from the
// lowest level up without gaps.
void Account_Profile::Init_RewardList(const std::vector<LevelUpRewardObject*>& rows, const char* column, int claimed) {
  const nlohmann::json* chart = ChartManager::Instance().GetChart("Account_Level");
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row i stands for the (i + 1)th multiple of the step: with a step of 5, rows 0, 1 and 2 are
    // levels 5, 10 and 15. The level then serves unchanged as the chart's row index.
    const int level = LevelUpRewardObject::m_nLevelUpReward_PerLevel * static_cast<int>(i + 1);
    rows[i]->Init(LevelUpRewardObject::eRewardType::E_ACCOUNT, level, ChartCell::Int(chart, level, column),
                  static_cast<int>(i) < claimed, "");
  }
}

void Account_Profile::OnClick_ProfileIcon_Edit() {
  if (m_profileIcon) m_profileIcon->Init();
}

void Account_Profile::OnClick_Purchase_Boost() { account_links::Open_GrowthPackage(kBoostPackageUUID); }

// The template name and row count have to be set before the first Init_LevelUpReward, as the rows
// are not rebuilt when they change later. A name not listed here goes on to the base class.
bool Account_Profile::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::Read;
  using engine::prop::ReadRef;
  using engine::prop::ReadRefs;
  if (name == "m_profileImage") return ReadRef(value, m_profileImage);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_expPercentText") return ReadRef(value, m_expPercentText);
  if (name == "m_expProgressText") return ReadRef(value, m_expProgressText);
  if (name == "m_expProgressImage") return ReadRef(value, m_expProgressImage);
  if (name == "m_playTimeText") return ReadRef(value, m_playTimeText);
  if (name == "m_usageGoldText") return ReadRef(value, m_usageGoldText);
  if (name == "m_usageRBJText") return ReadRef(value, m_usageRBJText);
  if (name == "m_usageStaminaText") return ReadRef(value, m_usageStaminaText);
  if (name == "m_goldText") return ReadRef(value, m_goldText);
  if (name == "m_rbjText") return ReadRef(value, m_rbjText);
  if (name == "m_staminaText") return ReadRef(value, m_staminaText);
  if (name == "m_arrReinforceStoneText") return ReadRefs(value, m_arrReinforceStoneText);
  if (name == "m_arrCollectCardNumText") return ReadRefs(value, m_arrCollectCardNumText);
  if (name == "m_sLevelUpRewardTemplate") return Read(value, m_sLevelUpRewardTemplate);
  if (name == "m_nLevelUpRewardNum") return Read(value, m_nLevelUpRewardNum);
  if (name == "m_levelUpRewardContent") return ReadRef(value, m_levelUpRewardContent);
  if (name == "m_levelUpRewardBoostContent") return ReadRef(value, m_levelUpRewardBoostContent);
  if (name == "m_boostLockPanel") return ReadRef(value, m_boostLockPanel);
  if (name == "m_purchaseBoostButton") return ReadRef(value, m_purchaseBoostButton);
  if (name == "m_profileIconEditButton") return ReadRef(value, m_profileIconEditButton);
  if (name == "m_profileIcon") return ReadRef(value, m_profileIcon);
  return Behaviour::SetProperty(name, value);
}
