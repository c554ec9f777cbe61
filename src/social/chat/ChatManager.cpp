/*
 * Runs the chat connection through backend requests whose answers Update collects on the main
 * thread. Init asks for the channel list; the first list that succeeds joins a channel, and while
 * a current channel is set, polls follow one another and their events go through Handle in order.
 * A failed join or an own Online event drops the channel and asks for a new list, until too many
 * joins in a row have failed. The in-flight flags must be cleared before an answer is processed,
 * because processing it can start the next request.
 */
#include "social/chat/ChatManager.h"

#include <utility>

#include "core/data/ChartCell.h"
#include "engine/Log.h"
#include "server/BackendManager.h"
#include "social/chat/ChatController.h"

using nlohmann::json;
using backend::ChatEvent;

namespace {

/// A plain cell as text: a string as it stands, a whole number in decimal.
std::optional<std::string> PlainText(const json& row, const char* name) {
  auto cell = row.find(name);
  if (cell == row.end()) return std::nullopt;
  if (cell->is_string()) return cell->get<std::string>();
  if (cell->is_number_integer()) return std::to_string(cell->get<long long>());
  return std::nullopt;
}

// A missing cell, a cell of another type and text that does not parse all give 0, so a bad user
// count does not cost the channel its place in the list.
int PlainInt(const json& row, const char* name) {
  int value = 0;
  const std::optional<std::string> text = PlainText(row, name);
  return text && ChartCell::ParseInt(*text, value) ? value : 0;
}

// The digit test refuses signs and spaces before the number is parsed, so "-1" and " 80" give
// nullopt, as does "70000" for being above 65535. "0" passes.
std::optional<unsigned short> ParsePort(const std::string& text) {
  int port = 0;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || !ChartCell::ParseInt(text, port) ||
      port > 65535)
    return std::nullopt;
  return static_cast<unsigned short>(port);
}

/// The operator's nickname from the service's settings; "" when it cannot be read.
std::string Read_Operator(backend::BackendService& s) {
  // Called from inside the list request, so this blocking call does not run in Update. A failed
  // read gives an empty name, which Refresh_ChannelList ignores.
  const backend::BackendResult answer = s.GetOperatorNickname();
  const json& value = answer.returnValue;
  if (!answer.isSuccess || !value.is_object() || !value.contains("operatorNickname") ||
      !value["operatorNickname"].is_string())
    return "";
  return value["operatorNickname"].get<std::string>();
}

// A setting that fails is only logged, and the channel list is still fetched after it.
void Chat_Settings(backend::BackendService& s) {
  if (backend::BackendResult r = s.SetChatFilter(true); !r.isSuccess)
    engine::Log::Warning("chat: the word filter is not on: {0}", r.ToString());
  if (backend::BackendResult r = s.SetChatBlockMessage(ChatManager::kRepeatBlockMessage); !r.isSuccess)
    engine::Log::Warning("chat: the repeat block message is not set: {0}", r.ToString());
}


}  // namespace

std::vector<Channel_Info> ChatManager::Read_ChannelList(const json& rows) {
  std::vector<Channel_Info> channels;
  if (!rows.is_array()) return channels;
  for (const json& row : rows) {
    if (!row.is_object()) continue;
    const std::optional<std::string> uuid = PlainText(row, "uuid");
    const std::string port = PlainText(row, "serverPort").value_or("");
    if (!uuid || uuid->empty() || !ParsePort(port)) {
      engine::Log::Warning("chat: a channel without an id or a port is left out");
      continue;
    }
    // With a '#' in the alias the part after the first one is the channel's name: "lobby#3" gives
    // "3", while "lobby" stays "lobby".
    const std::vector<std::string> alias = ChartCell::Split(PlainText(row, "alias").value_or(""), '#');
    Channel_Info channel;
    channel.m_sChannel = alias.size() > 1 ? alias[1] : alias.empty() ? "" : alias[0];
    channel.m_sServerHostName = PlainText(row, "serverHostName").value_or("");
    // The port stays text here although it has just been checked; Join_Channel parses it again
    // when it needs the number.
    channel.m_sServerPort = port;
    channel.m_sChannlUUID = *uuid;
    channel.m_nJoinedUserCount = PlainInt(row, "joinedUserCount");
    channel.m_nMaxUserCount = PlainInt(row, "maxUserCount");
    channels.push_back(std::move(channel));
  }
  return channels;
}

// Clearing the failure count lets the automatic join work again after Reset_Join has given up.
void ChatManager::Init() {
  m_nAutoJoinFailures = 0;
  Request_ChannelList();
}

// The first list after the program starts carries the service's chat settings in front.
void ChatManager::Request_ChannelList() {
  // Only one list request may run, since it writes into the shared m_bro. Further wishes during
  // that time collapse into one more request, which Update sends once the running one is answered.
  if (m_isListing) {
    m_isListAgain = true;
    return;
  }
  m_isListing = true;
  const bool isFirst = !std::exchange(m_isInit_Handlers, true);
  BackendManager::Instance().RunToAnswer(
      [list = m_bro, isFirst](backend::BackendService& s) {
        if (isFirst) Chat_Settings(s);
        // The nickname is read in the same job and before the list, so it is already in place when
        // Take reports the list's answer.
        list->sOperatorNickname = Read_Operator(s);
        return s.GetChannelList();
      },
      m_bro);
}

void ChatManager::Update() {
  if (m_isPolling && m_poll->Take()) {
    m_isPolling = false;
    std::vector<ChatEvent> events;
    // Swapping empties the shared vector and leaves the handlers a local one, so nothing they
    // start can touch the events being walked through.
    events.swap(m_poll->events);
    for (const ChatEvent& event : events) Handle(event);
  }
  // Comes after the events are handled: if one of them reset the channel, no further poll goes out
  // until the next join.
  if (!m_isPolling && m_currChannel) Request_Poll();
  if (m_bro->Take()) {
    // Must be cleared before the refresh, which can end in Reset_Join and a new
    // Request_ChannelList; with the flag still set, that request would only be put off.
    m_isListing = false;
    Refresh_ChannelList();
    if (std::exchange(m_isListAgain, false)) Request_ChannelList();
  }
}

void ChatManager::Request_Poll() {
  // Without a service m_isPolling stays false, so Update simply tries again on the next frame.
  if (!BackendManager::Get_Service()) return;
  m_isPolling = true;
  BackendManager::Instance().RunToAnswer(
      [poll = m_poll](backend::BackendService& s) {
        poll->events = s.PollChat();
        return backend::BackendResult::Ok();
      },
      m_poll);
}

// A failed list joins nothing and leaves the automatic join to the next list.
void ChatManager::Refresh_ChannelList() {
  // An empty name means the read failed, so the name known from an earlier list is kept.
  if (!m_bro->sOperatorNickname.empty()) m_sOperatorNickname = m_bro->sOperatorNickname;
  if (!m_bro->bro.isSuccess) {
    engine::Log::Warning("chat: the channel list failed: {0}", m_bro->bro.ToString());
    m_listChannelInfo.clear();
    return;
  }
  const json& value = m_bro->bro.returnValue;
  m_listChannelInfo = Read_ChannelList(value.is_object() ? value.value("rows", json::array()) : json::array());
  // Set by the first successful list even when no channel has room. Later lists then only refresh
  // the entries, until Reset_Join clears the flag and allows another automatic join.
  if (std::exchange(m_isSuccess_Init, true)) return;
  for (const Channel_Info& channel : m_listChannelInfo)
    if (channel.Get_HasRoom()) return Join_Channel(channel);
  engine::Log::Info("chat: no channel has room");
}

// The channel becomes current before the service has confirmed it. That is what makes Update poll,
// and the MemberList event carrying the join's result arrives through those polls.
void ChatManager::Join_Channel(const Channel_Info& channel, JoinOutcome outcome) {
  m_currChannel = channel;
  m_joinChannel_SuccessMethod = std::move(outcome);
  backend::BackendService* service = BackendManager::Get_Service();
  // Without a service no poll would ever bring the result, so an event is made here and handled at
  // once.
  if (!service) return Handle_MemberList({ChatEvent::Kind::MemberList, false, true, channel.m_sChannlUUID});
  const unsigned short port = ParsePort(channel.m_sServerPort).value_or(0);
  service->Async([host = channel.m_sServerHostName, port, uuid = channel.m_sChannlUUID](
                     backend::BackendService& s) { return s.JoinChannel(host, port, uuid); },
                 nullptr);
}

void ChatManager::ChatToChannel(eChannelType /*type*/, const std::string& message) {
  backend::BackendService* service = BackendManager::Get_Service();
  if (!service) return;
  service->Async([message](backend::BackendService& s) { return s.ChatToChannel(message); }, nullptr);
}

// Back to the listed state with the automatic join, unless joins kept failing: then the next lobby start.
void ChatManager::Reset_Join() {
  // Dropping the channel stops the polls, and clearing m_isSuccess_Init lets the next successful
  // list join by itself.
  m_currChannel.reset();
  m_isSuccess_Init = false;
  // With a limit of 3, the first and second failure in a row ask for the list again; the third
  // only logs, and Init has to reset the count.
  if (m_nAutoJoinFailures < kMaxAutoJoinFailures) Request_ChannelList();
  else engine::Log::Warning("chat: {0} joins failed in a row; the next lobby joins again", m_nAutoJoinFailures);
}

void ChatManager::Handle(const ChatEvent& event) {
  ChatController* window = ChatController::Instance();
  switch (event.kind) {
    case ChatEvent::Kind::MemberList: return Handle_MemberList(event);
    case ChatEvent::Kind::Join: return Handle_Join(event);
    case ChatEvent::Kind::Online:
      if (event.own) Reset_Join();
      return;
    case ChatEvent::Kind::ChatLine: return Handle_ChatLine(event);
    case ChatEvent::Kind::Notification:
      // A notification counts only from the known operator; while the operator's name is empty,
      // none is shown.
      if (window && Get_IsOperator(event.sender)) window->Add_SystemChat(event.message);
      return;
    case ChatEvent::Kind::GlobalMessage:
      if (window && event.success) window->Add_SystemChat(event.message);
      return;
    case ChatEvent::Kind::Exception: engine::Log::Debug("chat: {0}", event.message); return;
    case ChatEvent::Kind::Leave:
    case ChatEvent::Kind::Offline:
    case ChatEvent::Kind::Whisper: return;
  }
}

void ChatManager::Handle_MemberList(const ChatEvent& event) {
  // Copied up front because Reset_Join clears m_currChannel and the log line below still needs the
  // name.
  const std::string name = m_currChannel ? m_currChannel->m_sChannel : "";
  // The callback is taken out of the member before it is called, so a later MemberList event
  // cannot report the same join twice.
  if (JoinOutcome outcome = std::exchange(m_joinChannel_SuccessMethod, nullptr)) outcome(name, event.success);
  if (event.success) {
    m_nAutoJoinFailures = 0;
    return;
  }
  engine::Log::Info("chat: joining {0} failed: {1}", name, event.message);
  // Has to be counted before Reset_Join, which compares the count with the limit.
  ++m_nAutoJoinFailures;
  Reset_Join();
}

void ChatManager::Handle_Join(const ChatEvent& event) {
  ChatController* window = ChatController::Instance();
  // Join events of other members are ignored; only the player's own successful join is announced
  // in the window.
  if (!event.success || !event.own || !window || !m_currChannel) return;
  window->Show_Joined(m_currChannel->m_sChannel);
}

// A refused line of a banned sender shows the service's explanation; other failures are dropped.
void ChatManager::Handle_ChatLine(const ChatEvent& event) {
  ChatController* window = ChatController::Instance();
  if (!window) return;
  if (event.success) return window->Add_Chat(event.sender, event.message);
  if (event.errorCategory == ChatEvent::kChatBanned && event.errorDetail == ChatEvent::kChatBanned)
    window->Add_SystemChat(event.message);
}

