/*
 * Holds the steps common to the event pages. A derived Init first calls Read_Enable and stops when
 * it answers false, then fills its own content and calls Write_Texts. The tab button opens the
 * page, and Show_Alarm passes each change of the dot on to the window.
 */
#include "social/CloudEvent_Page.h"

#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/CloudEventController.h"

namespace {

// Half grey marks the tab of the open page; Release sets it back to white.
const engine::Color kChosen{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void CloudEvent_Page::Awake() { shop_ui::Bind(m_tabButton, [this] { Open(); }); }

bool CloudEvent_Page::Read_Enable(const nlohmann::json* chart) {
  // Only the exact text "TRUE" switches the event on; an empty cell or another spelling leaves it
  // off.
  m_isEnable = ChartCell::Text(chart, 0, "Enable") == "TRUE";
  if (!m_isEnable) shop_ui::Show(m_tabButton, false);
  return m_isEnable;
}

void CloudEvent_Page::Write_Texts(const nlohmann::json* chart) {
  // The nation name is the column suffix, so each language needs its own ButtonName_, Name_ and
  // Exp_ columns in the chart.
  const std::string nation = LanguageManager::Get_Nation_Name();
  if (m_buttonNameText) m_buttonNameText->text = ChartCell::Text(chart, 0, "ButtonName_" + nation);
  if (m_nameText) m_nameText->text = ChartCell::Text(chart, 0, "Name_" + nation);
  if (m_expText) m_expText->text = ChartCell::Text(chart, 0, "Exp_" + nation);
}

// The dot object's own active state is the only record of the alarm, so a page without a dot
// object never reports one.
bool CloudEvent_Page::Get_IsAlarm() const { return m_alarmObj && m_alarmObj->activeSelf(); }

void CloudEvent_Page::Show_Alarm(bool on) {
  // The dot must change first, because Get_IsAlarm reads the object's state and the window is
  // asked to check right after.
  shop_ui::Show(m_alarmObj, on);
  if (CloudEventController* window = CloudEventController::Instance()) window->Check_AlarmObject();
}

void CloudEvent_Page::Open() {
  if (!m_isEnable) return;
  if (CloudEventController* window = CloudEventController::Instance()) window->Activate_EventPanel(false);
  if (m_tabButtonImage) m_tabButtonImage->color = kChosen;
  shop_ui::Show(m_pageObj, true);
}

void CloudEvent_Page::Release() {
  if (m_tabButtonImage) m_tabButtonImage->color = engine::Color::White();
  shop_ui::Show(m_pageObj, false);
}

// Derived pages test their own names first and pass the rest here; unknown names go on to
// Behaviour.
bool CloudEvent_Page::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_tabButton") return ReadRef(value, m_tabButton);
  if (name == "m_tabButtonImage") return ReadRef(value, m_tabButtonImage);
  if (name == "m_pageObj") return ReadRef(value, m_pageObj);
  if (name == "m_alarmObj") return ReadRef(value, m_alarmObj);
  if (name == "m_buttonNameText") return ReadRef(value, m_buttonNameText);
  if (name == "m_nameText") return ReadRef(value, m_nameText);
  if (name == "m_endDateText") return ReadRef(value, m_endDateText);
  if (name == "m_expText") return ReadRef(value, m_expText);
  return Behaviour::SetProperty(name, value);
}
