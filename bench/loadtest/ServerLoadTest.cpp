// The shared server's load test (run by scripts/loadtest, never by CI): a PostgreSQL cluster of its own
// (or --db), server processes on it, and simulated players on RemoteBackend that sign in, save every
// section in one transaction and read a ranking page, round after round, for the time given. It prints
// requests per second and the p50 and p99 latency, then reads every player's sections back: each must
// hold that player's own values from one save, no older than the last save answered as done.
//   server_loadtest [--players N] [--seconds S] [--servers K] [--db CONNINFO]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>

#include "backend/remote/RemoteBackend.h"
#include "platform/GamesSignIn.h"
#include "support/ChildProgram.h"
#include "support/PgCluster.h"

namespace {

using backend::BackendResult;
using backend::TableRead;
using backend::TableWrite;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

constexpr const char* kKey = "load-test-sign-in-key-0123456789abcdef";
// The order matters: Join stores the row stamps in it, and Round and Check pair each section with
// its stamp by index.
const std::vector<std::string> kSections = {"base", "item", "gear", "quest", "content"};

struct Settings {
  int players = 1000;
  int seconds = 60;
  int servers = 2;
  std::string db;
};

// Binding to port 0 lets the system pick a port, which getsockname then reads back. The socket is
// closed so that the server can bind the port itself. Returns 0 when either call fails.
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

// Each player belongs to one driver thread at a time, so its fields need no lock. lastDone never
// passes lastTried; they differ when a save was sent but not answered as done.
struct Player {
  std::unique_ptr<backend::RemoteBackend> client;
  std::string account;
  std::vector<std::string> rows;  // the stamp of each section's row
  long long lastDone = 0, lastTried = 0;
};

// The same player and n give the same contents in every section, which lets Check spot a mix of
// two saves. The filler letter follows the player: player 27 gets 'b'.
json Section(int player, long long n) {
  return {{"who", player}, {"n", n}, {"blob", std::string(160, static_cast<char>('a' + player % 26))}};
}

// Shared by all driver threads, so adding and printing both take the lock.
class Stats {
 public:
  void Add(const char* call, Clock::duration d, const BackendResult& r) {
    std::lock_guard lock(mutex_);
    // Failed calls count in the latency figures too.
    micros_.push_back(std::chrono::duration_cast<std::chrono::microseconds>(d).count());
    if (r.isSuccess) return;
    ++failed_;
    // The first few failures say why, so a failed run can be read without running it again.
    if (failures_.size() < 10)
      failures_.push_back(std::string(call) + " after " +
                          std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()) +
                          " ms: " + r.ToString());
  }
  void Print(double seconds) {
    std::lock_guard lock(mutex_);
    std::sort(micros_.begin(), micros_.end());
    // Needs the sorted list. The position is rounded down: with 1000 samples, p99 reads index 989
    // (0.99 * 999 = 989.01). Microseconds become milliseconds here.
    auto at = [&](double q) { return micros_.empty() ? 0.0 : micros_[static_cast<size_t>(q * (micros_.size() - 1))] / 1000.0; };
    std::printf("requests: %zu (%lld failed) in %.1f s: %.0f per second\n", micros_.size(), failed_, seconds,
                micros_.size() / seconds);
    std::printf("latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", at(0.5), at(0.99), at(1.0));
    for (const auto& f : failures_) std::printf("failed: %s\n", f.c_str());
  }

 private:
  std::mutex mutex_;
  std::vector<long long> micros_;
  long long failed_ = 0;
  std::vector<std::string> failures_;
};

// The clock stops before Add takes its lock, so waiting for other threads is not counted as
// latency.
BackendResult Timed(Stats& stats, const char* name, const std::function<BackendResult()>& call) {
  auto start = Clock::now();
  BackendResult r = call();
  stats.Add(name, Clock::now() - start, r);
  return r;
}

// Signing in comes first, as it yields the account that Check later reads by. The sections are
// then inserted with n = 0, matching the starting lastDone and lastTried. A failed nickname is
// recorded in the statistics but does not stop the player.
bool Join(Player& p, int index, Stats& stats) {
  long long now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::string user = "load-" + std::to_string(index);
  BackendResult r = Timed(stats, "AuthorizeFederation", [&] {
    return p.client->AuthorizeFederation(platform::GamesSignIn::MakeIdToken({user, user, now}, kKey), "local-games", "");
  });
  if (!r.isSuccess) return false;
  p.account = r.returnValue.value("inDate", "");
  Timed(stats, "SetNickname", [&] { return p.client->SetNickname("P" + std::to_string(index)); });
  std::vector<TableWrite> writes;
  for (const auto& s : kSections) writes.push_back({TableWrite::Kind::Insert, s, "", Section(index, 0)});
  r = Timed(stats, "WriteTables", [&] { return p.client->WriteTables(writes); });
  if (!r.isSuccess) return false;
  // The answers are taken in the order of the writes, so stamp s belongs to section s.
  for (const auto& answer : r.returnValue["Responses"]) p.rows.push_back(answer["putItem"].value("inDate", ""));
  return p.rows.size() == kSections.size();
}

void Round(Player& p, int index, Stats& stats) {
  std::vector<TableWrite> writes;
  long long n = p.lastTried + 1;
  for (size_t s = 0; s < kSections.size(); ++s)
    writes.push_back({TableWrite::Kind::Update, kSections[s], p.rows[s], Section(index, n)});
  // Raised whatever the answer will be, because a save reported as failed may still have been
  // stored. If save 5 fails after save 4 succeeded, Check accepts 4 or 5, and the next round sends
  // 6 so no number is used twice.
  p.lastTried = n;
  if (Timed(stats, "WriteTables", [&] { return p.client->WriteTables(writes); }).isSuccess) p.lastDone = n;
  Timed(stats, "ReadPublicRows", [&] { return p.client->ReadPublicRows("content", 10, ""); });
}

/// Every section holds the player's own values of one save, not older than the last answered as done.
bool Check(Player& p, int index) {
  std::vector<TableRead> reads;
  for (size_t s = 0; s < kSections.size(); ++s) reads.push_back({kSections[s], p.rows[s], p.account});
  BackendResult r = p.client->ReadTables(reads);
  if (!r.isSuccess || r.returnValue["Responses"].size() != kSections.size()) return false;
  long long seen = -1;
  for (const auto& row : r.returnValue["Responses"]) {
    // Numbers come back wrapped by type and written as text, such as {"N": "5"}, hence the
    // parsing.
    long long who = std::stoll(row["who"]["N"].get<std::string>()), n = std::stoll(row["n"]["N"].get<std::string>());
    // With lastDone 7 and lastTried 8, five sections all at 7 or all at 8 pass; a 7 beside an 8
    // means a save was stored in part.
    if (who != index || n < p.lastDone || n > p.lastTried || (seen >= 0 && n != seen)) return false;
    seen = n;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  // Arguments are taken in pairs, so a last flag without a value is ignored, and so is an unknown
  // flag with its value. Text that is not a number becomes 0 and is raised to 1.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--players") settings.players = std::max(1, std::atoi(v.c_str()));
    else if (a == "--seconds") settings.seconds = std::max(1, std::atoi(v.c_str()));
    else if (a == "--servers") settings.servers = std::max(1, std::atoi(v.c_str()));
    else if (a == "--db") settings.db = v;
  }
  // Declared before the servers so that it is destroyed after them. With --db it is never started.
  hgtest::PgCluster cluster;
  if (settings.db.empty()) {
    if (!cluster.Start()) {
      std::fprintf(stderr, "server_loadtest: %s\n", cluster.Error().c_str());
      return 1;
    }
    settings.db = cluster.Conninfo();
  }
  std::vector<std::unique_ptr<hgtest::ChildProgram>> servers;
  std::vector<std::string> urls;
  // Players are spread evenly over the servers, so 1000 players on 2 servers give 500 + 64 = 564
  // threads each.
  const int threadsPerServer = settings.players / settings.servers + 64;
  for (int i = 0; i < settings.servers; ++i) {
    int port = FreePort();
    // The rate, sign-up and connection limits are set very high because all players come from one
    // address and would otherwise be held back by them.
    servers.push_back(std::make_unique<hgtest::ChildProgram>(
        std::vector<std::string>{HG_SERVER_BINARY, "--db", settings.db, "--port", std::to_string(port), "--threads",
                                 std::to_string(threadsPerServer), "--db-connections", "24", "--rate", "100000",
                                 "--burst", "100000", "--sign-ups-per-minute", "1000000", "--sign-up-burst",
                                 "1000000", "--connections-per-address", "1000000"}));
    // Waits for the server's first line, so no client is made before every server has said it is
    // listening.
    std::string line = servers.back()->ReadLine();
    if (line.find("listening") == std::string::npos) {
      std::fprintf(stderr, "server_loadtest: server %d did not start\n", i);
      return 1;
    }
    urls.push_back("http://127.0.0.1:" + std::to_string(port));
  }
  std::printf("%d players on %d server processes for %d s\n", settings.players, settings.servers, settings.seconds);

  std::vector<Player> players(settings.players);
  for (int i = 0; i < settings.players; ++i) {
    backend::RemoteBackendOptions o;
    o.url = urls[i % urls.size()];
    players[i].client = std::make_unique<backend::RemoteBackend>(o);
  }
  Stats stats;
  std::atomic<int> joinFailed{0}, checkFailed{0};
  // Each driver plays its players one after another, so at most 200 requests are under way at
  // once. With 1000 players, driver 0 has players 0, 200, 400, 600 and 800.
  const int drivers = std::min(settings.players, 200);
  // Joining runs inside the measured time and uses up part of the given seconds.
  auto start = Clock::now();
  auto deadline = start + std::chrono::seconds(settings.seconds);
  std::vector<std::thread> threads;
  for (int t = 0; t < drivers; ++t)
    threads.emplace_back([&, t] {
      std::vector<int> mine;
      for (int i = t; i < settings.players; i += drivers)
        if (Join(players[i], i, stats)) mine.push_back(i);
        else joinFailed.fetch_add(1);
      // The deadline is checked between passes over the players, so a pass under way is finished.
      // The rate is therefore worked out from the time really taken, not from the setting.
      while (Clock::now() < deadline)
        for (int i : mine) Round(players[i], i, stats);
    });
  for (auto& t : threads) t.join();
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  stats.Print(seconds);

  threads.clear();
  // Reading back starts only after every writer has ended, so lastDone and lastTried are final.
  // These reads are not timed, and players without rows are left out, having already counted as
  // failed joins.
  for (int t = 0; t < drivers; ++t)
    threads.emplace_back([&, t] {
      for (int i = t; i < settings.players; i += drivers)
        if (!players[i].rows.empty() && !Check(players[i], i)) checkFailed.fetch_add(1);
    });
  for (auto& t : threads) t.join();
  long long saves = 0;
  for (const auto& p : players) saves += p.lastDone;
  std::printf("saves answered as done: %lld; players who could not start: %d; players whose sections read back "
              "wrong: %d\n",
              saves, joinFailed.load(), checkFailed.load());
  // The clients go before the servers they talk to are killed.
  players.clear();
  for (auto& s : servers) s->Kill();
  // Single failed requests do not fail the run; only players who could not join or whose sections
  // read back wrong do.
  bool ok = joinFailed == 0 && checkFailed == 0;
  if (joinFailed > 0) std::printf("FAILED: players could not start\n");
  if (checkFailed > 0) std::printf("FAILED: values were lost or mixed\n");
  if (ok) std::printf("every saved value read back\n");
  return ok ? 0 : 1;
}
