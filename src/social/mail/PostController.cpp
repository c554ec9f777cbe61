/*
 * Lists the player's mail, claims one mail or all of them, credits what the backend handed out and
 * saves it. Requests leave their answers in three shared holders, which Update polls, so the
 * results are handled there and not where the request was made. A successful claim runs through
 * Handle_Receive, Credit and DataSave to Success_DataSave, which opens the reward popup and asks
 * for a fresh list. Flags keep one list request and one claim running at a time.
 */
#include "social/mail/PostController.h"

#include <set>
#include <utility>

#include "backend/BackendService.h"
#include "core/data/LanguageManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/ServerLink.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "server/BackendManager.h"
#include "server/save/SectionReader.h"
#include "shop/RewardPopup.h"
#include "shop/ShopUi.h"
#include "social/CloudNoticeController.h"

using nlohmann::json;

namespace {

// Points into the row itself, so the result is valid only while the row lives and stays unchanged.
const json* Cell(const json& row, const char* name) {
  auto cell = row.find(name);
  return cell == row.end() ? nullptr : &*cell;
}

// A missing cell and one that cannot be read as text both give nullopt, so callers need a single
// fallback.
std::optional<std::string> TextCell(const json& row, const char* name) {
  const json* cell = Cell(row, name);
  return cell ? SectionReader::ToText(*cell) : std::nullopt;
}

/// The "item" map's "Type" text; "" when there is none.
std::string ItemType(const json& row) {
  const json* item = Cell(row, "item");
  const json* map = item ? SectionReader::ToMap(*item) : nullptr;
  return map ? TextCell(*map, "Type").value_or("") : "";
}

// Does nothing when there is no lobby to show the panel.
void WaitPanel(bool open) {
  LobbyManager* lobby = LobbyManager::Instance();
  if (lobby && open) lobby->Open_WaitPanel();
  if (lobby && !open) lobby->Close_WaitPanel();
}


}  // namespace

// Only the id is required, because claiming and crediting go by it. Other unreadable cells get a
// default: a mail without a readable "itemCount" is kept with amount 0 and a warning. Anything but
// an array gives an empty list.
std::vector<stPostData> PostController::Read_Posts(const json& mails) {
  std::vector<stPostData> posts;
  if (!mails.is_array()) return posts;
  for (const json& mail : mails) {
    const std::optional<std::string> id = mail.is_object() ? TextCell(mail, "inDate") : std::nullopt;
    if (!id) {
      engine::Log::Warning("mailbox: a mail without a readable id is left out");
      continue;
    }
    const json* count = Cell(mail, "itemCount");
    const std::optional<int> amount = count ? SectionReader::ToInt(*count) : std::nullopt;
    if (!amount) engine::Log::Warning("mailbox: mail {0} has no readable amount", *id);
    posts.push_back({*id, ItemType(mail), amount.value_or(0), TextCell(mail, "content").value_or(""),
                     TextCell(mail, "expirationDate").value_or("")});
  }
  return posts;
}

void PostController::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open_Post(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close_Post(); });
  shop_ui::Bind(m_receiveAllButton, [this] { OnClick_Receive_All(); });
  shop_ui::Bind(m_refreshButton, [this] { OnClick_Refresh(); });
  // No mail has been listed yet, so this starts with the empty text shown and the new-mail marker
  // hidden.
  Set_StorageText();
}

void PostController::Init() { Refresh(true); }

// The notices are read again with the mail, so that what the operator posted meanwhile shows.
void PostController::Refresh(bool isStart) {
  if (CloudNoticeController* notices = CloudNoticeController::Instance()) notices->Refresh();
  Request_List(isStart);
}

// A request made while a list is running only sets a flag, so three such requests lead to one
// further list. The wait panel opens before that test, so a player's refresh shows it even when it
// has to wait its turn.
void PostController::Request_List(bool isStart) {
  if (!isStart) {
    WaitPanel(true);
    m_isListWaitPanel = true;
  }
  if (m_isListing) {
    m_isListAgain = true;
    return;
  }
  m_isListing = true;
  BackendManager::Instance().RunToAnswer([](backend::BackendService& s) { return s.ListPosts(); }, m_bro);
}

void PostController::Receive_One(PostObject* row, const std::string& sInDate) {
  // The flag is shared with Receive_All, so a second click or a claim of everything cannot start
  // while a claim is running.
  if (m_isReceiving || !row) return;
  m_isReceiving = true;
  WaitPanel(true);
  // The id is captured by value, so the request does not depend on the caller's string staying
  // alive.
  BackendManager::Instance().RunToAnswer([sInDate](backend::BackendService& s) { return s.ClaimPost(sInDate); },
                                         m_broReceive_One);
}

void PostController::Receive_All() {
  if (m_isReceiving) return;
  m_isReceiving = true;
  WaitPanel(true);
  BackendManager::Instance().RunToAnswer([](backend::BackendService& s) { return s.ClaimAllPosts(); },
                                         m_broReceive_All);
}

void PostController::Update() {
  if (m_bro->Take()) {
    // Reset before the answer is handled and on failure too; otherwise later requests would only
    // be noted and no list would be sent again.
    m_isListing = false;
    if (m_bro->bro.isSuccess) Success_Refresh();
    else engine::Log::Warning("mailbox: the list failed: {0}", m_bro->bro.ToString());
    if (m_isListAgain) {
      m_isListAgain = false;
      Request_List(true);  // the wait panel shown for it stays until this answer
    } else if (std::exchange(m_isListWaitPanel, false)) {
      // Only a wait panel the list opened itself: the lobby's list at start opens none, and its answer
      // must not close another window's wait panel or give the back key back in the middle of it.
      WaitPanel(false);
    }
  }
  if (m_broReceive_One->Take()) {
    m_isReceiving = false;
    Handle_Receive(m_broReceive_One->bro);
  }
  if (m_broReceive_All->Take()) {
    m_isReceiving = false;
    WaitPanel(false);
    Handle_Receive(m_broReceive_All->bro);
  }
}

// Rebuilds the rows from the "fromAdmin" array alone; an answer without it shows an empty mailbox.
// A failed list never gets here, so the rows shown before stay.
void PostController::Success_Refresh() {
  for (PostObject* row : m_listPostObject) row->Release();
  m_nPostCount = 0;
  const json& value = m_bro->bro.returnValue;
  const std::vector<stPostData> posts =
      Read_Posts(value.is_object() ? value.value("fromAdmin", json::array()) : json::array());
  for (size_t i = 0; i < posts.size(); ++i) {
    PostObject* row = Row(i);
    // The count follows the rows really filled, so the storage text and the content size match
    // what is on screen.
    if (!row) break;
    row->Init(posts[i]);
    ++m_nPostCount;
  }
  if (m_VCSC) m_VCSC->Resize(m_nPostCount);
  Set_StorageText();
}

// A failed receipt credits nothing and shows the list as the backend now has it.
void PostController::Handle_Receive(const backend::BackendResult& answer) {
  if (!answer.isSuccess) {
    engine::Log::Info("mailbox: nothing was received: {0}", answer.ToString());
    return Refresh();
  }
  // Cleared before the credit, so that the popup opened after the save does not start with the
  // entries of an earlier one.
  RewardPopup::Get().Clear();
  Credit(answer.returnValue.is_object() ? answer.returnValue.value("postItems", json::array()) : json::array());
  DataSave();
}

// Credits each mail id once per answer: ids A, B, A lead to two credits, and the second A is
// dropped. The set is local, so it does not remember ids from earlier answers.
void PostController::Credit(const json& received) {
  std::set<std::string> credited;
  for (const stPostData& post : Read_Posts(received))
    if (credited.insert(post.sInDate).second) PostObject::Receive(post);
}

void PostController::DataSave() {
  // Covers the time until Success_DataSave, so the player waits for the save before the popup
  // opens.
  WaitPanel(true);
  ServerLink::Get().Async_Start_DataSave("Money", UtilManager::void_void(this, [this] { Success_DataSave(); }));
}

// Runs after a failed save as well: the credit stays in the player state.
void PostController::Success_DataSave() {
  WaitPanel(false);
  RewardPopup::Get().Open(UtilManager::void_void(this, &PostController::OnClick_Close_Post), true);
  Refresh();
}

// Exactly one of the empty text and the new-mail marker is switched on, depending on whether the
// count is above 0. The maximum appears only in the text and limits nothing here.
void PostController::Set_StorageText() {
  if (m_storageText)
    m_storageText->text =
        engine::Format("{0} : {1} / {2}", LanguageManager::Get_Text(kStorageText), m_nPostCount, m_nMaxStorage);
  shop_ui::Show(m_emptyText, m_nPostCount <= 0);
  shop_ui::Show(m_newObj, m_nPostCount > 0);
}

// Rows are kept and reused between lists; missing ones are made up to the index. Null means the
// template gave no row, and the caller then stops filling.
PostObject* PostController::Row(size_t index) {
  while (m_listPostObject.size() <= index) {
    auto tpl = AssetBundleManager::Instance().LoadGameObject(m_sRowTemplate);
    engine::Object* made = tpl ? tpl->Instantiate(m_contentTr ? m_contentTr : gameObject()) : nullptr;
    auto* row = made ? made->GetComponent<PostObject>() : nullptr;
    if (!row) {
      engine::Log::Error("the mail row template {0} is not in the asset package", m_sRowTemplate);
      return nullptr;
    }
    // A new row starts out released, so Get_Rows leaves it out until Init fills it.
    row->Release();
    m_listPostObject.push_back(row);
  }
  return m_listPostObject[index];
}

std::vector<PostObject*> PostController::Get_Rows() const {
  std::vector<PostObject*> rows;
  for (PostObject* row : m_listPostObject)
    if (!row->Get_IsPool()) rows.push_back(row);
  return rows;
}

void PostController::OnClick_Open_Post() {
  if (m_bro->Arrived()) return;  // a list waits to be shown
  // Opening sends no request; it shows the rows of the last list.
  if (m_cgc) m_cgc->Alpha_Up(kFadeSpeed);
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &PostController::OnClick_Close_Post));
}

void PostController::OnClick_Close_Post() {
  if (m_cgc) m_cgc->Direct_Alpha_Down();
  // No opener's action is stored here, so the back key goes to the final escape action.
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

void PostController::OnClick_Receive_All() {
  // With no mail listed, no claim is sent and no wait panel appears.
  if (m_nPostCount > 0) Receive_All();
}

void PostController::OnClick_Refresh() { Refresh(); }

// Without a canvas group the mailbox counts as closed.
bool PostController::Get_IsOpen() const { return m_cgc && m_cgc->gameObject()->activeSelf(); }

bool PostController::SetProperty(const std::string& name, const json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sRowTemplate") return engine::prop::Read(value, m_sRowTemplate);
  if (name == "m_cgc") return ReadRef(value, m_cgc);
  if (name == "m_contentTr") return ReadRef(value, m_contentTr);
  if (name == "m_VCSC") return ReadRef(value, m_VCSC);
  if (name == "m_emptyText") return ReadRef(value, m_emptyText);
  if (name == "m_storageText") return ReadRef(value, m_storageText);
  if (name == "m_newObj") return ReadRef(value, m_newObj);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_receiveAllButton") return ReadRef(value, m_receiveAllButton);
  if (name == "m_refreshButton") return ReadRef(value, m_refreshButton);
  return Behaviour::SetProperty(name, value);
}
