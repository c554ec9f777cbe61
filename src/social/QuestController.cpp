/*
 * Runs the quest window: it switches between the quest and achievement panels, sums their
 * claimable counts into the lobby button's dot, and finishes a claim. A claim starts in a row,
 * which has the reward granted and its record completed before it calls Get_Reward. That opens the
 * wait panel and starts the save, whose callback closes the panel and opens the reward popup.
 * Panels and lobby may be absent, so they are tested before use.
 */
#include "social/QuestController.h"

#include "core/ui/CanvasGroupController.h"
#include "core/services/ServerLink.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/LobbyManager.h"
#include "shop/RewardPopup.h"
#include "shop/ShopUi.h"
#include "social/AchievementPanel.h"
#include "social/QuestViews.h"

namespace {

constexpr float kFadeSpeed = 3;
constexpr const char* kQuestSection = "Quest";

}  // namespace

// The text serves as the reward's sub-type and goes into the analytics event of a claim, so its
// spelling is data and not just a label.
std::string QuestController::Get_PeriodName(ePeriod period) {
  switch (period) {
    case ePeriod::E_DAILY: return "E_DAILY";
    case ePeriod::E_WEEKLY: return "E_WEEKLY";
    case ePeriod::E_MONTHLY: return "E_MONTHLY";
    default: return "";
  }
}

std::string QuestController::Get_TypeName(eAchievementType type) {
  switch (type) {
    case eAchievementType::E_NORMAL: return "E_NORMAL";
    case eAchievementType::E_BATTLE: return "E_BATTLE";
    default: return "";
  }
}

void QuestController::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  // The index is captured by value, since the loop variable is gone by the time a tab is tapped.
  for (size_t i = 0; i < m_arrTabButton.size(); ++i)
    shop_ui::Bind(m_arrTabButton[i], [this, i] { OnClick_Tab(static_cast<int>(i)); });
}

void QuestController::Init() {
  if (m_questPanel) m_questPanel->Init();
  if (m_achievementPanel) m_achievementPanel->Init();
  OnClick_Tab(kQuestTab);
  // Needed even though rows report themselves while being built: with no claimable row nothing
  // reports, and the dot would keep whatever state the scene gave it.
  Check_Alarm();
}

void QuestController::Refresh_Quest_Progress(int code) {
  if (m_questPanel) m_questPanel->Refresh_Progress(code);
}

void QuestController::Refresh_Achievement_Progress(int code) {
  if (m_achievementPanel) m_achievementPanel->Refresh_Progress(code);
}

void QuestController::Check_Alarm() {
  const int quests = m_questPanel ? m_questPanel->Get_AlarmCount() : 0;
  const int achievements = m_achievementPanel ? m_achievementPanel->Get_AlarmCount() : 0;
  // Two claimable quests and no achievements give 2 > 0, so the dot shows. A missing panel counts
  // as 0.
  shop_ui::Show(m_alarmObj, quests + achievements > 0);
}

void QuestController::OnClick_Open() {
  // Redraws the tab last shown before the fade starts, so the window comes up with current
  // progress.
  OnClick_Tab(m_nCurrTab);
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &QuestController::OnClick_Close));
}

void QuestController::OnClick_Close() {
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

bool QuestController::Get_IsOpen() const { return m_cgc && m_cgc->ActiveSelf(); }

void QuestController::OnClick_Tab(int nTab) {
  // An unknown index leaves before anything changes, so m_nCurrTab stays 0 or 1 and OnClick_Open
  // can reuse it unchecked.
  if (nTab != kQuestTab && nTab != kAchievementTab) return;
  quest_views::Paint_Tabs(m_arrTabImage, nTab);
  for (size_t i = 0; i < m_arrTabPanelObj.size(); ++i)
    shop_ui::Show(m_arrTabPanelObj[i], static_cast<int>(i) == nTab);
  if (nTab == kAchievementTab && m_achievementPanel) m_achievementPanel->Refresh();
  if (nTab == kQuestTab && m_questPanel) m_questPanel->Refresh();
  m_nCurrTab = nTab;
}

void QuestController::Get_Reward() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  // "Quest" is saved with every claim because the claim changes quest records as well. With a
  // reward section of, say, "Item" the text is "Item/Quest"; with none it is "Quest" alone.
  const std::string sections = m_sSaveColumn.empty() ? kQuestSection : m_sSaveColumn + "/" + kQuestSection;
  ServerLink::Get().Async_Start_DataSave(sections, UtilManager::void_void(this, &QuestController::Success_Get_Reward),
                                         true);
}

void QuestController::Success_Get_Reward() {
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  // The entries were put into the popup by the grant, before the save began. The quest window's
  // own close is handed over as the popup's callback.
  RewardPopup::Get().Open(UtilManager::void_void(this, &QuestController::OnClick_Close), true);
}

bool QuestController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_questPanel") return ReadRef(value, m_questPanel);
  if (name == "m_achievementPanel") return ReadRef(value, m_achievementPanel);
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_arrTabImage") return ReadRefs(value, m_arrTabImage);
  if (name == "m_arrTabPanelObj") return ReadRefs(value, m_arrTabPanelObj);
  if (name == "m_arrTabButton") return ReadRefs(value, m_arrTabButton);
  if (name == "m_alarmObj") return ReadRef(value, m_alarmObj);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  return Behaviour::SetProperty(name, value);
}
