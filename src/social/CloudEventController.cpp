/*
 * Runs the events window: it switches between the list and the two event pages, shows an event's
 * details and loads the list. The first OnClick_Open starts a chain in which Request_Page sends a
 * request, Update notices the answer in m_bro, and Take_Page adds the rows and either requests the
 * next page or ends the load. One request is under way at a time, because all pages share that
 * slot. The wait panel stays up for the whole chain, and the escape action follows whichever is in
 * front, window or detail view.
 */
#include "social/CloudEventController.h"

#include "backend/BackendService.h"
#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Log.h"
#include "engine/ObjectTemplate.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "server/BackendManager.h"
#include "shop/ShopUi.h"
#include "social/CloudEventDate.h"

namespace {

constexpr float kFadeSpeed = 3;
const engine::Color kChosen{0.5f, 0.5f, 0.5f, 1};

/// The answer's next-page key; "" at the end or when the answer has none.
std::string NextKey(const nlohmann::json& answer) {
  // An answer that is no object, a missing key and a key that is not a string, such as null, all
  // end the paging.
  if (!answer.is_object()) return "";
  auto key = answer.find("LastEvaluatedKey");
  return key != answer.end() && key->is_string() ? key->get<std::string>() : "";
}

}  // namespace

void CloudEventController::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  shop_ui::Bind(m_listButton, [this] { OnClick_Event(); });
  shop_ui::Bind(m_closeDetailButton, [this] { OnClick_Close_Detail(); });
}

void CloudEventController::Init() {
  // The pages are initialised before Activate_EventPanel, which calls Release on both.
  if (m_eventAttendanceController) m_eventAttendanceController->Init();
  if (m_purchaseBonusController) m_purchaseBonusController->Init();
  Activate_EventPanel(true);
}

void CloudEventController::Activate_EventPanel(bool on) {
  shop_ui::Show(m_scrollViewObj, on);
  // Both pages are released whatever `on` is, so an event page that calls this with false must
  // take its place after the call, not before it.
  if (m_eventAttendanceController) m_eventAttendanceController->Release();
  if (m_purchaseBonusController) m_purchaseBonusController->Release();
  if (m_listButtonImage) m_listButtonImage->color = on ? kChosen : engine::Color::White();
}

void CloudEventController::Check_AlarmObject() {
  const bool attendance = m_eventAttendanceController && m_eventAttendanceController->Get_IsAlarm();
  const bool bonus = m_purchaseBonusController && m_purchaseBonusController->Get_IsAlarm();
  shop_ui::Show(m_alarmObj, attendance || bonus);
}

void CloudEventController::OnClick_Open() {
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &CloudEventController::OnClick_Close));
  // The list is loaded once per controller. Later opens show the rows already there, even if the
  // load stopped at a failed page.
  if (m_isInit) return;
  m_isInit = true;
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  Request_Page("");
}

void CloudEventController::OnClick_Close() {
  // The detail view is hidden too, so the window does not reopen on an old event.
  shop_ui::Show(m_detailPanel, false);
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

void CloudEventController::OnClick_Event() { Activate_EventPanel(true); }

bool CloudEventController::Get_IsOpen() const { return m_cgc && m_cgc->ActiveSelf(); }

void CloudEventController::Request_Page(const std::string& startKey) {
  m_isLoading = true;
  // The key is captured by value because the request can run after this method has returned. An
  // empty key asks for the first page without arguments; later pages pass kPageSize and the key.
  // The shared slot goes along, so it outlives this window if the answer comes late.
  BackendManager::Instance().RunToAnswer(
      [startKey](backend::BackendService& s) { return startKey.empty() ? s.ListEvents() : s.ListEvents(kPageSize, startKey); },
      m_bro);
}

void CloudEventController::Update() {
  // Take reports an answer once and clears its flag, so the result is read only after the worker
  // has finished writing it.
  if (m_bro->Take()) Take_Page();
}

void CloudEventController::Take_Page() {
  if (m_bro->bro.isSuccess) {
    Insert_Event(m_bro->bro.returnValue);
    // The rows are inserted and the key copied out before the next request, which reuses the slot.
    // The early return leaves m_isLoading set and the wait panel up until the last page.
    const std::string key = NextKey(m_bro->bro.returnValue);
    if (!key.empty()) return Request_Page(key);
  } else {
    // A failure ends the chain but keeps the rows of earlier pages, and the common end below still
    // closes the wait panel.
    engine::Log::Warning("the event list stops at a page that failed: {0}", m_bro->bro.ToString());
  }
  m_isLoading = false;
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  // Decided only when loading is over, so the text does not flash up between pages. It also shows
  // when no event was titled in the current language.
  shop_ui::Show(m_emptyText, m_listEventObj.empty());
}

void CloudEventController::Insert_Event(const nlohmann::json& answer) {
  const nlohmann::json* page = &answer;
  const std::string nation = LanguageManager::Get_Nation_Name();
  for (int row = 0; row < ChartCell::RowCount(page); ++row) {
    const std::vector<std::string> title = ChartCell::Split(ChartCell::Text(page, row, "title"), '/');
    // A title has the form nation/text. With nation "A", "A/Sale" is listed as "Sale", "B/Sale" is
    // skipped, and so is "Sale" because it has no second part. Anything after a second slash is
    // dropped.
    if (title.size() < 2 || title[0] != nation) continue;
    engine::Object* made = m_eventObjPrefab ? m_eventObjPrefab->Instantiate(m_contentTr) : nullptr;
    auto* item = made ? made->GetComponent<CloudEventObject>() : nullptr;
    if (!item) {
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("the event list has no usable row template");
      // Leaves the loop rather than the method, so the content is still resized for the rows added
      // so far.
      break;
    }
    item->Init(title[1], cloud_event_date::ListText(ChartCell::Text(page, row, "endDate")),
               ChartCell::Text(page, row, "content"));
    m_listEventObj.push_back(item);
  }
  // The size comes from the rows of all pages so far, not just this answer's.
  if (m_VCSC) m_VCSC->Resize(static_cast<int>(m_listEventObj.size()));
}

void CloudEventController::Open_Detail(const CloudEventObject::stCloudEventData& data) {
  if (m_detailTitleText) m_detailTitleText->text = data.m_sTitle;
  if (m_detailEndDateText) m_detailEndDateText->text = data.m_sEndDate;
  if (m_detailContentText) m_detailContentText->text = data.m_sContent;
  shop_ui::Show(m_detailPanel, true);
  // While the detail view is open, escape closes it alone; OnClick_Close_Detail then points escape
  // back at the window.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &CloudEventController::OnClick_Close_Detail));
}

void CloudEventController::OnClick_Close_Detail() {
  shop_ui::Show(m_detailPanel, false);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &CloudEventController::OnClick_Close));
}

bool CloudEventController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using namespace engine::prop;
  if (name == "m_eventAttendanceController") return ReadRef(value, m_eventAttendanceController);
  if (name == "m_purchaseBonusController") return ReadRef(value, m_purchaseBonusController);
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_listButtonImage") return ReadRef(value, m_listButtonImage);
  if (name == "m_scrollViewObj") return ReadRef(value, m_scrollViewObj);
  if (name == "m_eventObjPrefab") return shop_ui::ReadTemplate(value, m_eventObjPrefab);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_VCSC") return ReadRef(value, m_VCSC);
  if (name == "m_emptyText") return ReadRef(value, m_emptyText);
  if (name == "m_detailPanel") return ReadRef(value, m_detailPanel);
  if (name == "m_detailTitleText") return ReadRef(value, m_detailTitleText);
  if (name == "m_detailContentText") return ReadRef(value, m_detailContentText);
  if (name == "m_detailEndDateText") return ReadRef(value, m_detailEndDateText);
  if (name == "m_alarmObj") return ReadRef(value, m_alarmObj);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_listButton") return ReadRef(value, m_listButton);
  if (name == "m_closeDetailButton") return ReadRef(value, m_closeDetailButton);
  return Behaviour::SetProperty(name, value);
}
