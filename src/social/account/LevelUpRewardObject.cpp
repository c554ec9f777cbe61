/*
 * Builds rows of level-up rewards and pays a row out when it is tapped. Whether a row can be
 * claimed is worked out from the live level, claim count and package state in Player, while the
 * row's own claimed flag comes from Init and is set by a claim. The count is shared by the rows of
 * one list, so a claim ends by refreshing the siblings. OnClick_Get raises the count first, then
 * reports the reward, opens the popup, redraws and starts the save.
 */
#include "social/account/LevelUpRewardObject.h"

#include "core/data/ChartCell.h"
#include "core/player/Player.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/services/SoundManager.h"
#include "core/services/UtilManager.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/RewardPopup.h"
#include "shop/ShopUi.h"
#include "social/AccountController.h"

namespace {

// A claimed row keeps its check visible through a clear cover; an unclaimed one is dimmed while locked.
constexpr engine::Color kClaimedTint{1, 1, 1, 0};
// The f suffix keeps this a floating-point division, about 0.59; with integers it would be 0 and
// locked rows would not be dimmed.
constexpr engine::Color kLockedTint{0, 0, 0, 150 / 255.0f};

}  // namespace

// The rows come back without level or amount, so the caller has to call Init on each. An empty
// template name, a count of zero or less, or no content gives an empty list without a log entry.
std::vector<LevelUpRewardObject*> LevelUpRewardObject::Make_List(const std::string& sTemplate, int nNum,
                                                                 engine::Object* content, bool isBoost) {
  std::vector<LevelUpRewardObject*> rows;
  if (sTemplate.empty() || nNum <= 0 || !content) return rows;
  auto tpl = AssetBundleManager::Instance().LoadGameObject(sTemplate);
  if (!tpl) {
    engine::Log::Error("the level-up reward row template {0} is not in the asset package", sTemplate);
    return rows;
  }
  for (int i = 0; i < nNum; ++i) {
    engine::Object* made = tpl->Instantiate(content);
    auto* row = made ? made->GetComponent<LevelUpRewardObject>() : nullptr;
    // A copy without the row behaviour is skipped, so the result can hold fewer than nNum rows and
    // its positions should not be taken for levels unchecked.
    if (!row) continue;
    row->m_isBoost = isBoost;
    rows.push_back(row);
  }
  return rows;
}

void LevelUpRewardObject::Awake() {
  shop_ui::Bind(m_getButton, [this] { OnClick_Get(); });
}

void LevelUpRewardObject::Init(eRewardType eRewardType, int nNeedLevel, int nNum, bool isGet, const std::string& sEtc) {
  m_eRewardType = eRewardType;
  m_nNeedLevel = nNeedLevel;
  m_nNum = nNum;
  m_isGet = isGet;
  m_sEtc = sEtc;
  // Both tints are set here because a row may be initialised again with another state. Refresh
  // only ever moves a row to the claimed tint.
  if (m_lockPanel) m_lockPanel->color = m_isGet ? kClaimedTint : kLockedTint;
  Set_LockState();
  if (m_levelText) m_levelText->text = engine::Format("Lv.{0}", m_nNeedLevel);
  if (m_numText) m_numText->text = "x" + UtilManager::CalcMoneyToString(m_nNum);
  if (m_itemImage && m_eItemType == eItemType::E_RBJ) m_itemImage->sprite = "RBJ";
}

void LevelUpRewardObject::Lock() {
  if (m_getButton) m_getButton->interactable = false;
  // The cover is also active on a claimed row, where its zero alpha makes it invisible.
  if (m_lockPanel) m_lockPanel->gameObject()->SetActive(true);
}

void LevelUpRewardObject::UnLock() {
  if (m_getButton) m_getButton->interactable = true;
  if (m_lockPanel) m_lockPanel->gameObject()->SetActive(false);
}

void LevelUpRewardObject::Refresh() {
  // Tint before lock state: Set_LockState only switches the cover on or off and leaves its colour
  // alone.
  if (m_isGet && m_lockPanel) m_lockPanel->color = kClaimedTint;
  Set_LockState();
}

void LevelUpRewardObject::Set_LockState() {
  shop_ui::Show(m_checkImgObject, m_isGet);
  if (Get_IsClaimable())
    UnLock();
  else
    Lock();
}

bool LevelUpRewardObject::Get_IsClaimable() const {
  if (m_isGet || Get_CurrentLevel() < m_nNeedLevel || !Get_IsEntitled()) return false;
  // Turns the level into a zero-based row index and compares it with the claims made so far. For
  // level 15, 15 / 5 - 1 = 2, so the row opens when exactly two rewards, those of levels 5 and 10,
  // have been claimed. The integer division relies on levels being multiples of 5.
  return m_nNeedLevel / m_nLevelUpReward_PerLevel - 1 == Get_ClaimCount();
}

Commander* LevelUpRewardObject::Get_Commander() const {
  if (m_eRewardType != eRewardType::E_COMMANDER) return nullptr;
  int code = 0;
  // Text that does not parse as a number gives nullptr, so such a row is handled like one whose
  // commander is not owned.
  return ChartCell::ParseInt(m_sEtc, code) ? Player::Instance().Get_CommanderOfCode(code) : nullptr;
}

int LevelUpRewardObject::Get_CurrentLevel() const {
  if (m_eRewardType == eRewardType::E_ACCOUNT) return Player::Instance().Get_AccountLevel();
  const Commander* commander = Get_Commander();
  // Level 0 keeps a commander row with a positive needed level locked while the commander is not
  // owned.
  return commander ? commander->Get_Level() : 0;
}

int LevelUpRewardObject::Get_ClaimCount() const {
  const Player& player = Player::Instance();
  if (m_eRewardType == eRewardType::E_ACCOUNT)
    return m_isBoost ? player.Get_LevelUpReward_Boost() : player.Get_LevelUpReward();
  const Commander* commander = Get_Commander();
  // -1 cannot equal a row index, which starts at 0 for level 5.
  if (!commander) return -1;
  return m_isBoost ? commander->Get_LevelUpReward_Boost() : commander->Get_LevelUpReward();
}

bool LevelUpRewardObject::Get_IsEntitled() const {
  // Ordinary rows need no package; a boost row asks for the account's or the commanders' one, by
  // reward type.
  if (!m_isBoost) return true;
  const Player& player = Player::Instance();
  return m_eRewardType == eRewardType::E_ACCOUNT ? player.Get_Account_IsEnableLevelUpReaward_Boost()
                                                 : player.Get_Commander_IsEnableLevelUpReaward_Boost();
}

// Normal and boost claims are counted separately, so the flag has to select the same counter here
// as in Get_ClaimCount; otherwise a claim would advance the wrong list.
std::string LevelUpRewardObject::Add_Claim() {
  if (m_eRewardType == eRewardType::E_COMMANDER) {
    Commander* commander = Get_Commander();
    if (!commander) return "";
    if (m_isBoost)
      commander->Set_LevelUpReward_Boost(commander->Get_LevelUpReward_Boost() + 1);
    else
      commander->Set_LevelUpReward(commander->Get_LevelUpReward() + 1);
    return "Commander";
  }
  Player& player = Player::Instance();
  if (m_isBoost)
    player.Set_LevelUpReward_Boost(player.Get_LevelUpReward_Boost() + 1);
  else
    player.Set_LevelUpReward(player.Get_LevelUpReward() + 1);
  return "Base";
}

void LevelUpRewardObject::OnClick_Get() {
  // Checked again at the tap, since level and count are live and the button shows only the last
  // refresh.
  if (!Get_IsClaimable()) return;
  const std::string section = Add_Claim();
  if (section.empty()) return;
  const bool isCommander = m_eRewardType == eRewardType::E_COMMANDER;
  const char* label = isCommander ? (m_isBoost ? "Commander Levelup Reward Boost" : "Commander Levelup Reward")
                                  : (m_isBoost ? "Levelup Reward Boost" : "Levelup Reward");
  // The count already includes this claim, so the product is the row's own level: claiming the
  // level 15 row raises the count from 2 to 3, and 3 * 5 gives "Lv.15". Computed before Add_Claim
  // it would name the previous level.
  const std::string reference = engine::Format("Lv.{0}", Get_ClaimCount() * m_nLevelUpReward_PerLevel);
  ServerLink& server = ServerLink::Get();
  platform::AnalyticsEvent& events = server.Get_AnalyticsEvent();
  events.Bonus(server.Get_UserIndate(), reference, false, label);
  // Both numbers are converted before the addition, so the sum cannot overflow an int.
  const float balance = static_cast<float>(Player::Instance().Get_RainbowJelly()) + static_cast<float>(m_nNum);
  events.CurrencyGet(server.Get_UserIndate(), "RBJ", static_cast<float>(m_nNum), balance,
                     platform::ReferenceKind::Bonuses, label, reference);

  // Has to precede Refresh, which would otherwise leave the row dimmed and without its check.
  m_isGet = true;
  RewardPopup& popup = RewardPopup::Get();
  popup.Clear();
  if (m_eItemType == eItemType::E_RBJ) popup.Add_Item(RewardPopup::eItem::E_RAINBOW_JELLY, std::to_string(m_nNum));
  AccountController* account = AccountController::Instance();
  // Without an account window the popup gets an empty callback.
  popup.Open(account ? account->Get_CloseAfterReward(isCommander) : UtilManager::void_void(), true);

  Refresh();
  // The raised count can open the next row: after level 15 the count is 3, which matches level 20,
  // as 20 / 5 - 1 = 3.
  Refresh_List();
  SoundManager::Instance().Play_EffectSound("Rune_Equip", true);
  // Started once the count has been raised; the argument is "Money/Base" for an account claim and
  // "Money/Commander" for a commander claim.
  server.Start_DataSave("Money/" + section);
}

void LevelUpRewardObject::Refresh_List() {
  engine::Object* list = gameObject()->parent();
  if (!list) return;
  // Siblings are found as direct children of the same parent, so the rows of one list must stay
  // under one content object. Children without the row behaviour are passed over.
  for (const auto& child : list->children())
    if (auto* row = child->GetComponent<LevelUpRewardObject>(); row && row != this) row->Refresh();
}

bool LevelUpRewardObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_isBoost") return engine::prop::Read(value, m_isBoost);
  if (name == "m_getButton") return ReadRef(value, m_getButton);
  if (name == "m_itemImage") return ReadRef(value, m_itemImage);
  if (name == "m_levelText") return ReadRef(value, m_levelText);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_lockPanel") return ReadRef(value, m_lockPanel);
  if (name == "m_checkImgObject") return ReadRef(value, m_checkImgObject);
  return Behaviour::SetProperty(name, value);
}
