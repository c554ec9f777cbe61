// File download over http, https or file addresses with libcurl on a worker thread: progress, byte counts
// and an error text, written to a temporary file that is checked, flushed to the disk and renamed onto the
// destination only when complete.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class Download {
 public:
  /// Checks a complete transfer before it is moved into place: given the temporary file's path, true when
  /// it may be used, else false with the reason. Runs on the worker thread.
  using Verifier = std::function<bool(const std::string& path, std::string& error)>;

  /// Starts fetching the address into destPath; the destination is untouched until the whole transfer
  /// succeeded and `verify` (when given) accepted it. Poll isDone() from the main thread. Redirects are
  /// followed to https addresses only.
  static std::shared_ptr<Download> Start(const std::string& url, const std::string& destPath, Verifier verify = {});
  ~Download();
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;

  bool isDone() const { return done_.load(std::memory_order_acquire); }
  /// Meaningful once isDone(): the file is in place.
  bool succeeded() const { return isDone() && ok_; }
  /// 0 to 1; 1 once done. With an unknown total it stays at 0 until the end.
  float progress() const;
  uint64_t downloadedBytes() const { return now_.load(std::memory_order_acquire); }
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
  /// Blocks until the transfer ends or the timeout passes; true when it has ended.
  bool WaitFor(std::chrono::milliseconds timeout) const;
  /// Blocks until at least `bytes` have arrived, the transfer has ended or the timeout passes; true when
  /// that many bytes have arrived. The total, when the server gave one, is known by then.
  bool WaitForBytes(uint64_t bytes, std::chrono::milliseconds timeout) const;

 private:
  Download(std::string url, std::string dest, Verifier verify)
      : url_(std::move(url)), dest_(std::move(dest)), verify_(std::move(verify)) {}
  void Run();
  /// Flushes the finished temporary file, checks it and renames it into place; false with error_ set.
  bool Finish(const std::string& temp);
  static int OnProgress(void* self, long long total, long long now, long long, long long);
  /// Wakes the waiters after the counts or done_ changed.
  void Notify();

  std::string url_, dest_;
  Verifier verify_;
  std::thread worker_;
  std::atomic<bool> done_{false}, cancel_{false};
  std::atomic<uint64_t> now_{0}, total_{0};
  // Guards nothing but the waits: a change is published under it so that no wake-up is lost.
  mutable std::mutex waitMutex_;
  mutable std::condition_variable changed_;
  // Written by the worker before done_ is released.
  bool ok_ = false;
  long status_ = 0;
  std::string error_;
};

}  // namespace platform
