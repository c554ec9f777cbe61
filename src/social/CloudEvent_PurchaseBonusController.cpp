/*
 * Runs the one-time purchase bonus. Init reads the version, reward list and end date from the
 * chart; Arm then sets a flag in Player, and OnClick_Get checks that flag and the date before
 * Get_Reward grants, records and saves. Player holds two values: whether a bonus is armed, and the
 * version last claimed. The popup waits for the save's callback.
 */
#include "social/CloudEvent_PurchaseBonusController.h"

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "platform/Analytics.h"
#include "shop/RewardPopup.h"
#include "shop/ShopUi.h"
#include "social/AttendanceController.h"
#include "social/CloudEventController.h"
#include "social/CloudEventDate.h"
#include "social/CloudEvent_AttendanceController.h"
#include "social/CloudEvent_PurchaseBonusObject.h"
#include "social/QuestController.h"

namespace {

constexpr const char* kChart = "Event_PurchaseBonus";
// Sections written by the claim's save; a new reward kind kept in another section would need it
// added here.
constexpr const char* kSaveSections = "Money/Box/Store";

/// The bonus grants gold, rainbow jelly and box keys; any other kind in its list is left out.
bool Is_BonusKind(const std::string& reward) {
  using eKind = ItemCodeManager::eRewardKind;
  const eKind kind = ItemCodeManager::Decode_Reward(reward).eKind;
  return kind == eKind::E_GOLD || kind == eKind::E_RBJ || kind == eKind::E_BOXKEY;
}

}  // namespace

void CloudEvent_PurchaseBonusController::Awake() {
  // The base call binds the tab button; without it the page could not be opened from its tab.
  CloudEvent_Page::Awake();
  shop_ui::Bind(m_getButton, [this] { OnClick_Get(); });
}

void CloudEvent_PurchaseBonusController::Init() {
  const nlohmann::json* chart = ChartManager::Instance().GetChart(kChart);
  if (!Read_Enable(chart)) return;
  // The version and reward must be read before the slots are built, since each slot keeps the
  // version to tell whether it was claimed.
  m_nVersion = ChartCell::Int(chart, 0, "Version");
  m_sReward = ChartCell::Text(chart, 0, "Reward");
  Build_Slots(ChartCell::Split(m_sReward, ','));
  Refresh();
  const std::string end = ChartCell::Text(chart, 0, "End_Date");
  // "null" and an unreadable date both leave m_endDate empty; this flag tells them apart. The
  // first never ends, the second counts as over.
  m_isNoEnd = end == "null";
  m_endDate = m_isNoEnd ? std::nullopt : cloud_event_date::Parse(end);
  if (!m_isNoEnd && !m_endDate) engine::Log::Warning("the purchase bonus's end date \"{0}\" does not read", end);
  if (m_endDateText)
    m_endDateText->text = m_isNoEnd ? LanguageManager::Get_Text(kNoEndText)
                          : m_endDate ? cloud_event_date::Text(*m_endDate) : "";
  Write_Texts(chart);
}

void CloudEvent_PurchaseBonusController::Build_Slots(const std::vector<std::string>& rewards) {
  if (!m_arrBonusObj.empty()) return;
  for (size_t i = 0; i < rewards.size(); ++i) {
    // Split can yield empty entries, for example from a trailing comma; they get no slot.
    if (rewards[i].empty()) continue;
    engine::Object* made = m_bonusObjPrefab ? m_bonusObjPrefab->Instantiate(m_contentTr) : nullptr;
    auto* slot = made ? made->GetComponent<CloudEvent_PurchaseBonusObject>() : nullptr;
    if (!slot) {
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("the purchase bonus has no usable reward slot template");
      return;
    }
    // The index counts the slots made, not the list entries, so "a,,b" gives slots 0 and 1.
    slot->Init(static_cast<int>(m_arrBonusObj.size()), rewards[i], m_nVersion);
    m_arrBonusObj.push_back(slot);
  }
}

void CloudEvent_PurchaseBonusController::Refresh() {
  for (CloudEvent_PurchaseBonusObject* slot : m_arrBonusObj) slot->Refresh();
  // The dot follows the armed flag alone: it lights when Arm succeeds and goes out with the claim.
  Show_Alarm(m_isEnable && Player::Instance().Get_IsEnablePurchaseBounus());
}

bool CloudEvent_PurchaseBonusController::Check_EndDate() const {
  // The flag is tested first because Is_Before answers false for an empty date.
  return m_isNoEnd || cloud_event_date::Is_Before(m_endDate);
}

bool CloudEvent_PurchaseBonusController::Arm() {
  Player& player = Player::Instance();
  // With chart version 3, a player whose last claim was 2 can be armed, while one who has claimed
  // 3 cannot. Arming again before the claim changes nothing and still answers true.
  if (!m_isEnable || !Check_EndDate() || m_nVersion == player.Get_PurchaseBounus()) return false;
  player.Set_IsEnablePurchaseBounus(true);
  Refresh();
  return true;
}

void CloudEvent_PurchaseBonusController::OnClick_Get() {
  if (!Player::Instance().Get_IsEnablePurchaseBounus())
    return shop_ui::Toast(AttendanceController::kNothingToClaimText);
  // The date is checked again here, so a bonus armed in time but not claimed before the end is
  // refused.
  if (!Check_EndDate()) return shop_ui::Toast(CloudEvent_AttendanceController::kEndedText);
  Get_Reward();
}

void CloudEvent_PurchaseBonusController::Get_Reward() {
  RewardPopup::Get().Clear();
  // Each entry is granted separately, and all of them share the one save below.
  for (const std::string& entry : ChartCell::Split(m_sReward, ','))
    if (!entry.empty() && Is_BonusKind(entry))
      QuestController::Append_Reward("PurchaseBonus", "Purchase Bonus", m_nVersion, entry, 0,
                                     platform::ReferenceKind::Bonuses);
  Player& player = Player::Instance();
  // Recording the version blocks another Arm for it, and clearing the flag blocks a second click.
  // Both must precede Refresh, which draws the slots from these two values.
  player.Set_PurchaseBounus(m_nVersion);
  player.Set_IsEnablePurchaseBounus(false);
  Refresh();
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ServerLink& link = ServerLink::Get();
  link.Async_Start_DataSave(kSaveSections,
                            UtilManager::void_void(this, &CloudEvent_PurchaseBonusController::Success_Get_Reward), true);
  // The full reward text is logged, together with the version that was just recorded as claimed.
  link.Async_Insert_Log("Event", {{"Type", "Purchase Bonus"},
                                  {"Reward", m_sReward},
                                  {"Player Purchase Bounus", player.Get_PurchaseBounus()}});
}

// Runs as the save's callback: the wait panel closes before the popup opens.
void CloudEvent_PurchaseBonusController::Success_Get_Reward() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  CloudEventController* window = CloudEventController::Instance();
  RewardPopup::Get().Open(window ? UtilManager::void_void(window, &CloudEventController::OnClick_Close) : nullptr, true);
}

bool CloudEvent_PurchaseBonusController::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_bonusObjPrefab") return shop_ui::ReadTemplate(value, m_bonusObjPrefab);
  if (name == "m_contentTr") return engine::prop::ReadRef(value, m_contentTr);
  if (name == "m_getButton") return engine::prop::ReadRef(value, m_getButton);
  return CloudEvent_Page::SetProperty(name, value);
}
