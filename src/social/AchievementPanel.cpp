/*
 * Builds the achievement rows once from the chart and afterwards only filters and redraws them by
 * type. The tab buttons and the header's Refresh both go through OnClick_Tab, which also records
 * the type shown. The claimable counts live apart from the rows: callers push changes through
 * Add_AlarmCount, and the sums are read back through Get_AlarmCount. Init has to come before those
 * changes, since it sets the counts to zero.
 */
#include "social/AchievementPanel.h"

#include "engine/Property.h"
#include "shop/ShopUi.h"
#include "social/AchievementObject.h"
#include "social/QuestController.h"
#include "social/QuestViews.h"

namespace {

constexpr const char* kChart = "Achievement_Info";

bool ValidType(int nType) { return nType >= 0 && nType < AchievementPanel::kTypeNum; }

}  // namespace

void AchievementPanel::Awake() {
  // The index is captured by value, so each button keeps its own type after the loop has ended.
  for (size_t i = 0; i < m_arrTabButton.size(); ++i)
    shop_ui::Bind(m_arrTabButton[i], [this, i] { OnClick_Tab(static_cast<int>(i)); });
}

void AchievementPanel::Init() {
  if (m_isBuilt) return;
  m_isBuilt = true;
  // Cleared before the rows are made, so a count reported during their construction is kept.
  m_nArrAlarmCount = {};
  m_listAchievementObject = quest_views::Make_Rows<AchievementObject>(this, kChart, m_achievementObjPrefab, m_contentTr);
  OnClick_Tab(0);
}

void AchievementPanel::OnClick_Tab(int nType) {
  // A type outside 0 and 1 leaves the tab, the rows and m_nCurrTab as they were.
  if (!ValidType(nType)) return;
  quest_views::Paint_Tabs(m_arrTabImage, nType);
  quest_views::Show_Tab(m_listAchievementObject, nType, [](const AchievementObject& a) { return a.Get_Type(); }, m_VCSC);
  m_nCurrTab = nType;
}

void AchievementPanel::Refresh_Progress(int code) { quest_views::Refresh_Row(m_listAchievementObject, code); }

void AchievementPanel::Add_AlarmCount(int nType, int n) {
  if (!ValidType(nType)) return;
  // A negative n takes claims away: {2, 1} with type 0 and n = -1 becomes {1, 1}. The change
  // precedes Check_Alarm, so sums read from there are already new.
  m_nArrAlarmCount[nType] += n;
  if (QuestController* window = QuestController::Instance()) window->Check_Alarm();
  Refresh_AlarmMarks();
}

void AchievementPanel::Refresh_AlarmMarks() {
  quest_views::Show_AlarmMarks(m_nArrAlarmCount, m_arrAlarmObj, m_buttonAlarmObj);
}

int AchievementPanel::Get_AlarmCount() const { return quest_views::Sum(m_nArrAlarmCount); }

int AchievementPanel::Get_AlarmCount(int nType) const { return ValidType(nType) ? m_nArrAlarmCount[nType] : 0; }

bool AchievementPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_achievementObjPrefab") return shop_ui::ReadTemplate(value, m_achievementObjPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_arrTabImage") return ReadRefs(value, m_arrTabImage);
  if (name == "m_arrTabButton") return ReadRefs(value, m_arrTabButton);
  if (name == "m_arrAlarmObj") return ReadRefs(value, m_arrAlarmObj);
  if (name == "m_buttonAlarmObj") return ReadRef(value, m_buttonAlarmObj);
  if (name == "m_VCSC") return ReadRef(value, m_VCSC);
  return Behaviour::SetProperty(name, value);
}
