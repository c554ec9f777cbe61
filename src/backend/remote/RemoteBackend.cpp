// The shared server's client: calls, retries, the kept session and the chat poll.
#include "backend/remote/RemoteBackend.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <condition_variable>

#include "backend/AccountRules.h"
#include "backend/SessionTokens.h"
#include "backend/remote/WireFormat.h"
#include "engine/Log.h"

namespace backend {

using nlohmann::json;

namespace {
// Turns each backend call into a JSON post to the shared server and sends it again only where a
// repeat does no harm. Call runs Send on the worker thread, so calls share one connection, go in
// order and block their caller until the answer is there. The chat poll has its own thread and
// connection, so its long waits hold up no other call. One mutex guards the session's tokens,
// another the channel, its events and the notices held back. Operator calls take a separate path,
// under their own lock and without retries.
BackendResult Unreachable(const std::string& url, const std::string& why) {
  return BackendResult::Fail("503", "ServerUnreachable", "the game server at " + url + " cannot be reached: " + why);
}

// The server refused before doing anything (too many requests): every call may be sent again.
bool RefusedUndone(const BackendResult& r) { return r.statusCode == "429" && r.errorCode == "TooManyRequests"; }
// The server could not reach its database: nothing was done, but only a repeatable call is sent again.
bool ServerBusy(const BackendResult& r) { return r.statusCode == "503" && r.errorCode == "DatabaseUnavailable"; }
}  // namespace

// Slashes at the end are cut because Send adds "/api/" itself.
RemoteBackend::RemoteBackend(RemoteBackendOptions options) : options_(std::move(options)) {
  while (!options_.url.empty() && options_.url.back() == '/') options_.url.pop_back();
  // Without a given token, the prefix and half of a random token's 64 digits make one of 44
  // characters.
  deviceToken_ = options_.deviceToken.empty() ? "remote-push-" + RandomToken().substr(0, 32) : options_.deviceToken;
}

// A client that goes away leaves its chat channel, so the channel's member count stays true; what it
// still had on its way nobody waits for.
RemoteBackend::~RemoteBackend() {
  // After Abandon or Shutdown the flag is already up, so no leave request is tried.
  if (!abandon_) {
    Abandon();
    // Send gives up while the flag is set, so it is lowered again for the leave request.
    abandon_ = false;
    bool joined;
    {
      // The lock ends with this block: LeaveChannel takes the same mutex, which is not recursive.
      std::lock_guard lock(chatMutex_);
      joined = !channel_.empty();
    }
    if (joined) LeaveChannel();
  }
  // Needed on both paths, since destroying a std::thread that is still joinable ends the program.
  StopChatPoll();
}

// The order matters: with the flag up first, the interrupted call does not retry and queued calls
// return unsent, so the wait at the end is short. The flag stays up, so later calls fail as
// unreachable too.
void RemoteBackend::Abandon() {
  abandon_ = true;
  http_.Interrupt();
  worker_.WaitUntilIdle();
}

// Calls under way get up to `grace` to finish; what is left then is cut off, and the chat poll
// ends last.
void RemoteBackend::Shutdown(std::chrono::milliseconds grace) {
  worker_.WaitUntilIdleFor(grace);
  Abandon();
  StopChatPoll();
}

// A null flag means the whole wait is served. The time is checked between steps, so 50 ms takes
// three steps of 20 and ends near 60.
void RemoteBackend::Wait(int ms, const std::atomic<bool>* cancel) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  // Short steps, so that a stop request ends the wait soon.
  while (std::chrono::steady_clock::now() < until && !(cancel && cancel->load()))
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 20)));
}

// Posts one call and retries it in a loop. With Repeat::No it goes out again only when the server
// surely did nothing; with Repeat::Yes also after a lost answer or a busy database. The result is
// that of the last try.
BackendResult RemoteBackend::Send(remote::HttpClient& http, const char* name, const json& args, Repeat repeat,
                                  int timeoutMs, const std::atomic<bool>* cancel) {
  const std::string url = options_.url + "/api/" + name;
  // A text that is not UTF-8 cannot travel as JSON: the call fails as the embedded backend's does when
  // it cannot store such a value.
  std::string body;
  try {
    body = args.dump();
  } catch (const std::exception& e) {
    return BackendResult::Fail("500", "InternalError", std::string("the request cannot be written: ") + e.what());
  }
  BackendResult result;
  for (int attempt = 0;; ++attempt) {
    // Given up before the first try there is no result yet, so one is made; later the last try's
    // result is returned.
    if (cancel && cancel->load())
      return attempt ? result : Unreachable(options_.url, "the request was given up before it was sent");
    // Read anew for each try, so a retry carries the tokens a refresh has stored meanwhile.
    std::string token = AccessToken();
    std::vector<std::string> headers;
    if (!token.empty()) headers.push_back("Authorization: Bearer " + token);
    remote::HttpAnswer answer =
        http.Post(url, body, headers, timeoutMs, options_.connectTimeoutMs, cancel, repeat == Repeat::No);
    bool again;
    long retryAfter = 0;
    if (answer.curlCode != 0) {
      result = Unreachable(options_.url, answer.error);
      // After a time-out the server may have done the work, so only a repeatable call goes again;
      // a connection that was never made lets any call go again.
      again = answer.neverSent || repeat == Repeat::Yes;
    } else {
      result = wire::ResultFromText(answer.body, answer.status);
      again = RefusedUndone(result) || (ServerBusy(result) && repeat == Repeat::Yes);
      // The header's value is in seconds and the waits here in milliseconds: 2 becomes 2000.
      retryAfter = wire::Number(result.returnValue, "retryAfterMs", answer.retryAfterSeconds * 1000);
    }
    // Comes before the log below, so that a transfer this client cut itself is not reported as a
    // lost server.
    if (cancel && cancel->load()) return result;
    bool reached = answer.curlCode == 0;
    // exchange returns the old value, so a line is logged when the state changes, not for each
    // failed try. The worker and the chat poll share this flag.
    if (reachable_.exchange(reached) != reached)
      reached ? engine::Log::Info("backend: the game server at {0} answers again", options_.url)
              : engine::Log::Warning("backend: {0}", result.message);
    // `retries` counts the tries after the first: 2 allows three sends.
    if (!again || attempt >= options_.retries) return result;
    // Doubles with each try: 200 ms gives 200, 400, 800. A wait the server names goes before it,
    // cut to ten seconds at most.
    int backoff = options_.backoffMs << attempt;
    Wait(retryAfter > 0 ? static_cast<int>(std::min<long>(retryAfter, 10000)) : backoff, cancel);
  }
}

// Blocks until the worker has run the call, which is why the lambda may capture by reference. From
// inside an Async operation it runs at once, being on the worker already.
BackendResult RemoteBackend::Call(const char* name, json args, Repeat repeat) {
  BackendResult result;
  worker_.RunAndWait([&] { result = Send(http_, name, args, repeat, options_.timeoutMs, &abandon_); });
  return result;
}

std::string RemoteBackend::AccessToken() {
  std::lock_guard lock(tokenMutex_);
  return access_;
}

// Moves the session's tokens out of the answer into this object, so callers do not get them in the
// value. A failed answer, or one whose value is no object, leaves the kept tokens as they were.
BackendResult RemoteBackend::KeepSession(BackendResult answer) {
  if (!answer.isSuccess || !answer.returnValue.is_object()) return answer;
  json session = answer.returnValue.value("session", json::object());
  answer.returnValue.erase("session");
  std::lock_guard lock(tokenMutex_);
  access_ = wire::Text(session, "access");
  refresh_ = wire::Text(session, "refresh");
  return answer;
}

// --- Client life ---------------------------------------------------------------------------------

// The server is asked once, so that a start-up without it shows the notice at once.
BackendResult RemoteBackend::Initialize() {
  // rfind from position 0 can match only at the very start, so this is a prefix test.
  if (options_.url.rfind("http://", 0) != 0 && options_.url.rfind("https://", 0) != 0)
    return BackendResult::Fail("400", "BadParameter", "the backend address is not http:// or https://: " + options_.url);
  BackendResult r = GetServerTime();
  if (!r.isSuccess) return r;
  // Set only after the server has answered; the release order shows the writes before it to a
  // thread that reads the flag with acquire.
  initialized_.store(true, std::memory_order_release);
  return BackendResult::Ok();
}

// Queues the operation on the worker and returns at once. The completion runs on the worker too,
// so a slow one delays the calls behind it. An exception leaving the task would end the program,
// so both steps catch everything.
void RemoteBackend::Async(Operation operation, Completion completion) {
  worker_.Post([this, operation = std::move(operation), completion = std::move(completion)] {
    BackendResult result;
    try {
      result = operation ? operation(*this) : BackendResult::Fail("400", "BadParameter", "no operation");
    } catch (const std::exception& e) {
      result = BackendResult::Fail("500", "InternalError", e.what());
    } catch (...) {
      result = BackendResult::Fail("500", "InternalError", "the operation failed");
    }
    // The completion has a try of its own: its failure is only logged, as the operation's result
    // is already settled.
    if (!completion) return;
    try {
      completion(result);
    } catch (const std::exception& e) {
      engine::Log::Error("backend: a completion failed: {0}", e.what());
    } catch (...) {
      engine::Log::Error("backend: a completion failed");
    }
  });
}

// Called from an operation or a completion it returns at once, because that code is on the worker
// itself.
void RemoteBackend::WaitForPendingCalls() { worker_.WaitUntilIdle(); }

// --- Calls ---------------------------------------------------------------------------------------

BackendResult RemoteBackend::GetServerStatus() { return Call("GetServerStatus", json::object(), Repeat::Yes); }
BackendResult RemoteBackend::GetLatestClientVersion() { return Call("GetLatestClientVersion", json::object(), Repeat::Yes); }
BackendResult RemoteBackend::GetServerTime() { return Call("GetServerTime", json::object(), Repeat::Yes); }
BackendResult RemoteBackend::GetPaymentAnswer() { return Call("GetPaymentAnswer", json::object(), Repeat::Yes); }
BackendResult RemoteBackend::GetOperatorNickname() { return Call("GetOperatorNickname", json::object(), Repeat::Yes); }

// Signing in again finds the account the first try found or made; at most a session nobody holds is
// left to expire. So a sign-in lost in a crowd of players starting at once is sent again.
BackendResult RemoteBackend::AuthorizeFederation(const std::string& idToken, const std::string& federation,
                                                 const std::string& etc) {
  return KeepSession(
      Call("AuthorizeFederation", {{"idToken", idToken}, {"federation", federation}, {"etc", etc}}, Repeat::Yes));
}

BackendResult RemoteBackend::CheckAccessToken() { return Call("CheckAccessToken", json::object(), Repeat::Yes); }

BackendResult RemoteBackend::RefreshAccessToken() {
  std::string refresh;
  {
    // The lock must be gone before Call: Send reads the access token under the same mutex on the
    // worker, and both threads would wait forever.
    std::lock_guard lock(tokenMutex_);
    refresh = refresh_;
  }
  if (refresh.empty()) return BackendResult::Fail("401", "Unauthorized", "not signed in");
  return KeepSession(Call("RefreshAccessToken", {{"refreshToken", refresh}}, Repeat::No));
}

// The poll stops first because it sends with the token being given up. The server is told only
// when there is a token, and both tokens are cleared whatever it answers.
void RemoteBackend::SignOut() {
  StopChatPoll();
  if (!AccessToken().empty()) Call("SignOut", json::object(), Repeat::Yes);
  std::lock_guard lock(tokenMutex_);
  access_.clear(), refresh_.clear();
}

BackendResult RemoteBackend::GetAccount() { return Call("GetAccount", json::object(), Repeat::Yes); }
// The shared rule first: a name that is not even UTF-8 cannot be sent, and is refused as the server would.
BackendResult RemoteBackend::CheckNicknameFree(const std::string& nickname) {
  if (!IsValidNickname(nickname)) return BackendResult::Fail("400", "UndefinedParameter", "the nickname is not allowed");
  return Call("CheckNicknameFree", {{"nickname", nickname}}, Repeat::Yes);
}
BackendResult RemoteBackend::SetNickname(const std::string& nickname) {
  if (!IsValidNickname(nickname)) return BackendResult::Fail("400", "UndefinedParameter", "the nickname is not allowed");
  return Call("SetNickname", {{"nickname", nickname}}, Repeat::Yes);
}
BackendResult RemoteBackend::GetChartList() { return Call("GetChartList", json::object(), Repeat::Yes); }
BackendResult RemoteBackend::GetChartFile(const std::string& fileId) {
  return Call("GetChartFile", {{"fileId", fileId}}, Repeat::Yes);
}
BackendResult RemoteBackend::ReadOwnRows(const std::string& table, int limit) {
  return Call("ReadOwnRows", {{"table", table}, {"limit", limit}}, Repeat::Yes);
}
BackendResult RemoteBackend::ReadRowsOf(const std::string& table, const std::string& ownerInDate, int limit) {
  return Call("ReadRowsOf", {{"table", table}, {"ownerInDate", ownerInDate}, {"limit", limit}}, Repeat::Yes);
}
// An insert run twice could leave two rows, so a lost answer is reported and not retried.
BackendResult RemoteBackend::Insert(const std::string& table, const Param& param) {
  return Call("Insert", {{"table", table}, {"param", param}}, Repeat::No);
}
// Merging the same columns twice leaves what merging them once does.
BackendResult RemoteBackend::Update(const std::string& table, const std::string& inDate, const Param& param) {
  return Call("Update", {{"table", table}, {"inDate", inDate}, {"param", param}}, Repeat::Yes);
}
BackendResult RemoteBackend::WriteTables(const std::vector<TableWrite>& writes) {
  // One insert makes the whole batch unrepeatable; all_of is true for an empty list, so that
  // counts as repeatable.
  bool updatesOnly = std::all_of(writes.begin(), writes.end(), [](const TableWrite& w) { return w.kind == TableWrite::Kind::Update; });
  return Call("WriteTables", {{"writes", wire::WritesToJson(writes)}}, updatesOnly ? Repeat::Yes : Repeat::No);
}
BackendResult RemoteBackend::ReadTables(const std::vector<TableRead>& reads) {
  return Call("ReadTables", {{"reads", wire::ReadsToJson(reads)}}, Repeat::Yes);
}
BackendResult RemoteBackend::ReadPublicRows(const std::string& table, int limit, const std::string& startKey) {
  return Call("ReadPublicRows", {{"table", table}, {"limit", limit}, {"startKey", startKey}}, Repeat::Yes);
}
// Not repeatable, like Insert: a second run could log the record twice.
BackendResult RemoteBackend::InsertLog(const std::string& type, const Param& param) {
  return Call("InsertLog", {{"type", type}, {"param", param}}, Repeat::No);
}
BackendResult RemoteBackend::RegisterPushToken(const std::string& token) {
  return Call("RegisterPushToken", {{"token", token}}, Repeat::Yes);
}
BackendResult RemoteBackend::RemovePushToken() { return Call("RemovePushToken", json::object(), Repeat::Yes); }
BackendResult RemoteBackend::ListPosts() { return Call("ListPosts", json::object(), Repeat::Yes); }
// A claim carries a request id of its own: the server answers a repeat of it as it answered the first,
// so a claim whose answer was lost is asked again without crediting the mail twice or never.
BackendResult RemoteBackend::ClaimPost(const std::string& postInDate) {
  // The id is drawn once, before Send writes the body, so all tries of this call carry the same
  // one; calling ClaimPost again draws a new id.
  return Call("ClaimPost", {{"postInDate", postInDate}, {"requestId", RandomToken()}}, Repeat::Yes);
}
BackendResult RemoteBackend::ClaimAllPosts() {
  return Call("ClaimAllPosts", {{"requestId", RandomToken()}}, Repeat::Yes);
}
BackendResult RemoteBackend::ListNotices(int limit, const std::string& startKey) {
  return Call("ListNotices", {{"limit", limit}, {"startKey", startKey}}, Repeat::Yes);
}
BackendResult RemoteBackend::ListEvents(int limit, const std::string& startKey) {
  return Call("ListEvents", {{"limit", limit}, {"startKey", startKey}}, Repeat::Yes);
}
BackendResult RemoteBackend::GetChannelList() { return Call("GetChannelList", json::object(), Repeat::Yes); }

// --- Chat ----------------------------------------------------------------------------------------

void RemoteBackend::PushChatEvent(ChatEvent event) {
  {
    // Callers must not hold chatMutex_; code that does adds to chatEvents_ directly.
    std::lock_guard lock(chatMutex_);
    chatEvents_.push_back(std::move(event));
  }
  chatArrived_.notify_all();
}

// Waits until `count` events are queued and unread, or the limit passes (false). It takes none
// out, and notices still held back do not count.
bool RemoteBackend::WaitForChatEvents(size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(chatMutex_);
  return chatArrived_.wait_for(lock, limit, [&] { return chatEvents_.size() >= count; });
}

// Only the uuid is sent; the first two parameters are not used. The server is asked first, so a
// refused join leaves the earlier channel and its poll running.
BackendResult RemoteBackend::JoinChannel(const std::string&, unsigned short, const std::string& uuid) {
  BackendResult r = Call("JoinChannel", {{"uuid", uuid}}, Repeat::Yes);
  if (r.isSuccess) {
    // Done before taking chatMutex_: the poll thread needs that mutex to finish, so joining it
    // with the lock held could hang.
    StopChatPoll();
    {
      std::lock_guard lock(chatMutex_);
      channel_ = uuid;
      ownName_ = wire::Text(r.returnValue, "nickname");
      // The new poll starts from here: with 40, its first request asks for lines after 40.
      lastLine_ = wire::Number(r.returnValue, "lastLine", 0);
      ReleaseHeldLocked(lastLine_);
      chatEvents_.push_back({ChatEvent::Kind::Join, true, true, uuid, ownName_, ""});
    }
    r.returnValue = {{"channel", uuid}};
    StartChatPoll();
  }
  // Sent for a refused join as well, with the failure flag and the server's message.
  PushChatEvent({ChatEvent::Kind::MemberList, r.isSuccess, true, uuid, "", r.message});
  return r;
}

// Stops the poll, forgets the channel, then tells the server. The Leave event is queued even if
// that call fails, since this client is out either way; the return value reports the failure.
BackendResult RemoteBackend::LeaveChannel() {
  StopChatPoll();
  std::string channel;
  {
    std::lock_guard lock(chatMutex_);
    // Takes the name and empties channel_ in one step under the lock.
    channel.swap(channel_);
    ReleaseHeldLocked(LLONG_MAX);  // no poll brings more lines: what is held goes out now
  }
  if (channel.empty()) return BackendResult::Ok();
  BackendResult r = Call("LeaveChannel", json::object(), Repeat::Yes);
  PushChatEvent({ChatEvent::Kind::Leave, true, true, channel, "", ""});
  return r.isSuccess ? BackendResult::Ok() : r;
}

BackendResult RemoteBackend::ChatToChannel(const std::string& message) {
  return SayLine("ChatToChannel", {{"message", message}});
}

BackendResult RemoteBackend::WhisperToPlayer(const std::string& nickname, const std::string& message) {
  return SayLine("WhisperToPlayer", {{"nickname", nickname}, {"message", message}});
}

// Sends a line once, as a repeat could show it twice. A chat ban also becomes a failed ChatLine
// event with the player's block message; other answers go back unchanged.
BackendResult RemoteBackend::SayLine(const char* name, json args) {
  BackendResult r = Call(name, std::move(args), Repeat::No);
  if (r.statusCode != "403" || r.errorCode != "ChatBanned") return r;
  {
    std::lock_guard lock(chatMutex_);
    r.message = blockMessage_;
    ChatEvent told{ChatEvent::Kind::ChatLine, false, true, channel_, wire::Text(r.returnValue, "nickname"), blockMessage_};
    told.errorCategory = told.errorDetail = ChatEvent::kChatBanned;
    held_.push_back({wire::Number(r.returnValue, "lastLine", 0), std::move(told)});
    // Without a channel no poll runs to bring the lines first.
    ReleaseHeldLocked(channel_.empty() ? LLONG_MAX : lastLine_);
  }
  chatArrived_.notify_all();
  // The nickname and line number were for this method; the caller gets an empty object.
  r.returnValue = json::object();
  return r;
}

void RemoteBackend::ReleaseHeldLocked(long long upTo) {
  auto waiting = std::stable_partition(held_.begin(), held_.end(),
                                       [upTo](const HeldEvent& h) { return h.afterLine > upTo; });
  for (auto it = waiting; it != held_.end(); ++it) chatEvents_.push_back(std::move(it->event));
  held_.erase(waiting, held_.end());
}

// Takes effect at the next PollChat, also for lines already queued.
BackendResult RemoteBackend::SetChatFilter(bool on) {
  chatFilter_ = on;
  return BackendResult::Ok();
}

// An empty message is refused and the earlier one stays; notices already made keep their text.
BackendResult RemoteBackend::SetChatBlockMessage(const std::string& message) {
  if (message.empty()) return BackendResult::Fail("400", "BadParameter", "the block message is empty");
  std::lock_guard lock(chatMutex_);
  blockMessage_ = message;
  return BackendResult::Ok();
}

// The filter is the receiving client's switch, applied as lines are handed out, as the embedded
// backend applies it: players' lines only, never the operator's.
std::vector<ChatEvent> RemoteBackend::PollChat() {
  // Copying and clearing under one lock hands each event out once, even with the poll adding more.
  std::lock_guard lock(chatMutex_);
  std::vector<ChatEvent> out(chatEvents_.begin(), chatEvents_.end());
  chatEvents_.clear();
  // Events without success are passed over, so the player's own block message stays as written.
  if (chatFilter_)
    for (ChatEvent& e : out)
      if (e.success && (e.kind == ChatEvent::Kind::ChatLine || e.kind == ChatEvent::Kind::Whisper))
        e.message = FilterChatWords(e.message);
  return out;
}

// The earlier thread must have been joined, as assigning to a joinable std::thread ends the
// program. The flag is lowered first, or the new loop would stop at once.
void RemoteBackend::StartChatPoll() {
  chatStop_ = false;
  chatThread_ = std::thread([this] { ChatPollLoop(); });
}

// The flag goes up before the interrupt, so the loop leaves when its transfer breaks off. With no
// thread running, only the flag changes.
void RemoteBackend::StopChatPoll() {
  chatStop_ = true;
  if (chatThread_.joinable()) chatHttp_.Interrupt();
  if (chatThread_.joinable()) chatThread_.join();
}

// Asks again and again for the lines after the last one seen. The lock is held only to read that
// number and to store an answer, not during the request, so the other chat methods stay quick.
void RemoteBackend::ChatPollLoop() {
  while (!chatStop_) {
    long long after;
    {
      std::lock_guard lock(chatMutex_);
      after = lastLine_;
    }
    // The server may hold the request for longPollMs, so the time-out is that plus the usual one:
    // 20000 and 5000 allow 25000 ms.
    BackendResult r = Send(chatHttp_, "PollChat", {{"after", after}, {"waitMs", options_.longPollMs}}, Repeat::Yes,
                           options_.longPollMs + options_.timeoutMs, &chatStop_);
    // An answer that comes in with the stop is dropped and lastLine_ stays where it was.
    if (chatStop_) return;
    // The server is away, the session ended or the answer has no lines: try again after a while, as long
    // as the channel is kept.
    if (!r.isSuccess || !r.returnValue.is_object() || !r.returnValue.contains("lines")) {
      // At least half a second; a backoff of 200 ms gives a full one.
      Wait(std::max(options_.backoffMs, 100) * 5, &chatStop_);
      continue;
    }
    const json lines = wire::List(r.returnValue, "lines");
    std::lock_guard lock(chatMutex_);
    if (!lines.empty()) chatArrived_.notify_all();  // the waiter wakes once this lock is let go
    for (const auto& line : lines) {
      ChatEvent e;
      std::string kind = wire::Text(line, "kind");
      // A kind not named here counts as an ordinary chat line.
      e.kind = kind == "notification" ? ChatEvent::Kind::Notification
               : kind == "global"     ? ChatEvent::Kind::GlobalMessage
               : kind == "whisper"    ? ChatEvent::Kind::Whisper
                                      : ChatEvent::Kind::ChatLine;
      e.sender = wire::Text(line, "sender");
      e.message = wire::Text(line, "message");
      e.channel = wire::Text(line, "channel");
      // Without a known name, a line with an empty sender would otherwise count as the player's
      // own.
      e.own = !ownName_.empty() && e.sender == ownName_;
      // Never goes back: ids 11, 13, 12 leave 13, and the next request asks for lines after 13.
      lastLine_ = std::max(lastLine_, wire::Number(line, "id", lastLine_));
      chatEvents_.push_back(std::move(e));
    }
    // Follows the loop, so a held notice lands behind the lines it waited for.
    ReleaseHeldLocked(lastLine_);
  }
}

// --- Operator calls ------------------------------------------------------------------------------

BackendResult RemoteAdmin::Post(const char* name, const json& args) {
  // Held for the whole transfer, as the one HTTP client serves a single request at a time; a
  // second operator call waits here.
  std::lock_guard lock(mutex_);
  std::string url = url_;
  while (!url.empty() && url.back() == '/') url.pop_back();
  // Broken UTF-8 is replaced, where Send refuses it. Allows 30 seconds in all and 3 to connect,
  // with no flag to cancel it.
  remote::HttpAnswer answer = http_.Post(url + "/admin/" + name, args.dump(-1, ' ', false, json::error_handler_t::replace),
                                         {"X-Admin-Key: " + key_}, 30000, 3000);
  if (answer.curlCode != 0) return Unreachable(url, answer.error);
  return wire::ResultFromText(answer.body, answer.status);
}

// Like the operator calls after it, this only packs its arguments and checks none of them on this
// side.
BackendResult RemoteAdmin::AdminPostMail(const std::string& nickname, const std::string& itemType, long long itemCount,
                                         const std::string& title, const std::string& content, int expireDays) {
  return Post("AdminPostMail", {{"nickname", nickname}, {"itemType", itemType}, {"itemCount", itemCount},
                                {"title", title}, {"content", content}, {"expireDays", expireDays}});
}
BackendResult RemoteAdmin::AdminPostNotice(const std::string& title, const std::string& content) {
  return Post("AdminPostNotice", {{"title", title}, {"content", content}});
}
BackendResult RemoteAdmin::AdminPostEvent(const std::string& title, const std::string& content,
                                          const std::string& startDate, const std::string& endDate) {
  return Post("AdminPostEvent", {{"title", title}, {"content", content}, {"startDate", startDate}, {"endDate", endDate}});
}
BackendResult RemoteAdmin::AdminListAccounts() { return Post("AdminListAccounts", json::object()); }
BackendResult RemoteAdmin::AdminBlockAccount(const std::string& nickname, const std::string& reason,
                                             const std::string& period, long long seconds) {
  return Post("AdminBlockAccount", {{"nickname", nickname}, {"reason", reason}, {"period", period}, {"seconds", seconds}});
}
BackendResult RemoteAdmin::AdminUnblockAccount(const std::string& nickname) {
  return Post("AdminUnblockAccount", {{"nickname", nickname}});
}
BackendResult RemoteAdmin::AdminReadPlayerRows(const std::string& nickname) {
  return Post("AdminReadPlayerRows", {{"nickname", nickname}});
}
BackendResult RemoteAdmin::AdminSetSetting(const std::string& key, const std::string& value) {
  return Post("AdminSetSetting", {{"key", key}, {"value", value}});
}
BackendResult RemoteAdmin::AdminNotify(const std::string& subject, const std::string& message) {
  return Post("AdminNotify", {{"subject", subject}, {"message", message}});
}

}  // namespace backend
