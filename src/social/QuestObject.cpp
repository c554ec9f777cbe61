/*
 * Shows one quest and handles its claim. Init keeps the chart row, while progress and completion
 * are looked up in the player's record at each redraw. Refresh_Progress also reports a claimable
 * row to the panel's alarm count, with m_isAlarm remembering that it has done so. A claim takes
 * that count back, completes the record, feeds the period's meta quest, redraws the panel and lets
 * the window save.
 */
#include "social/QuestObject.h"

#include <algorithm>

#include "core/data/ChartCell.h"
#include "core/data/ItemCodeManager.h"
#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/services/ServerLink.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "shop/ShopUi.h"
#include "social/QuestController.h"
#include "social/QuestPanel.h"

void QuestObject::Awake() { shop_ui::Bind(m_getButton, [this] { OnClick_Get(); }); }

void QuestObject::Init(QuestPanel* panel, int code, const nlohmann::json& row) {
  m_panel = panel;
  m_nCode = code;
  // Wrapped as a one-row chart so that ChartCell can read it by row index; every later read of
  // this quest therefore uses row 0.
  m_jd = {{"rows", nlohmann::json::array({row})}};
  const std::string reward = ChartCell::Text(&m_jd, 0, "Reward");
  // The name column depends on the language: a nation name of "Eng" reads "Name_Eng".
  if (m_nameText) m_nameText->text = ChartCell::Text(&m_jd, 0, "Name_" + LanguageManager::Get_Nation_Name());
  if (m_rewardImage) m_rewardImage->sprite = ItemCodeManager::Get_Reward_ItemSprite(reward);
  if (m_numText) m_numText->text = ItemCodeManager::Get_Reward_NumText(reward);
  const bool isBox = ItemCodeManager::Get_Reward_Enable_LeftBottomImage(reward);
  shop_ui::Show(m_leftBottomImage, isBox);
  if (isBox && m_leftBottomImage) m_leftBottomImage->sprite = ItemCodeManager::Get_Reward_LeftBottomImage(reward);
  Refresh_Progress();
}

Quest_Info* QuestObject::Record() const { return Player::Instance().Find_Quest(m_nCode); }

int QuestObject::Get_Objective() const { return ChartCell::Int(&m_jd, 0, "Objective"); }

int QuestObject::Get_Period() const {
  const Quest_Info* quest = Record();
  // Without a record the row falls under index 0, the daily period.
  return quest ? static_cast<int>(quest->Get_Period()) : 0;
}

bool QuestObject::Get_IsClaimable() const {
  const Quest_Info* quest = Record();
  // Reaching the goal exactly is enough: with an objective of 5, progress 5 can be claimed and 4
  // cannot. A completed quest stays unclaimable whatever its progress.
  return quest && !quest->Get_IsComplete() && quest->Get_Progress() >= Get_Objective();
}

void QuestObject::Refresh_Progress() {
  const Quest_Info* quest = Record();
  const int progress = quest ? quest->Get_Progress() : 0;
  const int target = Get_Objective();
  if (m_progressText)
    m_progressText->text = engine::Format("{0} / {1}", UtilManager::CalcMoneyToString(std::min(progress, target)),
                                          UtilManager::CalcMoneyToString(target));  // a goal met reads full, never past it
  // Progress 3 of 4 fills 0.75 of the bar and 6 of 4 is capped at 1. A target of 0 or less counts
  // as full, which also avoids dividing by zero.
  if (m_progressBar) m_progressBar->setFillAmount(target > 0 ? std::min(1.0f, static_cast<float>(progress) / target) : 1.0f);
  const bool isComplete = quest && quest->Get_IsComplete();
  shop_ui::Show(m_checkObj, isComplete);
  const bool isClaimable = Get_IsClaimable();
  if (m_getButton) m_getButton->interactable = isClaimable;
  shop_ui::Show(m_lockObj, !isClaimable);
  // The flag keeps repeated redraws from counting the same row twice. Nothing is subtracted here:
  // the count goes down in OnClick_Get or when the panel zeroes it.
  if (!isClaimable || m_isAlarm) return;
  m_isAlarm = true;
  if (m_panel) m_panel->Add_AlarmCount(Get_Period(), 1);
}

// Forgets the row's mark without lowering the panel's count, so the panel must have zeroed its
// counts first; otherwise a claimable row would be counted twice.
void QuestObject::Reset_NextDay() {
  m_isAlarm = false;
  Refresh_Progress();
}

void QuestObject::OnClick_Get() {
  QuestController* window = QuestController::Instance();
  Quest_Info* quest = Record();
  if (!window || !quest || !Get_IsClaimable()) return;
  const int period = Get_Period();
  const std::string periodName = QuestController::Get_PeriodName(static_cast<QuestController::ePeriod>(period));
  std::string error;
  window->Insert_Reward("Quest", periodName, m_nCode, ChartCell::Text(&m_jd, 0, "Reward"), error, 0);
  m_isAlarm = false;
  if (m_panel) m_panel->Add_AlarmCount(period, -1);
  window->Check_Alarm();
  // Must come before the panel is redrawn: m_isAlarm is already cleared, so a row still claimable
  // at that point would be counted again.
  quest->Complete();
  // Daily claims feed code 99, weekly 199 and monthly 299. Done before the redraw, so that the
  // meta quest's row can show its new progress.
  Player::Instance().Add_Quest_Progress(Get_MetaQuestCode(period), 1);
  if (m_panel) m_panel->Refresh();
  // Starts the save only after both records have changed, so that the "Quest" section is written
  // with the completion and the meta progress in place.
  window->Get_Reward();
  ServerLink& link = ServerLink::Get();
  link.Get_AnalyticsEvent().Quest(link.Get_UserIndate(), engine::Format("Quest_{0}", m_nCode),
                                  platform::QuestStatus::Clear, periodName);
}

bool QuestObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_progressText") return ReadRef(value, m_progressText);
  if (name == "m_progressBar") return ReadRef(value, m_progressBar);
  if (name == "m_rewardImage") return ReadRef(value, m_rewardImage);
  if (name == "m_leftBottomImage") return ReadRef(value, m_leftBottomImage);
  if (name == "m_numText") return ReadRef(value, m_numText);
  if (name == "m_lockObj") return ReadRef(value, m_lockObj);
  if (name == "m_checkObj") return ReadRef(value, m_checkObj);
  if (name == "m_getButton") return ReadRef(value, m_getButton);
  return Behaviour::SetProperty(name, value);
}
