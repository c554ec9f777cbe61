// File download over http, https or file addresses with libcurl on a worker thread: progress, byte counts
// and an error text, written to a temporary file that is renamed onto the destination only when complete.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class Download {
 public:
  /// Starts fetching the address into destPath; the destination is untouched until the whole transfer
  /// succeeded. Poll isDone() from the main thread.
  static std::shared_ptr<Download> Start(const std::string& url, const std::string& destPath);
  ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  bool isDone() const { return done_.load(std::memory_order_acquire); }
  /// Meaningful once isDone(): the file is in place.
  bool succeeded() const { return isDone() && ok_; }
  /// 0 to 1; 1 once done. With an unknown total it stays at 0 until the end.
  float progress() const;
  uint64_t downloadedBytes() const { return now_.load(std::memory_order_relaxed); }
  uint64_t totalBytes() const { return total_.load(std::memory_order_relaxed); }
  /// Meaningful once isDone(): why it failed, empty on success.
  const std::string& error() const { return error_; }
  /// The server's status for http(s); 0 for files or when no answer came.
  long status() const { return status_; }
  const std::string& url() const { return url_; }
  /// Asks the transfer to stop; it then ends as a failure.
  void Cancel() { cancel_.store(true); }
  /// Blocks until the transfer ends (headless tools); true when it succeeded.
  bool Wait();
  /// Blocks until the transfer ends or the time is up, whichever comes first; true when it has ended.
  bool WaitFor(std::chrono::milliseconds limit) const;

 private:
  Download(std::string url, std::string dest) : url_(std::move(url)), dest_(std::move(dest)) {}
  void Run();
  static int OnProgress(void* self, long long total, long long now, long long, long long);

  std::string url_, dest_;
  std::thread worker_;
  std::atomic<bool> done_{false}, cancel_{false};
  std::atomic<uint64_t> now_{0}, total_{0};
  mutable std::mutex doneMutex_;
  mutable std::condition_variable doneChanged_;
  // Written by the worker before done_ is released.
  bool ok_ = false;
  long status_ = 0;
  std::string error_;
};

}  // namespace platform
