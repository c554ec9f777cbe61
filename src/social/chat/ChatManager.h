// The chat service: kept across scenes from its first use, it switches the backend's word filter on, lists
// the public channels, joins the first with room by itself, polls the connection every frame and joins
// anew after a failed join or a reconnection. Events reach the lobby's chat window on the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/BackendResult.h"
#include "backend/BackendService.h"
#include "engine/Behaviour.h"
#include "engine/Service.h"
#include "server/BackendManager.h"
#include "social/chat/Channel_Info.h"

class ChatManager : public engine::Behaviour, public engine::Service<ChatManager> {
 public:
  enum class eChannelType { E_PUBLIC = 0 };
  /// Told the outcome of a join the player chose: the channel's name and whether it succeeded.
  using JoinOutcome = std::function<void(const std::string&, bool)>;

  /// What the service tells a player it blocks for repeating lines.
  static constexpr const char* kRepeatBlockMessage = "채팅 도배로 인하여 일시적으로 채팅이 중지되었습니다.";
  /// Automatic joins in a row that may fail before the service waits for the next lobby start.
  static constexpr int kMaxAutoJoinFailures = 3;

  /// The channels of one list reply's "rows", in reply order; a row without a channel id or with a port
  /// that is no unsigned 16-bit number is left out (logged).
  static std::vector<Channel_Info> Read_ChannelList(const nlohmann::json& rows);

  /// At lobby start, after the chat window: the service's chat settings once, then the channel list.
  void Init();
  void Join_Channel(const Channel_Info& channel, JoinOutcome outcome = nullptr);
  /// Sends the line to the joined public channel; a failure is ignored.
  void ChatToChannel(eChannelType type, const std::string& message);

  const std::vector<Channel_Info>& Get_ChannelInfo_List() const { return m_listChannelInfo; }
  /// The joined (or joining) channel; null when there is none.
  const Channel_Info* Get_Curr_ChannelInfo() const { return m_currChannel ? &*m_currChannel : nullptr; }
  /// The operator's nickname from the service's settings, read at each chat start; "" until read.
  const std::string& Get_OperatorNickname() const { return m_sOperatorNickname; }
  bool Get_IsOperator(const std::string& nickname) const {
    return !m_sOperatorNickname.empty() && nickname == m_sOperatorNickname;
  }
  bool Get_IsSuccess_Init() const { return m_isSuccess_Init; }
  /// A chat start has sent the service its chat settings and asked for the channels.
  bool Get_IsStarted() const { return m_isInit_Handlers; }

 protected:
  void Update() override;

 private:
  void Request_ChannelList();
  void Refresh_ChannelList();
  void Reset_Join();
  void Handle(const backend::ChatEvent& event);
  void Handle_MemberList(const backend::ChatEvent& event);
  void Handle_Join(const backend::ChatEvent& event);
  void Handle_ChatLine(const backend::ChatEvent& event);
  void Request_Poll();

  std::vector<Channel_Info> m_listChannelInfo;
  std::optional<Channel_Info> m_currChannel;
  bool m_isSuccess_Init = false;
  bool m_isInit_Handlers = false;
  JoinOutcome m_joinChannel_SuccessMethod;
  std::string m_sOperatorNickname;
  int m_nAutoJoinFailures = 0;

  // The list and the poll in flight: the worker writes the answer (and the operator's name, or the
  // events) into state its request keeps alive, so the manager may go while one runs. One of each at a
  // time (m_isListing, m_isPolling: main thread only).
  struct stChannelListInFlight : BackendAnswer {
    std::string sOperatorNickname;
  };
  struct stPollInFlight : BackendAnswer {
    std::vector<backend::ChatEvent> events;
  };
  std::shared_ptr<stChannelListInFlight> m_bro = std::make_shared<stChannelListInFlight>();
  std::shared_ptr<stPollInFlight> m_poll = std::make_shared<stPollInFlight>();
  bool m_isListing = false;
  bool m_isListAgain = false;
  bool m_isPolling = false;
};
