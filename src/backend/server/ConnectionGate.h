// The connections of one server process. One thread watches every open connection and hands it to a
// request thread only once a whole request has arrived (its headers and, by its length, its body), so
// a client that sends slowly or keeps an idle connection holds no request thread: it holds a place in
// the watch, which ends at the request's deadline or the idle limit. Each address keeps a bounded number
// of connections; a connection past that is closed at once.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace backend::server {

struct GateLimits {
  int threads = 64;                  // request threads
  int requestMs = 10000;             // a request's headers and body arrive within this from its first byte
  int idleMs = 3000;                 // a connection with no request begun is closed after this
  int perAddress = 32;               // open connections of one address
  size_t maxBodyBytes = 1 << 20;     // a longer body is not waited for: the request thread refuses it
  std::set<std::string> unlimited;   // addresses without the per-address limit (the proxies in front)
};

/// One client connection: its socket, its peer, and the bytes read from it that no request used yet.
struct GateConnection {
  int fd = -1;
  std::string address;
  int port = 0;
  std::string buffered;
  size_t taken = 0;  // of the buffered bytes, those a request thread has read
  std::chrono::steady_clock::time_point since;  // the current request's first byte, or when it fell idle
  bool started = false;                         // a byte of the current request has come
  int served = 0;
};

/// The stream a request thread reads a gated request from: the bytes already here, then the socket, no
/// longer than the request's deadline.
class GateStream : public httplib::Stream {
 public:
  GateStream(GateConnection& c, std::chrono::steady_clock::time_point deadline, int writeMs)
      : c_(c), deadline_(deadline), writeMs_(writeMs) {}
  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return c_.fd; }

 private:
  bool WaitFor(short events, std::chrono::steady_clock::time_point until) const;

  GateConnection& c_;
  std::chrono::steady_clock::time_point deadline_;
  int writeMs_;
};

class ConnectionGate {
 public:
  /// Serves one request of the connection on a request thread; false when the connection is to close.
  using Serve = std::function<bool(GateStream& stream, bool lastOfConnection)>;

  ConnectionGate(GateLimits limits, Serve serve);
  ~ConnectionGate();

  /// Watches the listening socket and the connections on this thread until Stop. Requests already
  /// whole are served before it returns; the others are closed.
  void Run(int listenFd);
  /// Safe from any thread.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  void Accept(int listenFd);
  void ReadFrom(std::unique_ptr<GateConnection>& c);
  bool Whole(const GateConnection& c) const;
  void Close(std::unique_ptr<GateConnection> c);
  void Work();
  void Wake();

  GateLimits limits_;
  Serve serve_;
  int wake_[2] = {-1, -1};
  std::atomic<bool> stopping_{false};
  // Touched by the watching thread only.
  std::vector<std::unique_ptr<GateConnection>> watched_;
  std::map<std::string, int> open_;
  // Handed between the watching thread and the request threads.
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::unique_ptr<GateConnection>> whole_;     // to a request thread
  std::deque<std::unique_ptr<GateConnection>> returned_;  // back to the watch (kept alive)
  std::deque<std::unique_ptr<GateConnection>> finished_;  // to be closed by the watch
  bool draining_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace backend::server
