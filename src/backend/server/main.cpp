// hillguard-server: one process of the shared game backend.
//   hillguard-server --db CONNINFO [--port N] [--host ADDR] [--charts DIR] [--threads N] [--db-connections N]
//                    [--rate R] [--burst B] [--sign-ups-per-minute R] [--sign-up-burst B]
//                    [--trusted-proxy ADDR]... [--request-ms MS] [--idle-ms MS] [--connections-per-address N]
//                    [--db-wait-ms MS] [--chat-lease S] [--max-rows N]
// The operator's key is read from HG_ADMIN_KEY, so that it does not show in the process list.
#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <pthread.h>

#include "backend/server/GameServer.h"

namespace {

const char* kUsage =
    "usage: hillguard-server --db CONNINFO [--port N] [--host ADDR] [--charts DIR] [--threads N]\n"
    "                        [--db-connections N] [--rate REQUESTS_PER_SECOND] [--burst N]\n"
    "                        [--sign-ups-per-minute N] [--sign-up-burst N] [--trusted-proxy ADDR]...\n"
    "                        [--request-ms MS] [--idle-ms MS] [--connections-per-address N] [--db-wait-ms MS]\n"
    "                        [--chat-lease SECONDS] [--max-rows N]\n"
    "  --trusted-proxy names a proxy in front (repeat for each): its X-Forwarded-For names the client.\n"
    "  CONNINFO is a PostgreSQL connection string, like \"host=/run/postgresql dbname=hillguard\".\n"
    "  HG_ADMIN_KEY (environment) is the key of hillguard-admin --backend; without it operator calls are refused.\n";

bool ToInt(const std::string& text, long long low, long long high, long long& out) {
  char* end = nullptr;
  out = std::strtoll(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && out >= low && out <= high;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  backend::server::ServerOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "hillguard-server: %s needs a value\n%s", a.c_str(), kUsage);
      return 2;
    }
    const std::string& v = args[++i];
    long long n = 0;
    double d = 0;
    if (a == "--db") o.conninfo = v;
    else if (a == "--host") o.host = v;
    else if (a == "--charts") o.chartFolder = v;
    else if (a == "--port" && ToInt(v, 0, 65535, n)) o.port = static_cast<int>(n);
    else if (a == "--threads" && ToInt(v, 2, 4096, n)) o.threads = static_cast<int>(n);
    else if (a == "--db-connections" && ToInt(v, 1, 1000, n)) o.dbConnections = static_cast<int>(n);
    else if (a == "--chat-lease" && ToInt(v, 1, 86400, n)) o.chatLeaseSeconds = static_cast<int>(n);
    else if (a == "--max-rows" && ToInt(v, 1, 1LL << 40, n)) o.maxRowsPerTable = n;
    else if ((a == "--rate" || a == "--burst") && (d = std::strtod(v.c_str(), nullptr)) > 0) (a == "--rate" ? o.requestsPerSecond : o.burst) = d;
    else if ((a == "--sign-ups-per-minute" || a == "--sign-up-burst") && (d = std::strtod(v.c_str(), nullptr)) > 0)
      (a == "--sign-up-burst" ? o.signUpBurst : o.signUpsPerMinute) = d;
    else if (a == "--trusted-proxy" && !v.empty()) o.trustedProxies.insert(v);
    else if (a == "--request-ms" && ToInt(v, 100, 600000, n)) o.requestMs = static_cast<int>(n);
    else if (a == "--idle-ms" && ToInt(v, 100, 600000, n)) o.idleMs = static_cast<int>(n);
    else if (a == "--connections-per-address" && ToInt(v, 1, 1000000, n)) o.connectionsPerAddress = static_cast<int>(n);
    else if (a == "--db-wait-ms" && ToInt(v, 1, 600000, n)) o.dbWaitMs = static_cast<int>(n);
    else {
      std::fprintf(stderr, "hillguard-server: cannot use %s %s\n%s", a.c_str(), v.c_str(), kUsage);
      return 2;
    }
  }
  if (o.conninfo.empty()) {
    std::fprintf(stderr, "hillguard-server: --db is required\n%s", kUsage);
    return 2;
  }
  const char* adminKey = std::getenv("HG_ADMIN_KEY");
  o.adminKey = adminKey ? adminKey : "";

  // SIGINT and SIGTERM are taken by a thread of their own, which asks the server to stop as any other
  // thread may; every thread started from here on leaves them to it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  backend::server::GameServer server(o);
  std::thread signals([&server, &stopSignals] {
    int signal = 0;
    while (sigwait(&stopSignals, &signal) != 0) {
    }
    server.RequestStop();
  });
  std::string error;
  int status = 0;
  if (!server.Start(error)) {
    std::fprintf(stderr, "hillguard-server: %s\n", error.c_str());
    status = 1;
  } else {
    std::printf("hillguard-server listening on %s:%d\n", o.host.c_str(), server.Port());
    std::fflush(stdout);
    server.Run();
  }
  // Run also ends without a signal (the listening socket failed): the signal thread is woken to end too.
  pthread_kill(signals.native_handle(), SIGTERM);
  signals.join();
  server.Stop();
  return status;
}
