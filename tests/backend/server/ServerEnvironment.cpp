// The cluster and server of the shared server's tests.
#include "backend/server/ServerEnvironment.h"

namespace hgtest {

namespace {
// Null is a constant initializer, so it is in place before the lambda below assigns the pointer.
// GoogleTest owns the object once it is registered and deletes it, so nothing here may.
ServerEnvironment* environment = nullptr;
// Registered before main runs, so the cluster starts once before the first test and stops after the last.
const bool registered = [] {
  environment = new ServerEnvironment();
  ::testing::AddGlobalTestEnvironment(environment);
  return true;
}();
}  // namespace

// The object exists before main, but its server only between SetUp and TearDown, so Server() and
// Url() must not be used from static initializers.
ServerEnvironment& ServerEnvironment::Get() { return *environment; }

void ServerEnvironment::SetUp() {
  // A failed ASSERT returns from SetUp at once and leaves server_ null, which is why TearDown
  // tests it.
  ASSERT_TRUE(cluster_.Start()) << cluster_.Error();
  std::string error;
  ASSERT_TRUE(db_.Open(cluster_.Conninfo(), error)) << error;
  server_ = std::make_unique<backend::server::GameServer>(Options());
  ASSERT_TRUE(server_->Start(error)) << error;
  server_->RunInBackground();
}

void ServerEnvironment::TearDown() {
  if (server_) server_->Stop();
  server_.reset();
}

backend::server::ServerOptions ServerEnvironment::Options() const {
  backend::server::ServerOptions o;
  o.conninfo = cluster_.Conninfo();
  // Port 0 lets the system pick a free port, so a second server can start from the same options
  // beside the shared one; Url() asks the running server for its port.
  o.port = 0;
  o.adminKey = kAdminKey;
  o.requestsPerSecond = 1e9;
  o.burst = 1e9;
  o.signUpsPerMinute = 1e9;
  o.signUpBurst = 1e9;
  o.connectionsPerAddress = 1 << 20;
  o.dbConnections = 8;
  o.threads = 32;
  return o;
}

backend::server::PgResult ServerEnvironment::Query(const std::string& sql,
                                                   const std::vector<backend::server::PgParam>& params) {
  // The fault test stops and restarts the cluster under this connection, so it is checked before
  // every statement.
  db_.EnsureOpen();
  return db_.Run(sql, params);
}

void ServerEnvironment::Reset() {
  // TRUNCATE waits for open transactions that use these tables. RESTART IDENTITY sets the tables'
  // own sequences back to their start, so numbering doesn't depend on earlier tests.
  backend::server::PgResult r = Query(
      "TRUNCATE setting, account, session, chart, row_data, row_column, log, push_token, post, post_received, "
      "notice, event, channel_member, chat_line, channel, request_answer RESTART IDENTITY CASCADE");
  // This leaves Reset only: a RemoteHarness constructor that called it still completes, with the
  // test marked failed.
  ASSERT_TRUE(r.ok) << r.error;
  r = db_.RunScript(
      "INSERT INTO setting(key, value) VALUES ('serverStatus', '0'), ('version', '1.1.10c1'), "
      "('paymentAnswer', 'approve'), ('operatorNickname', 'GM0001'); "
      "INSERT INTO channel(uuid, alias, max_users) VALUES ('public-1', 'public#1', 50), "
      "('public-2', 'public#2', 50)");
  ASSERT_TRUE(r.ok) << r.error;
  // The clock and the faults belong to the store object, not to the tables, so emptying those
  // doesn't undo them.
  server_->Store().SetTimeOffset(std::chrono::seconds(0));
  server_->Store().SetFixedTime(std::nullopt);
  server_->Store().Faults().Clear();
}

RemoteHarness::RemoteHarness() : admin_(ServerEnvironment::Get().Url(), ServerEnvironment::kAdminKey) {
  ServerEnvironment::Get().Reset();
}

RemoteHarness::~RemoteHarness() {
  ServerEnvironment::Get().Server().Store().SetTimeOffset(std::chrono::seconds(0));
  ServerEnvironment::Get().Server().Store().SetFixedTime(std::nullopt);
  ServerEnvironment::Get().Server().Store().Faults().Clear();
}

std::unique_ptr<backend::RemoteBackend> RemoteHarness::ClientOf(const std::string& url) {
  backend::RemoteBackendOptions o;
  o.url = url;
  o.backoffMs = 20;
  o.longPollMs = 5000;
  auto client = std::make_unique<backend::RemoteBackend>(o);
  backend::BackendResult r = client->Initialize();
  // EXPECT, since ASSERT needs a function returning void; the caller gets the client even when
  // Initialize failed.
  EXPECT_TRUE(r.isSuccess) << r.ToString();
  return client;
}

std::unique_ptr<backend::BackendService> RemoteHarness::Client() { return ClientOf(ServerEnvironment::Get().Url()); }

backend::FaultInjector& RemoteHarness::Faults(backend::BackendService&) {
  return ServerEnvironment::Get().Server().Store().Faults();
}

void RemoteHarness::SetTimeOffset(backend::BackendService&, std::chrono::seconds offset) {
  ServerEnvironment::Get().Server().Store().SetTimeOffset(offset);
}

std::chrono::system_clock::time_point RemoteHarness::Now(backend::BackendService&) {
  return ServerEnvironment::Get().Server().Store().Now();
}

void RemoteHarness::SetFixedTime(backend::BackendService&, std::chrono::system_clock::time_point at) {
  ServerEnvironment::Get().Server().Store().SetFixedTime(at);
}

long long RemoteHarness::Count(const std::string& fromWhere) {
  // The argument is pasted in as SQL, so it can carry a condition: "row_data WHERE tbl = 'base'"
  // counts just those rows.
  backend::server::PgResult r = ServerEnvironment::Get().Query("SELECT COUNT(*) FROM " + fromWhere);
  EXPECT_TRUE(r.ok) << r.error;
  // -1 can't be mistaken for a real count, not even that of an empty table.
  return r.ok ? r.Int(0, 0) : -1;
}

bool RemoteHarness::Execute(const std::string& sql) {
  backend::server::PgResult r = ServerEnvironment::Get().Query(sql);
  EXPECT_TRUE(r.ok) << r.error;
  return r.ok;
}

std::vector<backend::ChatEvent> RemoteHarness::ChatEvents(backend::BackendService& client, size_t count) {
  // Throws std::bad_cast for a client that isn't a RemoteBackend.
  auto& remote = dynamic_cast<backend::RemoteBackend&>(client);
  // The result is dropped: after ten seconds the caller gets whatever has arrived, perhaps fewer
  // than count.
  remote.WaitForChatEvents(count, std::chrono::seconds(10));
  return remote.PollChat();
}

}  // namespace hgtest
