// The LISTEN loop: it reconnects when the database goes away and then wakes every poll, since lines
// may have come while it was not listening.
#include "backend/server/ChatHub.h"

#include <chrono>

#include "backend/server/PgConnection.h"
#include "engine/Log.h"

namespace backend::server {

bool ChatHub::Start(const std::string& conninfo, const char* channel, std::string& error) {
  PgConnection probe;
  if (!probe.Open(conninfo, error)) return false;
  stopping_ = false;
  thread_ = std::thread([this, conninfo, name = std::string(channel)] { Listen(conninfo, name); });
  return true;
}

void ChatHub::Stop() {
  stopping_ = true;
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

long long ChatHub::Version() {
  std::lock_guard lock(mutex_);
  return version_;
}

void ChatHub::WaitPast(long long seen, int timeoutMs) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return version_ > seen || stopping_; });
}

void ChatHub::Announce() {
  {
    std::lock_guard lock(mutex_);
    ++version_;
  }
  changed_.notify_all();
}

void ChatHub::Listen(std::string conninfo, std::string channel) {
  PgConnection db;
  bool listening = false;
  while (!stopping_) {
    if (!listening) {
      std::string error;
      listening = db.Open(conninfo, error) && db.Run("LISTEN " + channel).ok;
      if (!listening) {
        // The database is away (restarting): try again shortly, stopping promptly when asked.
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(250), [&] { return stopping_.load(); });
        continue;
      }
      Announce();
    }
    auto got = db.WaitNotifications(200);
    if (!got) {
      engine::Log::Warning("server: the chat listener lost the database; reconnecting");
      listening = false;
      continue;
    }
    if (!got->empty()) Announce();
  }
}

}  // namespace backend::server
