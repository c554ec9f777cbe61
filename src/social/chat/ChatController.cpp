/*
 * Runs the chat window on top of ChatManager, which holds the current channel and the channel list
 * and sends the messages. Incoming text is formatted first and then goes through Add_Line, which
 * keeps a bounded queue of reusable rows and updates the preview. The picker is refilled from
 * ChatManager's list at each opening and keeps its rows for reuse. A join started there puts up
 * the wait panel, and its callback takes it down again.
 */
#include "social/chat/ChatController.h"

#include "core/data/ChartManager.h"
#include "core/data/LanguageManager.h"
#include "core/services/AssetBundleManager.h"
#include "core/services/UtilManager.h"
#include "core/ui/CanvasGroupController.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyManager.h"
#include "shop/ShopUi.h"
#include "social/chat/ChatChannelObject.h"
#include "social/chat/ChatManager.h"
#include "social/chat/ChatObject.h"

namespace {

/// A row of the template under the parent; null (logged) when the template or its behaviour is missing.
template <class Row>
Row* Make_Row(const std::string& templateName, engine::Object* parent) {
  auto tpl = AssetBundleManager::Instance().LoadGameObject(templateName);
  // Nothing is instantiated without a parent, so a missing content object also ends in a null row.
  engine::Object* made = tpl && parent ? tpl->Instantiate(parent) : nullptr;
  Row* row = made ? made->GetComponent<Row>() : nullptr;
  if (!row) engine::Log::Error("the chat row template {0} is not in the asset package", templateName);
  return row;
}

}  // namespace

void ChatController::Awake() {
  shop_ui::Bind(m_openButton, [this] { OnClick_Open(); });
  shop_ui::Bind(m_closeButton, [this] { OnClick_Close(); });
  shop_ui::Bind(m_sendButton, [this] { OnClick_Send(); });
  shop_ui::Bind(m_channelButton, [this] { OnClick_Open_Channel(); });
  shop_ui::Show(m_channelPanel, false);
}

void ChatController::Init() {
  // Only the pointer is kept and handed on with each line's context, so the chart must stay loaded
  // while lines are being formatted.
  m_jd_systemMessage = ChartManager::Instance().GetChart("Chat_SystemMessage");
  // Covers a channel that was joined before this window was initialised.
  if (const Channel_Info* current = ChatManager::Instance().Get_Curr_ChannelInfo()) Show_Joined(current->m_sChannel);
}

void ChatController::Show_Joined(const std::string& sName) {
  Set_ChannelText(sName);
  Add_SystemChat(engine::Format(LanguageManager::Get_Text(kJoinedText), sName));
  // Player lines added from now on carry this name; lines already shown keep the text they were
  // formatted with.
  Set_CurrChanel(sName);
}

ChatController::stLineContext ChatController::Get_Context() const {
  // Built afresh for each line, so a changed channel or operator nickname takes effect from the
  // next line.
  return {m_sCurrChanel, ChatManager::Instance().Get_OperatorNickname(), m_jd_systemMessage};
}

void ChatController::Add_Chat(const std::string& sSender, const std::string& sMessage) {
  Add_Line(Get_ChatToString(Get_Context(), sSender, sMessage));
}

void ChatController::Add_SystemChat(const std::string& sMessage) { Add_Line(Get_SystemLine(sMessage)); }

// Past 30 lines the oldest row takes the new line; the filled row goes to the top.
void ChatController::Add_Line(const std::string& sLine) {
  ChatObject* row = nullptr;
  // The queue runs oldest to newest while the rows on screen run newest to oldest. With 30 rows
  // queued, the front one is removed, refilled, moved to the top and queued again at the back, so
  // the count stays at 30.
  if (int(m_queChatObject.size()) < m_nMaxChat) {
    row = Make_Row<ChatObject>(m_sChatTemplate, m_chatContentTr);
    // If no row can be made the line is dropped, and the queue and preview stay as they were.
    if (!row) return;
    // The new row is queued only further down, hence the + 1: for the third line the queue still
    // holds 2 and the content is sized for 3. Reusing a row leaves the count unchanged and needs
    // no resize.
    if (m_chatVCSC) m_chatVCSC->Resize(int(m_queChatObject.size()) + 1);
  } else {
    row = m_queChatObject.front();
    m_queChatObject.pop_front();
  }
  row->Set_Text(sLine);
  // A reused row still sits at the bottom and a new one needs the same place, so both are moved.
  row->gameObject()->SetAsFirstSibling();
  m_queChatObject.push_back(row);
  if (m_previewText) m_previewText->text = sLine;
}

void ChatController::Set_ChannelText(const std::string& sName) {
  if (m_channelText)
    m_channelText->text =
        engine::Format("{0} {1}", LanguageManager::Get_Text(kChannelText), engine::RichText::Escape(sName));
}

void ChatController::OnClick_Open() {
  if (!ChatManager::Instance().Get_Curr_ChannelInfo()) return;
  if (m_chatPanel) m_chatPanel->Alpha_Up(kFadeSpeed);
  // While the window is open, the escape action closes it the same way as the close button.
  UtilManager::Instance().Set_CurrEscape(UtilManager::void_void(this, &ChatController::OnClick_Close));
}

void ChatController::OnClick_Close() {
  if (m_chatPanel) m_chatPanel->Direct_Alpha_Down();
  // The picker is hidden too, so that the window does not reopen with it showing.
  shop_ui::Show(m_channelPanel, false);
  // Replaces the escape action set by OnClick_Open, which would otherwise still point at this
  // method.
  UtilManager::Instance().Set_CurrEscape_Equal_FinalEscape();
}

void ChatController::OnClick_Send() {
  if (!m_inputField || m_inputField->text().empty()) return;
  ChatManager::Instance().ChatToChannel(ChatManager::eChannelType::E_PUBLIC, m_inputField->text());
  // Cleared only after the text has been passed on, because the call above reads it from the
  // field.
  m_inputField->setText("");
}

void ChatController::OnClick_Open_Channel() {
  // The same button opens and closes the picker, so a second tap ends here without refilling it.
  if (Get_IsChannelOpen()) return shop_ui::Show(m_channelPanel, false);
  // Rows are reused, so those left from a longer list must be hidden first: with 5 rows and 3
  // channels now, the last two stay hidden.
  for (ChatChannelObject* row : m_listChatChannelObject) row->gameObject()->SetActive(false);
  const std::vector<Channel_Info>& channels = ChatManager::Instance().Get_ChannelInfo_List();
  for (size_t i = 0; i < channels.size(); ++i) {
    ChatChannelObject* row = Channel_Row(i);
    if (!row) break;
    row->Init(channels[i]);
    // The current channel keeps its row, so row i still matches channel i, but that row is not
    // shown.
    row->gameObject()->SetActive(channels[i].m_sChannel != m_sCurrChanel);
  }
  if (m_channelVCSC) m_channelVCSC->Resize(int(channels.size()));
  shop_ui::Show(m_channelPanel, true);
}

ChatChannelObject* ChatController::Channel_Row(size_t index) {
  // Rows are added until the index exists and are not removed here. As the caller counts up from
  // 0, a call creates at most one row.
  while (m_listChatChannelObject.size() <= index) {
    ChatChannelObject* row = Make_Row<ChatChannelObject>(m_sChannelTemplate, m_channelContentTr);
    if (!row) return nullptr;
    m_listChatChannelObject.push_back(row);
  }
  return m_listChatChannelObject[index];
}

void ChatController::Join_Channel(const Channel_Info& channel) {
  // This is a toggle and closes the picker only because a row is tapped while it is open; called
  // with the picker closed, it would open it.
  OnClick_Open_Channel();
  // Opened before the join starts, so that the callback's close comes after it even if the answer
  // arrives at once.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Open_WaitPanel();
  ChatManager::Instance().Join_Channel(
      channel, Callback<const std::string&, bool>(
                   this, [this](const std::string& name, bool ok) { Success_JoinChannel(name, ok); }));
}

void ChatController::Success_JoinChannel(const std::string& sChannel, bool isSuccess) {
  // The panel is closed on success and failure alike, or the lobby would stay behind it. Only a
  // failure is reported here; the texts for a joined channel are set by Show_Joined.
  if (LobbyManager* lobby = LobbyManager::Instance()) lobby->Close_WaitPanel();
  if (!isSuccess) shop_ui::Toast(engine::Format(LanguageManager::Get_Text(kJoinFailedText), sChannel));
}

bool ChatController::Get_IsOpen() const { return m_chatPanel && m_chatPanel->gameObject()->activeSelf(); }
bool ChatController::Get_IsChannelOpen() const { return m_channelPanel && m_channelPanel->activeSelf(); }

// Names are matched exactly as spelled, and one that is not listed goes to the base class. A new
// template field needs a line here to be filled.
bool ChatController::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_sChatTemplate") return engine::prop::Read(value, m_sChatTemplate);
  if (name == "m_sChannelTemplate") return engine::prop::Read(value, m_sChannelTemplate);
  if (name == "m_chatPanel") return ReadRef(value, m_chatPanel);
  if (name == "m_channelPanel") return ReadRef(value, m_channelPanel);
  if (name == "m_chatContentTr") return ReadRef(value, m_chatContentTr);
  if (name == "m_chatVCSC") return ReadRef(value, m_chatVCSC);
  if (name == "m_channelContentTr") return ReadRef(value, m_channelContentTr);
  if (name == "m_channelVCSC") return ReadRef(value, m_channelVCSC);
  if (name == "m_previewText") return ReadRef(value, m_previewText);
  if (name == "m_inputField") return ReadRef(value, m_inputField);
  if (name == "m_channelText") return ReadRef(value, m_channelText);
  if (name == "m_openButton") return ReadRef(value, m_openButton);
  if (name == "m_closeButton") return ReadRef(value, m_closeButton);
  if (name == "m_sendButton") return ReadRef(value, m_sendButton);
  if (name == "m_channelButton") return ReadRef(value, m_channelButton);
  return Behaviour::SetProperty(name, value);
}
