// The game backend's client for the shared server: every BackendService call is a JSON post over libcurl
// (see WireFormat.h). Calls run on a worker thread, as the embedded backend's do; the tokens stay in the
// client. A call that is safe to repeat is tried again with growing waits when the server cannot be
// reached or asks the client to slow down; when it still cannot, the answer says so plainly ("503",
// "ServerUnreachable"). Chat lines come by long poll on a thread of their own, which fills the queue
// that PollChat only drains: the game's per-frame poll never waits on the network.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "backend/BackendAdmin.h"
#include "backend/BackendService.h"
#include "backend/ChatRules.h"
#include "backend/Worker.h"
#include "backend/remote/HttpClient.h"

namespace backend {

struct RemoteBackendOptions {
  std::string url;               // the server's address, "http://host:port"
  int timeoutMs = 10000;         // one request's limit
  int connectTimeoutMs = 3000;
  int retries = 3;               // further tries of a call that may be repeated
  int backoffMs = 200;           // the first wait between tries; each wait doubles
  int longPollMs = 15000;        // how long the server holds a chat poll open
  std::string deviceToken;       // this device's push token; "" makes one per client
};

class RemoteBackend : public BackendService {
 public:
  explicit RemoteBackend(RemoteBackendOptions options);
  ~RemoteBackend() override;

  BackendResult Initialize() override;
  bool IsInitialized() const override { return initialized_.load(std::memory_order_acquire); }
  std::string Address() const override { return options_.url; }
  void Async(Operation operation, Completion completion) override;
  void WaitForPendingCalls() override;
  bool WaitForPendingCallsFor(std::chrono::milliseconds limit) override { return worker_.WaitUntilIdleFor(limit); }
  /// Once the grace is over, gives up what is queued and the request on its way (its connection is
  /// shut); stops the chat poll and leaves the channel to the server's lease.
  void Shutdown(std::chrono::milliseconds grace) override;
  BackendResult GetServerStatus() override;
  BackendResult GetLatestClientVersion() override;
  BackendResult GetServerTime() override;
  BackendResult GetPaymentAnswer() override;
  BackendResult GetOperatorNickname() override;
  BackendResult AuthorizeFederation(const std::string& idToken, const std::string& federation,
                                    const std::string& etc) override;
  BackendResult CheckAccessToken() override;
  BackendResult RefreshAccessToken() override;
  void SignOut() override;
  BackendResult GetAccount() override;
  BackendResult CheckNicknameFree(const std::string& nickname) override;
  BackendResult SetNickname(const std::string& nickname) override;
  BackendResult GetChartList() override;
  BackendResult GetChartFile(const std::string& fileId) override;
  BackendResult ReadOwnRows(const std::string& table, int limit) override;
  BackendResult ReadRowsOf(const std::string& table, const std::string& ownerInDate, int limit) override;
  BackendResult Insert(const std::string& table, const Param& param) override;
  BackendResult Update(const std::string& table, const std::string& inDate, const Param& param) override;
  BackendResult WriteTables(const std::vector<TableWrite>& writes) override;
  BackendResult ReadTables(const std::vector<TableRead>& reads) override;
  BackendResult ReadPublicRows(const std::string& table, int limit, const std::string& startKey) override;
  BackendResult InsertLog(const std::string& type, const Param& param) override;
  std::string DevicePushToken() override { return deviceToken_; }
  BackendResult RegisterPushToken(const std::string& token) override;
  BackendResult RemovePushToken() override;
  BackendResult ListPosts() override;
  BackendResult ClaimPost(const std::string& postInDate) override;
  BackendResult ClaimAllPosts() override;
  BackendResult ListNotices(int limit, const std::string& startKey) override;
  BackendResult ListEvents(int limit, const std::string& startKey) override;
  BackendResult GetChannelList() override;
  BackendResult JoinChannel(const std::string& host, unsigned short port, const std::string& uuid) override;
  BackendResult LeaveChannel() override;
  BackendResult ChatToChannel(const std::string& message) override;
  std::vector<ChatEvent> PollChat() override;
  BackendResult SetChatFilter(bool on) override;
  BackendResult SetChatBlockMessage(const std::string& message) override;
  BackendResult WhisperToPlayer(const std::string& nickname, const std::string& message) override;

  /// Waits until the chat queue holds `count` events or the time is up; for callers that may block
  /// (tests, tools), never the game's frame.
  bool WaitForChatEvents(size_t count, std::chrono::milliseconds limit);

 private:
  enum class Repeat { No, Yes };
  /// Posts the call from the worker and reads its answer.
  BackendResult Call(const char* name, nlohmann::json args, Repeat repeat);
  /// One call with its retries, on the calling thread's client.
  BackendResult Send(remote::HttpClient& http, const char* name, const nlohmann::json& args, Repeat repeat, int timeoutMs,
                     const std::atomic<bool>* cancel);
  /// Keeps a new session's tokens and takes them out of the answer.
  BackendResult KeepSession(BackendResult answer);
  std::string AccessToken();
  void PushChatEvent(ChatEvent event);
  /// Sends a player's line; a refusal for repeating lines is told by a failed chat line with the block
  /// message, queued once the poll has brought the lines the sender could see before it.
  BackendResult SayLine(const char* name, nlohmann::json args);
  /// Under chatMutex_: queues the held refusals that wait for no line after `upTo`.
  void ReleaseHeldLocked(long long upTo);
  void StartChatPoll();
  void StopChatPoll();
  void ChatPollLoop();
  void Wait(int ms, const std::atomic<bool>* cancel);
  /// Ends the worker's requests, queued and on their way, as given up, and waits until it is idle.
  void Abandon();

  RemoteBackendOptions options_;
  std::string deviceToken_;
  std::atomic<bool> initialized_{false};
  std::atomic<bool> reachable_{true};
  std::atomic<bool> abandon_{false};  // the worker's requests end unsent or unanswered

  std::mutex tokenMutex_;
  std::string access_, refresh_;

  // The chat poll's state: the channel, the last line seen, the held refusals and the block message,
  // under chatMutex_.
  std::mutex chatMutex_;
  std::condition_variable chatArrived_;
  std::deque<ChatEvent> chatEvents_;
  std::string channel_, ownName_;
  long long lastLine_ = 0;
  struct HeldEvent {
    long long afterLine;
    ChatEvent event;
  };
  std::vector<HeldEvent> held_;
  std::string blockMessage_ = kDefaultChatBlockMessage;
  std::atomic<bool> chatFilter_{false};  // applied as PollChat hands lines out
  std::atomic<bool> chatStop_{false};
  std::thread chatThread_;
  remote::HttpClient chatHttp_;  // the chat poll's own, so the worker stays free while a poll waits

  remote::HttpClient http_;  // the worker's
  Worker worker_;    // last: joined first, while the rest still lives
};

/// The operator's calls on the shared server, with its operator key.
class RemoteAdmin : public BackendAdmin {
 public:
  RemoteAdmin(std::string url, std::string adminKey) : url_(std::move(url)), key_(std::move(adminKey)) {}
  BackendResult AdminPostMail(const std::string& nickname, const std::string& itemType, long long itemCount,
                              const std::string& title, const std::string& content, int expireDays) override;
  BackendResult AdminPostNotice(const std::string& title, const std::string& content) override;
  BackendResult AdminPostEvent(const std::string& title, const std::string& content, const std::string& startDate,
                               const std::string& endDate) override;
  BackendResult AdminListAccounts() override;
  BackendResult AdminBlockAccount(const std::string& nickname, const std::string& reason, const std::string& period,
                                  long long seconds) override;
  BackendResult AdminUnblockAccount(const std::string& nickname) override;
  BackendResult AdminReadPlayerRows(const std::string& nickname) override;
  BackendResult AdminSetSetting(const std::string& key, const std::string& value) override;
  BackendResult AdminNotify(const std::string& subject, const std::string& message) override;

 private:
  BackendResult Post(const char* name, const nlohmann::json& args);
  std::string url_, key_;
  std::mutex mutex_;
  remote::HttpClient http_;
};

}  // namespace backend
