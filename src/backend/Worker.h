// One thread that runs posted tasks in order; the local backend's connection lives on it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace backend {

class Worker {
 public:
  Worker();
  ~Worker();  // runs what is queued, then joins
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Post(std::function<void()> task);
  /// Runs the task on the worker and waits for it; runs it at once when already on the worker.
  void RunAndWait(const std::function<void()>& task);
  /// Waits until every task posted so far, and every task those post, has run; returns at once when
  /// none is queued or running (or when called on the worker, where waiting would never end).
  void WaitUntilIdle();
  /// WaitUntilIdle for at most the limit; false when tasks were still queued or running then.
  bool WaitUntilIdleFor(std::chrono::milliseconds limit);
  bool OnWorker() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  int unfinished_ = 0;  // queued or running
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace backend
