// The HTTP side of a server process: metering, reading the body, the session check, then the call.
#include "backend/server/GameServer.h"

#include <httplib.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>

#include "backend/TextRules.h"
#include "backend/server/ConnectionGate.h"
#include "backend/remote/WireFormat.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace backend::server {

using nlohmann::json;
using wire::Number;
using wire::Text;

namespace {
// Start opens the database side and binds the socket, and Run lets the gate feed whole requests to
// httplib, which routes them to Serve. Serve finds the caller, meters it, checks the body and, for
// operator calls, the key; Dispatch then looks the name up in one of two tables, applies any armed
// fault, checks the session and runs the call on the store. Answers are written as JSON here, with
// bytes that are not valid UTF-8 replaced rather than thrown on. Chat polls wait on the hub while
// holding their request thread, so stopping ends the requests before the hub.
void Answer(httplib::Response& res, const BackendResult& result, int httpStatus = 200) {
  res.status = httpStatus;
  res.set_content(wire::ResultToJson(result).dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

// Gives "" when the header is missing or does not begin with exactly this prefix; Serve then
// treats the caller as not signed in.
std::string BearerToken(const httplib::Request& req) {
  std::string header = req.get_header_value("Authorization");
  const std::string prefix = "Bearer ";
  return header.rfind(prefix, 0) == 0 ? header.substr(prefix.size()) : "";
}

// Compares every byte whatever the first difference, so the time taken tells nothing of the key.
bool SameKey(const std::string& given, const std::string& kept) {
  // An empty kept key matches nothing, not even an empty given one, so operator calls stay refused
  // until a key is set.
  if (kept.empty() || given.size() != kept.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < kept.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ kept[i]);
  return diff == 0;
}

// The range is applied before the cast, so a huge number cannot wrap: 5000 becomes 1000, -7
// becomes -1, and a missing limit is 10.
int Limit(const json& args) { return static_cast<int>(std::clamp(Number(args, "limit", 10), -1LL, 1000LL)); }
}  // namespace

// The library parses and routes each request; the connections are the gate's.
class HttpServer : public httplib::Server {
 public:
  using httplib::Server::process_request;
  /// The bound socket, which the library then no longer listens on or closes.
  int TakeListeningSocket() { return static_cast<int>(svr_sock_.exchange(INVALID_SOCKET)); }
};

// The sign-up option is per minute and the limiter takes a rate per second: 6 a minute becomes
// 0.1.
GameServer::GameServer(ServerOptions options)
    : options_(std::move(options)),
      limiter_(options_.requestsPerSecond, options_.burst),
      signUps_(options_.signUpsPerMinute / 60.0, options_.signUpBurst) {
  store_ = std::make_unique<ServerStore>(options_, pool_);
  GateLimits limits;
  limits.threads = options_.threads;
  limits.requestMs = options_.requestMs;
  limits.idleMs = options_.idleMs;
  limits.perAddress = options_.connectionsPerAddress;
  limits.maxBodyBytes = options_.maxBodyBytes;
  limits.unlimited = options_.trustedProxies;
  // Runs on the gate's request threads and uses http_, which exists only after Start; Run checks
  // for it before the gate begins. The connection is kept only when the library succeeded and did
  // not ask to close it.
  gate_ = std::make_unique<ConnectionGate>(limits, [this](GateStream& stream, bool last) {
    bool closed = false;
    return http_->process_request(stream, last, closed, nullptr) && !closed;
  });
  // The calls hold a reference to the store, so the tables are filled only after it is made.
  AddCalls();
  AddAdminCalls();
}

GameServer::~GameServer() {
  Stop();
  // Closed after Stop has joined the background loop, which would otherwise still be polling this
  // descriptor. A Run on the caller's own thread must have returned by now.
  if (listening_ >= 0) ::close(listening_);
}

bool GameServer::Start(std::string& error) {
  // The steps run in this order and stop at the first that fails, so no socket is bound unless the
  // database side is ready.
  if (!pool_.Open(options_.conninfo, options_.dbConnections, error) || !store_->Prepare(error) ||
      !hub_.Start(options_.conninfo, ServerStore::kChatChannel, error))
    return false;
  http_ = std::make_unique<HttpServer>();
  http_->set_payload_max_length(options_.maxBodyBytes);
  http_->set_keep_alive_max_count(1000);
  // The library takes whole seconds, at least one: 3500 ms becomes 3 and 500 ms becomes 1. Idle
  // connections are closed by the gate, which keeps to the milliseconds.
  http_->set_keep_alive_timeout(std::max(1, options_.idleMs / 1000));
  // The captured word becomes the name of the call that Serve hands to Dispatch.
  http_->Post(R"(/api/(\w+))", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res, false); });
  http_->Post(R"(/admin/(\w+))", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res, true); });
  // httplib's own refusals (a body above the limit, an unknown path) get an answer the client reads.
  http_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
    // Serve's own refusals already have a JSON body, which must not be overwritten here.
    if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;  // a refusal of ours
    std::string why = res.status == 413 ? "the request is larger than the server takes" : "no such call";
    Answer(res, BackendResult::Fail(std::to_string(res.status), res.status == 413 ? "TooLarge" : "NotFound", why),
           res.status);
    return httplib::Server::HandlerResponse::Handled;
  }));
  // Address reuse lets a restarted server bind its port while connections of the last run are
  // still winding down.
  http_->set_socket_options([](socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Port 0 lets the system choose, and port_ keeps the number it chose; a fixed port is bound in
  // the condition below.
  port_ = options_.port == 0 ? http_->bind_to_any_port(options_.host) : options_.port;
  if (port_ <= 0 || (options_.port != 0 && !http_->bind_to_port(options_.host, options_.port))) {
    error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
    return false;
  }
  // The library listens with a queue of five: a crowd of players connecting at once would see their
  // connections dropped and retried seconds later. The gate listens with as long a queue as the system
  // allows.
  listening_ = http_->TakeListeningSocket();
  ::fcntl(listening_, F_SETFL, ::fcntl(listening_, F_GETFL) | O_NONBLOCK);
  ::listen(listening_, SOMAXCONN);
  return true;
}

void GameServer::Run() {
  // Returns at once when Start did not succeed or a stop was already asked for. A stop that comes
  // just after this test still ends the loop, since the gate keeps a flag of its own.
  if (http_ && listening_ >= 0 && !stopping_) gate_->Run(listening_);
}

void GameServer::RunInBackground() {
  // The socket listens from Start on: a client's connection waits in its queue until the loop takes it.
  background_ = std::thread([this] { Run(); });
}

// Only asks and does not wait. The flag here lets waiting chat polls go, and the gate's flag ends
// the watch.
void GameServer::RequestStop() {
  stopping_ = true;
  gate_->Stop();
}

// The loop is joined before the hub stops, because requests being finished may still be waiting on
// the hub. Calling it again does no harm, and the destructor does so.
void GameServer::Stop() {
  RequestStop();
  if (background_.joinable()) background_.join();
  hub_.Stop();
}

// Behind proxies named in the options, the client is the address the nearest proxy of ours was reached
// from: the right-most one in the forwarded chain that is not itself one of ours.
std::string GameServer::ClientAddress(const httplib::Request& req) const {
  // The forwarded header counts only when the direct peer is one of the named proxies; from others
  // it is ignored.
  if (!options_.trustedProxies.count(req.remote_addr)) return req.remote_addr;
  std::vector<std::string> chain;
  // The header may come several times; the values are joined in order, so the right-most hop is
  // the last of the last header.
  for (size_t i = 0, n = req.get_header_value_count("X-Forwarded-For"); i < n; ++i) {
    std::string value = req.get_header_value("X-Forwarded-For", i);
    for (size_t start = 0; start <= value.size();) {
      // The last piece has no comma and ends at the end of the text; start then passes the size
      // and the loop ends. Empty pieces, as after a trailing comma, are skipped.
      size_t comma = std::min(value.find(',', start), value.size());
      std::string hop = value.substr(start, comma - start);
      hop.erase(0, hop.find_first_not_of(" \t"));
      hop.erase(hop.find_last_not_of(" \t") + 1);
      if (!hop.empty()) chain.push_back(hop);
      start = comma + 1;
    }
  }
  // With a chain of X, C, P where only P is ours, the answer is C; X is what C itself reported and
  // is not looked at.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!options_.trustedProxies.count(*it)) return *it;
  // Reached when each hop is ours or there is none: the farthest hop stands for the client, or
  // else the peer itself.
  return chain.empty() ? req.remote_addr : chain.front();
}

void GameServer::Serve(const httplib::Request& req, httplib::Response& res, bool admin) {
  const std::string token = BearerToken(req);
  const std::string address = ClientAddress(req);
  // Signed-in clients are metered by their account, the others (and any token that opens nothing) by
  // address, so that a new made-up token per request gains nothing.
  std::string me;
  // A failed check is not answered yet: the caller is first metered by address, and Dispatch
  // refuses it later if the call needs a session.
  const bool verified = !token.empty() && store_->Authenticate(token, me).isSuccess;
  // The prefixes keep an account and an address with the same text from sharing one allowance.
  // Metering comes before parsing, so refused requests cost little.
  if (double wait = limiter_.Take(verified ? "s:" + me : "a:" + address); wait > 0) return TooMany(res, wait);
  engine::ParsedJson body = engine::ParseJson(req.body.empty() ? "{}" : req.body);
  if (!body || !body.value.is_object())
    return Answer(res, BackendResult::Fail("400", "MalformedJson", "the request is not a JSON object"), 400);
  // PostgreSQL text cannot hold a NUL character, so it is refused here, before a call can try to
  // store it.
  if (HoldsNul(body.value)) return Answer(res, NulRefused(), 400);
  // Checked after the metering, so a request with a wrong key uses up allowance as well.
  if (admin && !SameKey(req.get_header_value("X-Admin-Key"), options_.adminKey))
    return Answer(res, BackendResult::Fail("403", "Forbidden", "the operator key is wrong or not set"), 403);
  // Accounts are made at a rate per address: a sign-in that makes none gives its place back.
  const bool signIn = !admin && req.matches[1] == "AuthorizeFederation";
  if (signIn) {
    // The place is taken before the call runs, so several sign-ins at once cannot share the last
    // one. It is given back below unless the answer is a success marked as a new user.
    if (double wait = signUps_.Take(address); wait > 0) return TooMany(res, wait);
  }
  // Passing the account found above spares Dispatch a second session check.
  BackendResult result = Dispatch(req.matches[1], body.value, token, admin, verified ? &me : nullptr);
  if (signIn && !(result.isSuccess && result.returnValue.value("isNewUser", false))) signUps_.GiveBack(address);
  // A call that fails still answers with HTTP 200; its own status is in the JSON. Other HTTP
  // statuses are for requests refused before Dispatch.
  Answer(res, result);
}

void GameServer::TooMany(httplib::Response& res, double wait) {
  // Both times are rounded up so that a client does not return too early: a wait of 0.25 seconds
  // gives 1 second in the header and 250 ms in the body.
  res.set_header("Retry-After", std::to_string(static_cast<int>(std::ceil(wait))));
  BackendResult slow = BackendResult::Fail("429", "TooManyRequests", "too many requests; slow down");
  slow.returnValue = {{"retryAfterMs", static_cast<long long>(std::ceil(wait * 1000))}};
  Answer(res, slow, 429);
}

BackendResult GameServer::Dispatch(const std::string& name, const json& args, const std::string& token, bool admin,
                                   const std::string* verified) {
  // The tables are separate, so an operator call asked for under /api is simply not found.
  const auto& table = admin ? adminCalls_ : calls_;
  auto call = table.find(name);
  if (call == table.end()) return BackendResult::Fail("404", "NotFound", "no call " + name);
  // The fault is taken only for a name that exists, and before the session check, so it can answer
  // a caller who is not signed in. Its delay holds this request thread.
  auto fault = store_->Faults().Take(name);
  if (fault && fault->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
  // A status with no steps to wait for and not meant for after the run replaces the call, which
  // then does not run.
  if (fault && !fault->status.empty() && fault->afterSteps <= 0 && !fault->afterRun)
    return FaultInjector::Answer(*fault, name);
  std::string me;
  if (call->second.needsSession && verified) {
    me = *verified;
  } else if (call->second.needsSession) {
    // Serve kept only the fact that the token failed; checking again gives the client the store's
    // own reason.
    BackendResult session = store_->Authenticate(token, me);
    if (!session.isSuccess) return session;
  }
  json effective = args;
  effective.erase("_failAfter");  // only an armed fault sets it
  // Only a fault with steps left gets here, for instance 2, and WriteTables reads the number from
  // the arguments. The erase above keeps a client from setting it.
  if (fault && !fault->status.empty() && !fault->afterRun) effective["_failAfter"] = fault->afterSteps;
  // Nothing thrown leaves a request: a value that cannot be written answers as a failure.
  BackendResult result;
  try {
    result = call->second.run(effective, me, token);
  } catch (const std::exception& e) {
    result = BackendResult::Fail("500", "InternalError", e.what());
  }
  // Here the call has really run and its changes stay, but the client is told of the fault, as
  // when an answer is lost on the way.
  return fault && fault->afterRun ? FaultInjector::Answer(*fault, name) : result;
}

BackendResult GameServer::PollChat(const std::string& me, const json& args) {
  const long long after = Number(args, "after", 0);
  // The client's wait is held between 0 and longPollMs. With 0 the lines are read once and the
  // answer goes out at once, even if empty.
  const int waitMs = static_cast<int>(std::clamp(Number(args, "waitMs", 0), 0LL, (long long)options_.longPollMs));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    // The count must be read before the lines. A line announced between the two steps then makes
    // WaitPast return at once; in the other order it would go unnoticed until the next
    // announcement or the deadline.
    const long long seen = hub_.Version();
    BackendResult lines = store_->ChatLines(me, after);
    if (!lines.isSuccess || !lines.returnValue["lines"].empty()) return lines;
    // The lines are read again only once a line is announced; the wait goes in short slices, so that a
    // process asked to stop lets its waiting polls go at once.
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || stopping_) return lines;
      // With 450 ms left the waits are 200, 200 and 50. A slice that ends without an announcement
      // only checks the time and the stop flag and does not read the database.
      hub_.WaitPast(seen, static_cast<int>(std::min<long long>(left.count(), 200)));
      if (hub_.Version() > seen) break;
    }
  }
}

void GameServer::AddCalls() {
  ServerStore& s = *store_;
  // The flag is needsSession: for authed calls Dispatch finds the account first and passes it as
  // me, while open calls get an empty me.
  auto open = [&](auto run) { return Call{false, run}; };
  auto authed = [&](auto run) { return Call{true, run}; };
  using A = const json&;
  using M = const std::string&;
  // Before sign-in a client asks only the server's status, the latest version and the time; the payment
  // answer and the operator's name are for signed-in players.
  for (const char* key : {"serverStatus", "version", "paymentAnswer", "operatorNickname"}) {
    static const std::map<std::string, std::string> names = {{"serverStatus", "GetServerStatus"},
                                                             {"version", "GetLatestClientVersion"},
                                                             {"paymentAnswer", "GetPaymentAnswer"},
                                                             {"operatorNickname", "GetOperatorNickname"}};
    // Copied into a string of its own, since the call below keeps it by value long after this
    // loop.
    std::string setting = key;
    bool beforeSignIn = setting == "serverStatus" || setting == "version";
    calls_[names.at(key)] = Call{!beforeSignIn, [&s, setting](A, M, M) { return s.Setting(setting); }};
  }
  calls_["GetServerTime"] = open([&s](A, M, M) { return s.ServerTime(); });
  calls_["AuthorizeFederation"] =
      open([&s](A a, M, M) { return s.Authorize(Text(a, "idToken"), Text(a, "federation")); });
  calls_["RefreshAccessToken"] = open([&s](A a, M, M) { return s.Refresh(Text(a, "refreshToken")); });
  // Open, because it works on the token itself and not on the account behind it.
  calls_["SignOut"] = open([&s](A, M, M token) { return s.SignOut(token); });
  // Nothing to do here: the session check in Dispatch is the whole answer.
  calls_["CheckAccessToken"] = authed([](A, M, M) { return BackendResult::Ok(); });
  calls_["GetAccount"] = authed([&s](A, M me, M) { return s.GetAccount(me); });
  calls_["CheckNicknameFree"] = authed([&s](A a, M, M) { return s.CheckNicknameFree(Text(a, "nickname")); });
  calls_["SetNickname"] = authed([&s](A a, M me, M) { return s.SetNickname(me, Text(a, "nickname")); });
  calls_["GetChartList"] = authed([&s](A, M, M) { return s.GetChartList(); });
  calls_["GetChartFile"] = authed([&s](A a, M, M) { return s.GetChartFile(Text(a, "fileId")); });
  // The account is passed twice, as the reader and as the owner, where ReadRowsOf takes the owner
  // from the client.
  calls_["ReadOwnRows"] = authed([&s](A a, M me, M) { return s.ReadRowsOf(me, Text(a, "table"), me, Limit(a)); });
  calls_["ReadRowsOf"] =
      authed([&s](A a, M me, M) { return s.ReadRowsOf(me, Text(a, "table"), Text(a, "ownerInDate"), Limit(a)); });
  // A missing param reaches the store as a JSON null.
  calls_["Insert"] = authed([&s](A a, M me, M) { return s.Insert(me, Text(a, "table"), a.value("param", json())); });
  calls_["Update"] = authed(
      [&s](A a, M me, M) { return s.Update(me, Text(a, "table"), Text(a, "inDate"), a.value("param", json())); });
  calls_["WriteTables"] = authed([&s](A a, M me, M) {
    auto writes = wire::WritesFromJson(a.value("writes", json()));
    if (!writes) return BackendResult::Fail("400", "BadParameter", "the writes cannot be read");
    // Without an armed fault the number is -1.
    return s.WriteTables(me, *writes, static_cast<int>(Number(a, "_failAfter", -1)));
  });
  calls_["ReadTables"] = authed([&s](A a, M me, M) {
    auto reads = wire::ReadsFromJson(a.value("reads", json()));
    if (!reads) return BackendResult::Fail("400", "BadParameter", "the reads cannot be read");
    return s.ReadTables(me, *reads);
  });
  calls_["ReadPublicRows"] =
      authed([&s](A a, M, M) { return s.ReadPublicRows(Text(a, "table"), Limit(a), Text(a, "startKey")); });
  calls_["InsertLog"] = authed([&s](A a, M me, M) { return s.InsertLog(me, Text(a, "type"), a.value("param", json())); });
  calls_["RegisterPushToken"] = authed([&s](A a, M me, M) { return s.RegisterPushToken(me, Text(a, "token")); });
  calls_["RemovePushToken"] = authed([&s](A, M me, M) { return s.RemovePushToken(me); });
  calls_["ListPosts"] = authed([&s](A, M me, M) { return s.ListPosts(me); });
  calls_["ClaimPost"] =
      authed([&s](A a, M me, M) { return s.ClaimPost(me, Text(a, "postInDate"), Text(a, "requestId")); });
  calls_["ClaimAllPosts"] = authed([&s](A a, M me, M) { return s.ClaimAllPosts(me, Text(a, "requestId")); });
  calls_["ListNotices"] = authed([&s](A a, M, M) { return s.ListNotices(Limit(a), Text(a, "startKey")); });
  calls_["ListEvents"] = authed([&s](A a, M, M) { return s.ListEvents(Limit(a), Text(a, "startKey")); });
  calls_["GetChannelList"] = authed([&s](A, M, M) { return s.GetChannelList(); });
  calls_["JoinChannel"] = authed([&s](A a, M me, M) { return s.JoinChannel(me, Text(a, "uuid")); });
  calls_["LeaveChannel"] = authed([&s](A, M me, M) { return s.LeaveChannel(me); });
  calls_["ChatToChannel"] = authed([&s](A a, M me, M) { return s.ChatToChannel(me, Text(a, "message")); });
  calls_["WhisperToPlayer"] =
      authed([&s](A a, M me, M) { return s.WhisperToPlayer(me, Text(a, "nickname"), Text(a, "message")); });
  // Goes to the server's own method, since waiting needs the hub and the stop flag as well as the
  // store.
  calls_["PollChat"] = authed([this](A a, M me, M) { return PollChat(me, a); });
}

void GameServer::AddAdminCalls() {
  ServerStore& s = *store_;
  using A = const json&;
  using M = const std::string&;
  // No session is asked for, because Serve has already compared the operator key; me is empty in
  // these calls, so players are named by nickname in the arguments.
  auto admin = [](auto run) { return Call{false, run}; };
  adminCalls_["AdminPostMail"] = admin([&s](A a, M, M) {
    // The days are held between -1 and 2^30 before the cast, so the value fits an int. A missing
    // itemCount or expireDays is passed on as 0.
    return s.AdminPostMail(Text(a, "nickname"), Text(a, "itemType"), Number(a, "itemCount", 0), Text(a, "title"),
                           Text(a, "content"), static_cast<int>(std::clamp(Number(a, "expireDays", 0), -1LL, 1LL << 30)));
  });
  adminCalls_["AdminPostNotice"] = admin([&s](A a, M, M) { return s.AdminPostNotice(Text(a, "title"), Text(a, "content")); });
  adminCalls_["AdminPostEvent"] = admin([&s](A a, M, M) {
    return s.AdminPostEvent(Text(a, "title"), Text(a, "content"), Text(a, "startDate"), Text(a, "endDate"));
  });
  adminCalls_["AdminListAccounts"] = admin([&s](A, M, M) { return s.AdminListAccounts(); });
  adminCalls_["AdminBlockAccount"] = admin([&s](A a, M, M) {
    return s.AdminBlockAccount(Text(a, "nickname"), Text(a, "reason"), Text(a, "period"), Number(a, "seconds", 0));
  });
  adminCalls_["AdminUnblockAccount"] = admin([&s](A a, M, M) { return s.AdminUnblockAccount(Text(a, "nickname")); });
  adminCalls_["AdminReadPlayerRows"] = admin([&s](A a, M, M) { return s.AdminReadPlayerRows(Text(a, "nickname")); });
  adminCalls_["AdminSetSetting"] = admin([&s](A a, M, M) { return s.AdminSetSetting(Text(a, "key"), Text(a, "value")); });
  adminCalls_["AdminNotify"] = admin([&s](A a, M, M) { return s.AdminNotify(Text(a, "subject"), Text(a, "message")); });
}

}  // namespace backend::server
