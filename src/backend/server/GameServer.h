// One process of the shared game server: the backend's calls over HTTP with JSON bodies (see
// remote/WireFormat.h), on a store in PostgreSQL. Processes keep no player state, so any number of them
// may serve one database behind a load balancer; chat reaches every process through LISTEN/NOTIFY.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "backend/server/ChatHub.h"
#include "backend/server/ConnectionPool.h"
#include "backend/server/RateLimiter.h"
#include "backend/server/ServerOptions.h"
#include "backend/server/ServerStore.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace backend::server {

class ConnectionGate;
class HttpServer;

class GameServer {
 public:
  explicit GameServer(ServerOptions options);
  ~GameServer();

  /// Connects, migrates, imports the charts and starts listening; false with the reason otherwise.
  bool Start(std::string& error);
  /// Serves on this thread until Stop (the program's main).
  void Run();
  /// Serves on a thread of its own (tests).
  void RunInBackground();
  void Stop();
  /// Only asks the listener to stop, from any thread. Stop then ends the rest.
  void RequestStop();
  int Port() const { return port_; }
  ServerStore& Store() { return *store_; }

 private:
  struct Call {
    bool needsSession = true;
    std::function<BackendResult(const nlohmann::json& args, const std::string& me, const std::string& token)> run;
  };
  void AddCalls();
  void AddAdminCalls();
  void Serve(const httplib::Request& req, httplib::Response& res, bool admin);
  static void TooMany(httplib::Response& res, double wait);
  std::string ClientAddress(const httplib::Request& req) const;
  /// `verified` is the account of the token when the caller has checked it already.
  BackendResult Dispatch(const std::string& name, const nlohmann::json& args, const std::string& token, bool admin,
                         const std::string* verified = nullptr);
  BackendResult PollChat(const std::string& me, const nlohmann::json& args);

  ServerOptions options_;
  ConnectionPool pool_;
  std::unique_ptr<ServerStore> store_;
  ChatHub hub_;
  RateLimiter limiter_, signUps_;
  std::map<std::string, Call> calls_, adminCalls_;
  std::unique_ptr<HttpServer> http_;
  std::unique_ptr<ConnectionGate> gate_;
  int listening_ = -1;
  std::thread background_;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
};

}  // namespace backend::server
