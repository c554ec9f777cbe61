/*
 * Fills one notice row with the data handed to it and, on a tap of its button, passes the stored
 * copy to the window's detail view, if a window exists.
 */
#include "social/CloudNoticeObject.h"

#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ShopUi.h"
#include "social/CloudNoticeController.h"

void CloudNoticeObject::Awake() { shop_ui::Bind(m_selectButton, [this] { OnClick_Select(); }); }

void CloudNoticeObject::Init(stCloudNoticeData data) {
  // Kept whole: the row shows only title and date, but a later tap needs the content too.
  m_data = std::move(data);
  if (m_titleText) m_titleText->setOutsideText(m_data.m_sTitle);
  if (m_postDateText) m_postDateText->setOutsideText(m_data.m_sPostDate);
}

void CloudNoticeObject::OnClick_Select() {
  if (CloudNoticeController* notices = CloudNoticeController::Instance()) notices->Open_Detail(m_data);
}

bool CloudNoticeObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_titleText") return ReadRef(value, m_titleText);
  if (name == "m_postDateText") return ReadRef(value, m_postDateText);
  if (name == "m_selectButton") return ReadRef(value, m_selectButton);
  return Behaviour::SetProperty(name, value);
}
