// The backend's worker thread: tasks run in order, and a wait for idleness covers the tasks that tasks post.
#include "backend/Worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace {

TEST(WorkerTest, WaitUntilIdleCoversEveryPostedTaskAndTheTasksTheyPost) {
  backend::Worker worker;
  worker.WaitUntilIdle();  // nothing posted: it returns at once
  std::atomic<int> ran{0};
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  worker.Post([&, opened] {
    opened.wait();
    ++ran;
    worker.Post([&] { ++ran; });
  });
  std::thread opener([&] { gate.set_value(); });
  worker.WaitUntilIdle();
  EXPECT_EQ(ran.load(), 2);
  opener.join();
  // On the worker itself the wait would never end: it returns at once.
  worker.RunAndWait([&] {
    worker.WaitUntilIdle();
    ++ran;
  });
  EXPECT_EQ(ran.load(), 3);
}

}  // namespace
