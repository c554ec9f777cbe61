// Watching connections until their requests are whole, and the request threads that serve them.
#include "backend/server/ConnectionGate.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace backend::server {

namespace {

// One thread runs the watch in Run: it polls the wake pipe, the listening socket and the watched
// connections, and moves a connection to whole_ once its request can be served. Request threads in
// Work take it from there, serve it through a GateStream and hand it back through returned_ or
// finished_, waking the watch each time. Those three lists and draining_ are shared under mutex_,
// while watched_ and open_ belong to the watch alone, which is why request threads do not close
// sockets themselves. Stop only sets a flag and wakes the watch; Run then lets the queued requests
// finish before it joins its threads.
constexpr size_t kMaxHead = 64 * 1024;
constexpr int kMaxRequestsPerConnection = 1000;

// The numeric flags keep this from waiting on a name lookup, which would hold up the whole watch.
// On failure the host is "" and the port is left as it was.
std::string NumericHost(const sockaddr_storage& addr, socklen_t len, int& port) {
  char host[NI_MAXHOST] = "", serv[NI_MAXSERV] = "";
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&addr), len, host, sizeof host, serv, sizeof serv,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return "";
  port = std::atoi(serv);
  return host;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The value of the header in the head, lower-cased and trimmed; "" when it is not there.
std::string HeaderValue(std::string_view head, std::string_view name) {
  // The search starts at the first line break, so the request line is skipped. The first header of
  // that name wins.
  size_t at = head.find("\r\n");
  while (at != std::string_view::npos && at < head.size()) {
    size_t start = at + 2, end = head.find("\r\n", start);
    std::string_view line = head.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    size_t colon = line.find(':');
    if (colon != std::string_view::npos && Lower(line.substr(0, colon)) == name) {
      std::string value = Lower(line.substr(colon + 1));
      value.erase(0, value.find_first_not_of(" \t"));
      value.erase(value.find_last_not_of(" \t") + 1);
      return value;
    }
    at = end;
  }
  return "";
}

}  // namespace

// --- The stream of a request thread --------------------------------------------------------------

bool GateStream::WaitFor(short events, std::chrono::steady_clock::time_point until) const {
  // The time left is worked out again on each round, so an interrupted poll does not extend the
  // wait. An error or hang-up also counts as ready: the recv or send that follows then reports it.
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{c_.fd, events, 0};
    int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

// Bytes already buffered count as readable even after the deadline; only the socket is bound by
// it.
bool GateStream::is_readable() const { return c_.taken < c_.buffered.size() || WaitFor(POLLIN, deadline_); }

bool GateStream::is_writable() const {
  return WaitFor(POLLOUT, std::chrono::steady_clock::now() + std::chrono::milliseconds(writeMs_));
}

// Buffered bytes go out first and are only counted in taken; the watch erases them when the
// connection comes back. After that the socket is read until a deadline fixed for the whole
// request, so a trickle of bytes does not prolong it.
ssize_t GateStream::read(char* ptr, size_t size) {
  if (c_.taken < c_.buffered.size()) {
    size_t n = std::min(size, c_.buffered.size() - c_.taken);
    std::memcpy(ptr, c_.buffered.data() + c_.taken, n);
    c_.taken += n;
    return static_cast<ssize_t>(n);
  }
  for (;;) {
    if (!WaitFor(POLLIN, deadline_)) return -1;
    ssize_t n = ::recv(c_.fd, ptr, size, 0);
    if (n >= 0 || (errno != EAGAIN && errno != EINTR)) return n;
  }
}

// Each call has its own writeMs, apart from the request's deadline. It may write fewer bytes than
// asked and returns that count.
ssize_t GateStream::write(const char* ptr, size_t size) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(writeMs_);
  for (;;) {
    if (!WaitFor(POLLOUT, until)) return -1;
    ssize_t n = ::send(c_.fd, ptr, size, MSG_NOSIGNAL);
    if (n >= 0 || (errno != EAGAIN && errno != EINTR)) return n;
  }
}

void GateStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = c_.address;
  port = c_.port;
}

void GateStream::get_local_ip_and_port(std::string& ip, int& port) const {
  sockaddr_storage addr{};
  socklen_t len = sizeof addr;
  port = 0;
  ip = ::getsockname(c_.fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0 ? NumericHost(addr, len, port) : "";
}

// --- The watch -----------------------------------------------------------------------------------

ConnectionGate::ConnectionGate(GateLimits limits, Serve serve) : limits_(std::move(limits)), serve_(std::move(serve)) {
  // Without a pipe both ends stay -1: poll skips a negative descriptor and Wake does nothing, so
  // the watch notices changes only on its next round, at most about a second later.
  if (::pipe2(wake_, O_NONBLOCK | O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
}

// Stop does not wait for Run, so Run must have returned before the gate is destroyed.
ConnectionGate::~ConnectionGate() {
  Stop();
  for (int fd : wake_)
    if (fd >= 0) ::close(fd);
}

void ConnectionGate::Stop() {
  // The flag is set before the wake, so the woken loop sees it. It is not reset: a stopped gate
  // does not watch again.
  stopping_ = true;
  Wake();
}

void ConnectionGate::Wake() {
  char byte = 1;
  // The pipe does not block. When it is full the write fails harmlessly, since the bytes in it
  // already wake the watch.
  if (wake_[1] >= 0) [[maybe_unused]] auto n = ::write(wake_[1], &byte, 1);
}

void ConnectionGate::Run(int listenFd) {
  for (int i = 0; i < std::max(1, limits_.threads); ++i) workers_.emplace_back([this] { Work(); });
  std::vector<pollfd> fds;
  while (!stopping_) {
    const auto now = Clock::now();
    {
      std::lock_guard lock(mutex_);
      for (auto& c : finished_) Close(std::move(c));
      finished_.clear();
      for (auto& c : returned_) {
        // What the request used is dropped, and the rest begins the next one: with 300 bytes
        // buffered and 180 taken, 120 stay, started is true and their deadline counts from now.
        c->buffered.erase(0, c->taken);
        c->taken = 0;
        c->started = !c->buffered.empty();
        c->since = now;
        watched_.push_back(std::move(c));
      }
      returned_.clear();
    }
    // A kept connection may bring its next request with the last one's answer.
    std::vector<std::unique_ptr<GateConnection>> whole;
    // This must come before the poll, which reports only bytes still in the socket and would not
    // wake for a request already in the buffer.
    for (auto& c : watched_)
      if (c->started && Whole(*c)) whole.push_back(std::move(c));
    std::erase(watched_, nullptr);
    if (!whole.empty()) {
      std::lock_guard lock(mutex_);
      for (auto& c : whole) whole_.push_back(std::move(c));
      ready_.notify_all();
    }

    // The poll sleeps until the nearest deadline, at most about a second. A connection idle for
    // 2500 ms of 3000 gives a wait of 501 ms; the extra one makes up for the rounding down, which
    // would otherwise spin through zero waits just before a deadline.
    auto next = now + std::chrono::seconds(1);
    for (auto& c : watched_)
      next = std::min(next, c->since + std::chrono::milliseconds(c->started ? limits_.requestMs : limits_.idleMs));
    // Slot 0 is the pipe, slot 1 the listening socket, and watched_[i] is slot i + 2. watched_
    // must keep its order until the reads below are done.
    fds.assign({{wake_[0], POLLIN, 0}, {listenFd, POLLIN, 0}});
    for (auto& c : watched_) fds.push_back({c->fd, POLLIN, 0});
    int waitMs = static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(next - Clock::now()).count() + 1));
    if (::poll(fds.data(), fds.size(), waitMs) < 0 && errno != EINTR) break;

    if (fds[0].revents) {
      char drain[64];
      while (::read(wake_[0], drain, sizeof drain) > 0) {
      }
    }
    // Connections are read before new ones are taken, so that the indexes still match.
    for (size_t i = 0; i < watched_.size(); ++i)
      if (fds[i + 2].revents) ReadFrom(watched_[i]);
    if (fds[1].revents) Accept(listenFd);

    const auto after = Clock::now();
    // ReadFrom leaves a null pointer where it closed a connection; these, and the ones moved out
    // here, are erased after the loop.
    for (auto& c : watched_) {
      if (!c) continue;
      if (c->started && Whole(*c)) {
        std::lock_guard lock(mutex_);
        whole_.push_back(std::move(c));
        ready_.notify_one();
        continue;
      }
      if (after >= c->since + std::chrono::milliseconds(c->started ? limits_.requestMs : limits_.idleMs))
        Close(std::move(c));
    }
    std::erase(watched_, nullptr);
  }
  // Requests already whole are still answered; nothing more is read.
  for (auto& c : watched_) Close(std::move(c));
  watched_.clear();
  {
    // Set under the lock, so that a request thread between testing its condition and falling
    // asleep cannot miss the notice.
    std::lock_guard lock(mutex_);
    draining_ = true;
  }
  ready_.notify_all();
  for (auto& w : workers_) w.join();
  workers_.clear();
  std::lock_guard lock(mutex_);
  // The request threads have ended, so what they handed back since the last round is closed here.
  for (auto* list : {&finished_, &returned_, &whole_})
    for (auto& c : *list) Close(std::move(c));
  finished_.clear(), returned_.clear(), whole_.clear();
  draining_ = false;
}

void ConnectionGate::Accept(int listenFd) {
  // Takes connections until accept4 fails, so the listening socket must be non-blocking or the
  // watch would hang here.
  for (;;) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    int fd = ::accept4(listenFd, reinterpret_cast<sockaddr*>(&addr), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    auto c = std::make_unique<GateConnection>();
    c->fd = fd;
    c->address = NumericHost(addr, len, c->port);
    c->since = Clock::now();
    // With a limit of 32, the 33rd connection is closed. The lookup itself makes an entry, so one
    // still at zero is removed again.
    if (open_[c->address] >= limits_.perAddress && !limits_.unlimited.count(c->address)) {
      if (open_[c->address] == 0) open_.erase(c->address);
      ::close(fd);
      continue;
    }
    ++open_[c->address];
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    watched_.push_back(std::move(c));
  }
}

void ConnectionGate::ReadFrom(std::unique_ptr<GateConnection>& c) {
  char chunk[16384];
  for (;;) {
    ssize_t n = ::recv(c->fd, chunk, sizeof chunk, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return;
    if (n <= 0) return Close(std::move(c));
    // Only the first byte of a request sets the time, so later bytes do not push its deadline
    // back.
    if (!c->started) c->since = Clock::now();
    c->started = true;
    c->buffered.append(chunk, static_cast<size_t>(n));
    if (Whole(*c)) return;
    // A head that never ends is not kept.
    if (c->buffered.find("\r\n\r\n") == std::string::npos && c->buffered.size() > kMaxHead) return Close(std::move(c));
  }
}

// A request is whole once its head has ended and its body is here. A body it says is larger than the
// limit, or one sent in chunks or after a "100 Continue", is not waited for: the request thread reads
// or refuses it within the request's deadline.
bool ConnectionGate::Whole(const GateConnection& c) const {
  std::string_view bytes(c.buffered);
  size_t end = bytes.find("\r\n\r\n");
  if (end == std::string_view::npos) return false;
  std::string_view head = bytes.substr(0, end + 2);
  if (!HeaderValue(head, "transfer-encoding").empty() || HeaderValue(head, "expect") == "100-continue") return true;
  std::string length = HeaderValue(head, "content-length");
  if (length.empty()) return true;
  char* stop = nullptr;
  // A length that is not a plain number, or overflows, also goes to the request thread. Otherwise
  // the head, its four closing bytes and the body must be here: a head ending at 100 with a length
  // of 20 needs 124 bytes.
  unsigned long long n = std::strtoull(length.c_str(), &stop, 10);
  if (*stop != '\0' || n > limits_.maxBodyBytes) return true;
  return bytes.size() >= end + 4 + n;
}

void ConnectionGate::Close(std::unique_ptr<GateConnection> c) {
  if (!c) return;
  ::close(c->fd);
  // Undoes the count made in Accept and drops the address at zero, so the map holds only addresses
  // with open connections.
  if (auto it = open_.find(c->address); it != open_.end() && --it->second <= 0) open_.erase(it);
}

void ConnectionGate::Work() {
  for (;;) {
    std::unique_ptr<GateConnection> c;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return !whole_.empty() || draining_; });
      // Draining ends a thread only when the queue is empty, so queued requests are still served.
      if (whole_.empty()) return;
      c = std::move(whole_.front());
      whole_.pop_front();
    }
    // The deadline counts from the request's first byte, so time spent in the queue is used up
    // too: after 4 of 10 seconds, 6 are left for reading.
    GateStream stream(*c, c->since + std::chrono::milliseconds(limits_.requestMs), limits_.requestMs);
    // The stop flag is read again after serving, since a stop may have come meanwhile.
    bool keep = serve_(stream, stopping_ || ++c->served >= kMaxRequestsPerConnection) && !stopping_;
    {
      std::lock_guard lock(mutex_);
      (keep ? returned_ : finished_).push_back(std::move(c));
    }
    Wake();
  }
}

}  // namespace backend::server
