/*
 * Fills one list row and, on a click, hands its stored data to the events window, which opens the
 * detail.
 */
#include "social/CloudEventObject.h"

#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/CloudEventController.h"

void CloudEventObject::Awake() { shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); }); }

void CloudEventObject::Init(const std::string& title, const std::string& endDate, const std::string& content) {
  // The content has no text field on the row; it is kept here so that a later click can pass it
  // on.
  m_data = {title, endDate, content};
  if (m_titleText) m_titleText->text = title;
  if (m_endDateText) m_endDateText->text = endDate;
}

void CloudEventObject::OnClick_Select() {
  // Without a live window the click does nothing.
  if (CloudEventController* window = CloudEventController::Instance()) window->Open_Detail(m_data);
}

bool CloudEventObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_titleText") return ReadRef(value, m_titleText);
  if (name == "m_endDateText") return ReadRef(value, m_endDateText);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
