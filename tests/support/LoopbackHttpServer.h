// A tiny HTTP/1.0 server on 127.0.0.1 for download tests: fixed answers per path, an optional pause in
// the middle of a body (so a test can watch the progress), and a bounded life (it never waits forever).
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace hgtest {

// One background thread accepts and answers clients one at a time, so a paused answer holds up the
// clients behind it. The test's thread sets answers and resumes pauses; mu_ guards the maps and
// resumed_, and cv_ signals both ways, for "now paused" and for "go on".
class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    bool pauseHalfway = false;  // send half, then wait for Resume() (at most 5 seconds)
  };

  LoopbackHttpServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one, for Url().
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(fd_, 8);
    socklen_t len = sizeof(addr);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, once the socket listens, port_ is known and every member the thread uses is
    // constructed.
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    // Set before Resume(), so that a handler woken from its pause finishes its answer and the
    // serving loop then ends; the socket is closed only after the join.
    stop_ = true;
    Resume();
    thread_.join();
    ::close(fd_);
  }

  void Set(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(mu_);
    answers_[path] = std::move(answer);
  }
  /// Answers the path with a redirect (302) to this address.
  void SetRedirect(const std::string& path, const std::string& location) {
    std::lock_guard<std::mutex> lock(mu_);
    answers_[path] = {302, "", false};
    locations_[path] = location;
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  void Resume() {
    std::lock_guard<std::mutex> lock(mu_);
    // Stays true from here on: later answers with pauseHalfway go through without waiting.
    resumed_ = true;
    cv_.notify_all();
  }
  int Requests() const { return requests_; }
  bool Paused() const { return paused_; }
  /// Waits until an answer is paused halfway (at most the limit).
  bool WaitUntilPaused(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mu_);
    return cv_.wait_for(lock, limit, [this] { return paused_.load(); });
  }

 private:
  void Serve() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd_, POLLIN, 0};
      // The short wait lets an idle loop notice stop_ or the deadline within about 20 ms.
      if (::poll(&p, 1, 20) <= 0) continue;
      int client = ::accept(fd_, nullptr, nullptr);
      if (client < 0) continue;
      Handle(client);
      ::close(client);
    }
  }
  void Handle(int client) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 8192) {
      pollfd p{client, POLLIN, 0};
      if (::poll(&p, 1, 2000) <= 0) return;
      ssize_t n = ::recv(client, buf, sizeof(buf), 0);
      if (n <= 0) return;
      request.append(buf, static_cast<size_t>(n));
    }
    ++requests_;
    // For "GET /a HTTP/1.0" the first space is at 3, so start is 4; the next is at 6, which gives
    // "/a".
    size_t start = request.find(' ') + 1;
    std::string path = request.substr(start, request.find(' ', start) - start);
    Answer answer{404, "not here", false};
    std::string location;
    {
      // Copies the answer under the lock and sends it without, so Set() and Resume() never wait
      // for a slow client.
      std::lock_guard<std::mutex> lock(mu_);
      if (answers_.count(path)) answer = answers_[path];
      if (locations_.count(path)) location = locations_[path];
    }
    std::string head = "HTTP/1.0 " + std::to_string(answer.status) + " X\r\nContent-Length: " +
                       std::to_string(answer.body.size()) + "\r\nConnection: close\r\n";
    if (!location.empty()) head += "Location: " + location + "\r\n";
    head += "\r\n";
    Send(client, head);
    if (!answer.pauseHalfway) {
      Send(client, answer.body);
      return;
    }
    // The header has already announced the full length. A body of 5 bytes goes out as 2, then 3
    // after the pause.
    size_t half = answer.body.size() / 2;
    Send(client, answer.body.substr(0, half));
    {
      std::unique_lock<std::mutex> lock(mu_);
      // Changed under mu_ although atomic, so WaitUntilPaused() cannot miss the wake-up between
      // its check and its wait.
      paused_ = true;
      cv_.notify_all();
      cv_.wait_for(lock, std::chrono::seconds(5), [this] { return resumed_; });
      paused_ = false;
    }
    Send(client, answer.body.substr(half));
  }
  static void Send(int client, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
      // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
      // up into an error return instead of a SIGPIPE that would end the test process.
      ssize_t n = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false}, paused_{false};
  std::atomic<int> requests_{0};
  std::mutex mu_;
  std::condition_variable cv_;
  bool resumed_ = false;
  std::map<std::string, Answer> answers_;
  std::map<std::string, std::string> locations_;
};

}  // namespace hgtest
