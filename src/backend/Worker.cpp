// The worker's task loop.
#include "backend/Worker.h"

#include <future>

namespace backend {

// Runs posted tasks one at a time on its own thread: Post queues under the mutex and wakes Loop,
// which runs each task outside the lock, so a task may post more. The count of unfinished tasks
// includes the running one, so waiters are not misled by an empty queue.
Worker::Worker() : thread_([this] { Loop(); }) {}

Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Worker::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    ++unfinished_;
  }
  wake_.notify_one();
}

void Worker::RunAndWait(const std::function<void()>& task) {
  if (OnWorker()) {
    task();
    return;
  }
  std::promise<void> done;
  auto future = done.get_future();
  // Capturing by reference works because the wait below outlasts the task.
  Post([&] {
    task();
    done.set_value();
  });
  future.wait();
}

void Worker::Loop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // Reached with an empty queue only when stopping, so queued tasks still run.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
    std::lock_guard lock(mutex_);
    if (--unfinished_ == 0) idle_.notify_all();
  }
}

void Worker::WaitUntilIdle() {
  if (OnWorker()) return;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return unfinished_ == 0; });
}

bool Worker::WaitUntilIdleFor(std::chrono::milliseconds limit) {
  if (OnWorker()) return true;
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return unfinished_ == 0; });
}

}  // namespace backend
