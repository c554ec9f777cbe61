// The chat fan-out of one server process: a connection of its own LISTENs for the lines any process
// stores, and wakes this process's waiting polls, which then read the lines from the database.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace backend::server {

class ChatHub {
 public:
  ~ChatHub() { Stop(); }
  /// Starts listening; false with the reason when the database cannot be reached.
  bool Start(const std::string& conninfo, const char* channel, std::string& error);
  void Stop();
  /// Counts announcements; a poll reads it before it looks for lines.
  long long Version();
  /// Waits until the count passes `seen`, the time runs out or the hub stops.
  void WaitPast(long long seen, int timeoutMs);

 private:
  void Listen(std::string conninfo, std::string channel);
  void Announce();

  std::mutex mutex_;
  std::condition_variable changed_;
  long long version_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

}  // namespace backend::server
