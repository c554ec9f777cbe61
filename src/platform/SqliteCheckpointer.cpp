// The checkpoint thread and its connection.
#include "platform/SqliteCheckpointer.h"

#include <algorithm>

#include "engine/Log.h"
#include "platform/SqliteDatabase.h"

namespace platform {

SqliteCheckpointer::SqliteCheckpointer(std::string path) : SqliteCheckpointer(std::move(path), Limits{}) {}

SqliteCheckpointer::SqliteCheckpointer(std::string path, Limits limits)
    : path_(std::move(path)), limits_(limits), thread_([this] { Loop(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool SqliteCheckpointer::Urgent() const { return frames_ - checked_ >= limits_.busyFrames || answered_ < asked_; }

// Grown by checkpointFrames, or at least that long with frames the last checkpoint did not see, or a
// log file grown big.
bool SqliteCheckpointer::Wanted() const {
  return (frames_ >= limits_.checkpointFrames && frames_ > checked_) || highWater_ > limits_.shrinkFrames;
}

void SqliteCheckpointer::Committed(int walFrames) {
  bool wake;
  {
    std::lock_guard lock(mutex_);
    bool wasWanted = Wanted();
    if (walFrames < checked_) checked_ = 0;  // the log has started over
    frames_ = walFrames;
    highWater_ = std::max(highWater_, walFrames);
    lastCommit_ = Clock::now();
    // The thread wakes for a checkpoint to run now, or to start waiting for a quiet moment; while it
    // waits, later commits only move the moment on.
    wake = !running_ && (Urgent() || (Wanted() && !wasWanted));
  }
  if (wake) wake_.notify_one();
}

void SqliteCheckpointer::CopyAll() {
  std::unique_lock lock(mutex_);
  int ticket = ++asked_;
  wake_.notify_one();
  idle_.wait(lock, [&] { return stopping_ || answered_ >= ticket; });
}

void SqliteCheckpointer::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] {
    bool startsNow = Urgent() || (Wanted() && Clock::now() >= lastCommit_ + limits_.quiet);
    return stopping_ || (!running_ && !startsNow);
  });
}

int SqliteCheckpointer::Runs() {
  std::lock_guard lock(mutex_);
  return runs_;
}

// The checkpoint's own connection waits at most a second for the writer and readers, where a
// truncating checkpoint must: the writer waits for it in turn.
bool SqliteCheckpointer::OpenConnection(SqliteDatabase& db) {
  return db.Open(path_) && db.ExecScript("PRAGMA busy_timeout=1000");
}

void SqliteCheckpointer::Loop() {
  SqliteDatabase db;  // opened on this thread, used only here
  bool warned = false;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (stopping_) break;
    bool quiet = false;
    if (!Urgent()) {
      if (!Wanted()) {
        wake_.wait(lock);
        continue;
      }
      Clock::time_point quietAt = lastCommit_ + limits_.quiet;
      if (Clock::now() < quietAt) {
        wake_.wait_until(lock, quietAt);
        continue;
      }
      quiet = true;
    }
    running_ = true;
    int asked = asked_;
    bool shrink = quiet && highWater_ > limits_.shrinkFrames;
    lock.unlock();
    // A passive checkpoint copies what no reader still needs and never blocks the writer. In a quiet
    // moment, a log file grown big is emptied and cut back instead (a writer coming then waits).
    int frames = 0;
    bool ok = (db.IsOpen() || OpenConnection(db)) &&
              db.RunCheckpoint(shrink ? SqliteDatabase::Checkpoint::Truncate : SqliteDatabase::Checkpoint::Passive,
                               &frames);
    // A busy answer only means another connection's checkpoint is running.
    if (!ok && !warned && db.LastError().find("locked") == std::string::npos) {
      engine::Log::Warning("sqlite: checkpoint of {0} failed: {1}", path_, db.LastError());
      warned = true;
    }
    if (ok) warned = false;
    lock.lock();
    running_ = false;
    ++runs_;
    if (asked > answered_) {
      answered_ = asked;
      lastCommit_ = Clock::now();  // the writer was waiting for this one, not quiet
    }
    // The next run waits for as many new frames again, whatever this one could copy: a reader that
    // holds an old snapshot, or a failure, never makes it run again and again. (The run may have seen
    // a commit whose Committed has not come yet; only Committed tells that the log started over.)
    checked_ = ok ? frames : frames_;
    if (shrink) highWater_ = 0;  // after a failure too: tried again once the log has grown as far again
    if (shrink && ok) frames_ = checked_ = 0;
    idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace platform
