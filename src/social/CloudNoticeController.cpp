// The notice window, its paged request and the reader of the backend's notice rows.
#include "social/CloudNoticeController.h"

#include <utility>

#include "backend/BackendService.h"
#include "core/data/LanguageManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "engine/DateTimeText.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "server/BackendManager.h"
#include "server/save/SectionReader.h"
#include "shop/ShopUi.h"

using nlohmann::json;

namespace {

// A missing column gives nullopt, so the caller can tell it from a cell with text.
std::optional<std::string> TextCell(const json& row, const char* column) {
  auto cell = row.find(column);
  return cell == row.end() ? std::nullopt : SectionReader::ToText(*cell);
}

std::string TwoDigits(unsigned value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

// Writes the moment as year-month-day hour:minute, dropping the seconds; text that is no date
// gives nullopt.
std::optional<std::string> CloudNoticeController::Format_PostDate(const std::string& text) {
  const std::optional<std::chrono::system_clock::time_point> moment = engine::ParseDateTime(text);
  if (!moment) return std::nullopt;
  const auto day = std::chrono::floor<std::chrono::days>(*moment);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(*moment - day)};
  return engine::Format("{0}-{1}-{2} {3}:{4}", static_cast<int>(date.year()), TwoDigits(unsigned(date.month())),
                        TwoDigits(unsigned(date.day())), TwoDigits(time.hours().count()),
                        TwoDigits(time.minutes().count()));
}

// Turns backend rows into notices for one nation. Anything but an array gives an empty list, and a
// row that does not fit is skipped without stopping the rest.
std::vector<stCloudNoticeData> CloudNoticeController::Read_Notices(const json& rows, const std::string& nation) {
  std::vector<stCloudNoticeData> notices;
  if (!rows.is_array()) return notices;
  for (const json& row : rows) {
    if (!row.is_object()) continue;
    const std::optional<std::string> title = TextCell(row, "title");
    const std::optional<std::string> content = TextCell(row, "content");
    const std::optional<std::string> posted = TextCell(row, "postingDate");
    // Title and content are required; a missing posting date only leaves the date blank.
    if (!title || !content) continue;
    // The title cell carries the nation before the first slash. For nation "A", "A/Hello/x" is
    // shown as "Hello", while "B/Hello" or a title without a slash is skipped.
    const size_t slash = title->find('/');
    if (slash == std::string::npos || title->substr(0, slash) != nation) continue;
    std::string shown = title->substr(slash + 1);
    shown = shown.substr(0, shown.find('/'));  // the title is field 1 of the split
    std::optional<std::string> date = posted ? Format_PostDate(*posted) : std::nullopt;
    if (!date) engine::Log::Warning("notice \"{0}\": the posting date does not read", shown);
    // The title is moved out here, so the warning that uses it has to come before.
    notices.push_back({std::move(shown), date.value_or(""), *content});
  }
  return notices;
}

void CloudNoticeController::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  shop_ui::Bind(m_detailCloseButton, [this] { OnClick_Close_Detail(); });
  shop_ui::Show(m_detailPanel, false);
}

// Only the first opening reads the notices; later ones just fade the window in with the rows it
// has. The escape action is set every time.
void CloudNoticeController::OnClick_Open() {
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &CloudNoticeController::OnClick_Close));
  if (m_isInit) return;
  m_isInit = true;
  // Marks the read as running before it is requested, so that a Refresh arriving meanwhile is put
  // off instead of starting a second one.
  m_isLoading = true;
  m_isWaitPanel = true;
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  Request_Page("");
}

// Before the first opening there is nothing to renew, as that opening will read anyway. During a
// read the wish is only noted, and End_Loading carries it out.
void CloudNoticeController::Refresh() {
  if (!m_isInit) return;
  if (m_isLoading) {
    m_isReadAgain = true;
    return;
  }
  m_isLoading = true;
  // The old rows stay until the first new page arrives; Take_Page removes them then.
  m_isReplace = true;
  Request_Page("");
}

void CloudNoticeController::OnClick_Close() {
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  // The detail is hidden too, so the next opening starts at the list.
  shop_ui::Show(m_detailPanel, false);
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

bool CloudNoticeController::Get_IsOpen() const { return m_cgc && m_cgc->gameObject()->activeSelf(); }

void CloudNoticeController::Open_Detail(const stCloudNoticeData& data) {
  if (m_detail_TitleText) m_detail_TitleText->setOutsideText(data.m_sTitle);
  if (m_detail_PostDateText) m_detail_PostDateText->setOutsideText(data.m_sPostDate);
  if (m_detail_ContentText) m_detail_ContentText->setOutsideText(data.m_sContent);
  shop_ui::Show(m_detailPanel, true);
  // Escape now closes the detail first; closing it hands escape back to the window.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &CloudNoticeController::OnClick_Close_Detail));
}

void CloudNoticeController::OnClick_Close_Detail() {
  shop_ui::Show(m_detailPanel, false);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &CloudNoticeController::OnClick_Close));
}

// Starts one request whose answer lands in m_bro, where Update collects it. The key is captured by
// value, so the request does not depend on the caller's string. An empty key asks for the first
// page.
void CloudNoticeController::Request_Page(const std::string& sStartKey) {
  BackendManager::Instance().RunToAnswer(
      [sStartKey](backend::BackendService& s) { return s.ListNotices(kPageSize, sStartKey); }, m_bro);
}

void CloudNoticeController::Update() {
  if (m_bro->Take()) Take_Page();
}

// A failed page keeps the rows already shown; nothing is asked again until the next refresh.
void CloudNoticeController::Take_Page() {
  const json& value = m_bro->bro.returnValue;
  if (!m_bro->bro.isSuccess || !value.is_object()) {
    engine::Log::Warning("the notice list stops at a page that failed: {0}", m_bro->bro.ToString());
    return End_Loading();
  }
  // The exchange clears the flag, so only the first good page of a refresh removes the old rows
  // and the following pages are appended.
  if (std::exchange(m_isReplace, false)) {
    for (CloudNoticeObject* row : m_listNoticeObj) engine::Object::Destroy(row->gameObject());
    m_listNoticeObj.clear();
  }
  Insert_Notice(value.value("rows", json::array()));
  // A non-empty text key means more pages: the next request starts from it and loading stays on. A
  // missing, empty or non-text key ends the read.
  auto next = value.find("LastEvaluatedKey");
  if (next != value.end() && next->is_string() && !next->get<std::string>().empty())
    return Request_Page(next->get<std::string>());
  End_Loading();
}

void CloudNoticeController::Insert_Notice(const json& rows) {
  auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sRowTemplate);
  if (!tpl) {
    engine::Log::Error("the notice row template {0} is not in the asset package", m_sRowTemplate);
    return;
  }
  for (stCloudNoticeData& data : Read_Notices(rows, LanguageManager::Get_Nation_Name())) {
    // Without a content parent the rows are placed under this window's own object.
    engine::Object* made = tpl->Instantiate(m_contentTr ? m_contentTr : gameObject());
    auto* row = made ? made->GetComponent<CloudNoticeObject>() : nullptr;
    if (!row) continue;
    row->Init(std::move(data));
    m_listNoticeObj.push_back(row);
  }
  // The size is set from the full row count, since each page adds to the rows before it.
  if (m_VCSC) m_VCSC->Resize(static_cast<int>(m_listNoticeObj.size()));
}

void CloudNoticeController::End_Loading() {
  // This must be cleared before Refresh is called below, or Refresh would only note another read
  // and never start it.
  m_isLoading = false;
  // A refresh whose first page failed leaves this set; clearing it keeps it from reaching a later
  // read.
  m_isReplace = false;
  if (std::exchange(m_isReadAgain, false)) return Refresh();  // a wait panel opened for this read stays
  // Only a wait panel this window opened: the mailbox's refresh that asked this read closes its own.
  if (std::exchange(m_isWaitPanel, false))
    if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  // The empty text is decided only once the whole read is over, so it does not appear between
  // pages.
  shop_ui::Show(m_emptyText, m_listNoticeObj.empty());
}

bool CloudNoticeController::SetProperty(const std::string& name, const json& value) {
  using engine::prop::ReadRef;
  // The row template is a name given as plain text and loaded when rows are inserted; the other
  // properties are scene references.
  if (name == "m_sRowTemplate") return engine::prop::Read(value, m_sRowTemplate);
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_VCSC") return ReadRef(value, m_VCSC);
  if (name == "m_emptyText") return ReadRef(value, m_emptyText);
  if (name == "m_detailPanel") return ReadRef(value, m_detailPanel);
  if (name == "m_detail_TitleText") return ReadRef(value, m_detail_TitleText);
  if (name == "m_detail_ContentText") return ReadRef(value, m_detail_ContentText);
  if (name == "m_detail_PostDateText") return ReadRef(value, m_detail_PostDateText);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_detailCloseButton") return ReadRef(value, m_detailCloseButton);
  return Behaviour::SetProperty(name, value);
}
