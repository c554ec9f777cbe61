/*
 * Builds the quest rows, shows those of one period at a time and keeps a claimable count per
 * period. Rows add to and take from the counts through Add_AlarmCount, which redraws the panel's
 * marks and has the window recheck its own dot. A day change zeroes the counts and lets the rows
 * report themselves anew.
 */
#include "social/QuestPanel.h"

#include <chrono>

#include "core/data/LanguageManager.h"
#include "core/player/Player.h"
#include "core/player/TimeManager.h"
#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/QuestController.h"
#include "social/QuestObject.h"
#include "social/QuestViews.h"

namespace {

constexpr const char* kChart = "Quest_Info";

// Accepts 0 to 2; the enum's E_TOTAL, 3, is refused. It guards the indexing of the count array.
bool ValidPeriod(int nPeriod) { return nPeriod >= 0 && nPeriod < QuestPanel::kPeriodNum; }

void Check_WindowAlarm() {
  if (QuestController* window = QuestController::Instance()) window->Check_Alarm();
}

}  // namespace

void QuestPanel::Awake() {
  for (size_t i = 0; i < m_arrTabButton.size(); ++i)
    shop_ui::Bind(m_arrTabButton[i], [this, i] { OnClick_Tab(static_cast<int>(i)); });
}

void QuestPanel::Init() {
  // A second call must not create the rows again.
  if (m_isBuilt) return;
  m_isBuilt = true;
  // Zeroed before the rows are made, because a claimable row counts itself during its Init.
  // Clearing afterwards would lose those counts, as the rows' flags would stop them from reporting
  // again.
  m_nArrAlarmCount = {};
  m_listQuestObject = quest_views::Make_Rows<QuestObject>(this, kChart, m_questObjPrefab, m_contentTr);
  OnClick_Tab(0);
}

void QuestPanel::OnClick_Tab(int nPeriod) {
  if (!ValidPeriod(nPeriod)) return;
  quest_views::Paint_Tabs(m_arrTabImage, nPeriod);
  quest_views::Show_Tab(m_listQuestObject, nPeriod, [](const QuestObject& q) { return q.Get_Period(); }, m_VCSC);
  m_nCurrTab = nPeriod;
  const std::vector<std::string>& expiry = Player::Instance().Get_Quest_Expiration_Array();
  // A period without an entry in the expiry list gets an empty text instead of a read past the
  // end.
  if (m_resetTimeText)
    m_resetTimeText->text = Get_ResetText(static_cast<size_t>(nPeriod) < expiry.size() ? expiry[nPeriod] : "");
}

void QuestPanel::Refresh_Progress(int code) { quest_views::Refresh_Row(m_listQuestObject, code); }

void QuestPanel::Reset_NextDay() {
  if (!m_isBuilt) return;
  // Cleared before the rows are reset, since each row still claimable adds itself back in the loop
  // below.
  m_nArrAlarmCount = {};
  // Redrawn here because the loop updates the marks only through rows that count themselves; with
  // none claimable the old dots would stay. The window's check after the loop is there for the
  // same reason.
  Refresh_AlarmMarks();
  for (QuestObject* quest : m_listQuestObject) quest->Reset_NextDay();
  Check_WindowAlarm();
}

void QuestPanel::Add_AlarmCount(int nPeriod, int n) {
  if (!ValidPeriod(nPeriod)) return;
  // A row adds 1 when it sets its flag and takes 1 away when claimed, so the count matches the
  // flagged rows of the period.
  m_nArrAlarmCount[nPeriod] += n;
  Check_WindowAlarm();
  Refresh_AlarmMarks();
}

void QuestPanel::Refresh_AlarmMarks() { quest_views::Show_AlarmMarks(m_nArrAlarmCount, m_arrAlarmObj, m_buttonAlarmObj); }

int QuestPanel::Get_AlarmCount() const { return quest_views::Sum(m_nArrAlarmCount); }

int QuestPanel::Get_AlarmCount(int nPeriod) const { return ValidPeriod(nPeriod) ? m_nArrAlarmCount[nPeriod] : 0; }

std::string QuestPanel::Get_ResetText(const std::string& expiry) {
  const std::string label = LanguageManager::Get_Text(kResetLabelText);
  std::optional<TimeManager::DateTime> when = TimeManager::Parse_DateTime(expiry);
  if (!when) return engine::Format("{0} : {1}", label, expiry);
  // Flooring to whole days drops the time: expiries at 14:30 and at 09:00 of one day give the same
  // label, whose "00 : 00" is fixed text.
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(*when)};
  return engine::Format("{0} : {1}/{2}/{3}  00 : 00", label, static_cast<int>(date.year()),
                        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

bool QuestPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_questObjPrefab") return shop_ui::ReadTemplate(value, m_questObjPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_arrTabImage") return ReadRefs(value, m_arrTabImage);
  if (name == "m_arrTabButton") return ReadRefs(value, m_arrTabButton);
  if (name == "m_arrAlarmObj") return ReadRefs(value, m_arrAlarmObj);
  if (name == "m_buttonAlarmObj") return ReadRef(value, m_buttonAlarmObj);
  if (name == "m_VCSC") return ReadRef(value, m_VCSC);
  if (name == "m_resetTimeText") return ReadRef(value, m_resetTimeText);
  return Behaviour::SetProperty(name, value);
}
