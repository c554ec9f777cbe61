// A server process killed with SIGKILL in the middle of saves, and the database stopped as by a crash
// and started again: every two-table write either stands whole or was reported failed to its client,
// none stands half, and the clients carry on by themselves once the service is back.
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "backend/server/ServerEnvironment.h"
#include "support/ChildProgram.h"

namespace {

using backend::BackendResult;
using backend::TableWrite;
using hgtest::ChildProgram;
using hgtest::ServerEnvironment;

int FreePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof addr;
  int port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size) == 0)
    port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

/// A server process of the test cluster on the port; it has started once it says it listens.
std::unique_ptr<ChildProgram> StartServer(int port, std::vector<std::string> more = {}) {
  std::vector<std::string> args{HG_SERVER_BINARY, "--db", ServerEnvironment::Get().Cluster().Conninfo(), "--port",
                                std::to_string(port), "--rate", "1000000", "--burst", "1000000", "--max-rows", "1000000"};
  args.insert(args.end(), more.begin(), more.end());
  auto server = std::make_unique<ChildProgram>(args);
  std::string line = server->ReadLine();
  EXPECT_NE(line.find("listening"), std::string::npos) << line;
  return server;
}

/// Saves in a loop: write n puts n into the tables "fa" and "fb" in one transaction.
class Saver {
 public:
  Saver(const std::string& url, const std::string& user) : client_(hgtest::RemoteHarness::ClientOf(url)) {
    BackendResult r = client_->AuthorizeFederation(hgtest::BackendHarness::IdToken(user), "local-games", "");
    EXPECT_TRUE(r.isSuccess) << r.ToString();
    account_ = r.returnValue.value("inDate", "");
    thread_ = std::thread([this] { Loop(); });
  }
  ~Saver() { Stop(); }
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  /// Waits until `more` saves beyond those so far were answered as done; false when they did not come.
  bool WaitForSaves(int more) {
    std::unique_lock lock(mutex_);
    size_t target = done_.size() + more;
    return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return done_.size() >= target; });
  }
  const std::string& Account() const { return account_; }
  std::set<long long> Done() {
    std::lock_guard lock(mutex_);
    return done_;
  }
  long long Attempts() const { return next_; }

 private:
  void Loop() {
    for (long long n = 1; !stop_; ++n) {
      next_ = n;
      BackendResult r = client_->WriteTables({{TableWrite::Kind::Insert, "fa", "", {{"k", n}}},
                                              {TableWrite::Kind::Insert, "fb", "", {{"k", n}}}});
      // A refused session (the database lost it) is not expected: sessions are rows, they survive.
      EXPECT_NE(r.statusCode, "401") << r.ToString();
      if (!r.isSuccess) continue;
      {
        std::lock_guard lock(mutex_);
        done_.insert(n);
      }
      changed_.notify_all();
    }
  }
  std::unique_ptr<backend::RemoteBackend> client_;
  std::string account_;
  std::atomic<bool> stop_{false};
  std::atomic<long long> next_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<long long> done_;
  std::thread thread_;
};

/// The numbers stored in the table's "k" column of the account's rows, each as often as it is stored.
std::multiset<long long> Stored(const std::string& table, const std::string& account) {
  backend::server::PgResult r = ServerEnvironment::Get().Query(
      "SELECT c.value FROM row_data r JOIN row_column c ON c.in_date = r.in_date "
      "WHERE r.tbl = $1 AND r.owner = $2 AND c.name = 'k'",
      {table, account});
  EXPECT_TRUE(r.ok) << r.error;
  std::multiset<long long> out;
  for (size_t i = 0; i < r.rows.size(); ++i)
    out.insert(std::stoll(nlohmann::json::parse(r.Text(i, 0))["N"].get<std::string>()));
  return out;
}

TEST(ServerFaultTest, WritesStandWholeOrFailAcrossAKilledServerAndARestartedDatabase) {
  ServerEnvironment::Get().Reset();
  const int port = FreePort();
  ASSERT_GT(port, 0);
  const std::string url = "http://127.0.0.1:" + std::to_string(port);
  auto server = StartServer(port);

  std::vector<std::unique_ptr<Saver>> savers;
  for (int i = 0; i < 4; ++i) savers.push_back(std::make_unique<Saver>(url, "saver" + std::to_string(i)));
  for (auto& s : savers) ASSERT_TRUE(s->WaitForSaves(10));

  server->Kill();  // in the middle of the savers' writes
  server = StartServer(port);
  for (auto& s : savers) ASSERT_TRUE(s->WaitForSaves(10)) << "the clients reconnect to the new process";

  ServerEnvironment::Get().Cluster().StopNow();
  ASSERT_TRUE(ServerEnvironment::Get().Cluster().Resume()) << ServerEnvironment::Get().Cluster().Error();
  for (auto& s : savers) ASSERT_TRUE(s->WaitForSaves(10)) << "the server reconnects to the database";

  for (auto& s : savers) s->Stop();
  server->Kill();
  for (auto& s : savers) {
    std::multiset<long long> fa = Stored("fa", s->Account()), fb = Stored("fb", s->Account());
    EXPECT_EQ(fa, fb) << "a write stands in both tables or in neither";
    std::set<long long> once(fa.begin(), fa.end());
    EXPECT_EQ(once.size(), fa.size()) << "no write stands twice";
    for (long long n : s->Done()) EXPECT_EQ(fa.count(n), 1u) << "write " << n << " was answered as done";
  }
}

// With every connection to the database in use past the wait, a call answers "503" rather than
// waiting for good; once one is free again calls are served.
TEST(ServerFaultTest, ACallWithNoFreeDatabaseConnectionAnswersBusy) {
  auto options = ServerEnvironment::Get().Options();
  options.dbWaitMs = 50;
  backend::server::ConnectionPool pool;
  std::string error;
  ASSERT_TRUE(pool.Open(options.conninfo, 1, error)) << error;
  backend::server::ServerStore store(options, pool);
  {
    auto held = pool.Acquire(std::chrono::milliseconds(0));
    ASSERT_TRUE(held);
    BackendResult r = store.GetAccount("nobody");
    EXPECT_EQ(r.statusCode, "503");
    EXPECT_EQ(r.errorCode, "DatabaseBusy");
  }
  EXPECT_EQ(store.GetAccount("nobody").statusCode, "404");
}

// SIGTERM stops the program cleanly: it answers until then, a client still sending its request slowly
// keeps it no longer, and it ends with status 0.
TEST(ServerFaultTest, SigtermStopsTheServerCleanly) {
  ServerEnvironment::Get().Reset();
  const int port = FreePort();
  ASSERT_GT(port, 0);
  auto server = StartServer(port);
  auto client = hgtest::RemoteHarness::ClientOf("http://127.0.0.1:" + std::to_string(port));
  ASSERT_TRUE(client->GetServerTime().isSuccess);

  int slow = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  ASSERT_EQ(::connect(slow, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  std::atomic<bool> stop{false};
  std::thread drip([&] {
    const std::string head = "POST /api/GetServerTime HTTP/1.1\r\nHost: hillguard\r\n";
    // The slow client's own pace, a byte every 50 ms; the test waits on the answer and the exit themselves.
    for (size_t i = 0; i < 200 && !stop; ++i) {
      if (::send(slow, &head[i % head.size()], 1, MSG_NOSIGNAL) != 1) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });
  ASSERT_TRUE(client->GetServerTime().isSuccess);
  ::kill(server->Pid(), SIGTERM);
  EXPECT_EQ(server->WaitForExit(std::chrono::seconds(5)), 0);
  stop = true;
  drip.join();
  ::close(slow);
}

}  // namespace
