// Checkpoints of a database's write-ahead log, on a connection and a thread of their own: the
// connection that writes turns SQLite's automatic checkpoint off (SqliteDatabase::OnCommit) and tells
// this one how long the log has grown, so that no commit waits for the copy into the database file
// and its flushes (10 to 18 ms against a save's 1 to 2 ms). Durability is the writer's: a commit is
// in the log file when it returns, and a checkpoint only moves what is already there.
//
// The writer starts the log over from its beginning only when a checkpoint has copied all of it
// before the next commit began. Commits that pause give that moment: once the log has grown by a
// thousand frames, a checkpoint runs in the next pause. Commits that never pause give none: a
// checkpoint runs beside them every 4,000 frames, and CopyAll, between two of them, makes one.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class SqliteDatabase;

class SqliteCheckpointer {
 public:
  struct Limits {
    /// A passive checkpoint is wanted once the log has grown by this many frames since the last one
    /// (SQLite's own default); it runs once no commit has come for `quiet`, so that it is not beside
    /// one. A long log with frames the last checkpoint did not see gets one the same way.
    int checkpointFrames = 1000;
    std::chrono::milliseconds quiet{20};
    /// Commits that follow each other closely give no quiet moment: once the log has grown by this
    /// many frames, a checkpoint runs beside them.
    int busyFrames = 4000;
    /// A log file that has grown past this many frames (8 MiB of 4 KiB pages) is emptied and cut back
    /// by the checkpoint of a quiet moment.
    int shrinkFrames = 2048;
  };

  explicit SqliteCheckpointer(std::string path);
  SqliteCheckpointer(std::string path, Limits limits);
  ~SqliteCheckpointer();  // lets a checkpoint in progress finish, then joins
  SqliteCheckpointer(const SqliteCheckpointer&) = delete;
  SqliteCheckpointer& operator=(const SqliteCheckpointer&) = delete;

  /// A commit left the log with this many frames; returns at once, from any thread.
  void Committed(int walFrames);
  /// Runs a checkpoint now and waits for it: called between two commits, it copies what no reader
  /// still needs, so that the next commit starts the log over.
  void CopyAll();
  /// Waits until no checkpoint is running or would start now (one waiting for a quiet moment that
  /// has not come does not count).
  void WaitIdle();
  /// Checkpoints run so far.
  int Runs();

 private:
  using Clock = std::chrono::steady_clock;
  void Loop();
  bool OpenConnection(SqliteDatabase& db);
  // Under mutex_:
  bool Urgent() const;  // the log has grown by busyFrames since the last checkpoint, or one is asked for
  bool Wanted() const;  // a checkpoint for the next quiet moment

  std::string path_;
  Limits limits_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  int frames_ = 0;     // in the log at the last commit
  int checked_ = 0;    // in the log when the last checkpoint ran
  int highWater_ = 0;  // the most frames the log file has held since it was last cut back
  Clock::time_point lastCommit_;
  int asked_ = 0;      // CopyAll calls so far
  int answered_ = 0;   // of those, answered by a finished checkpoint
  bool running_ = false, stopping_ = false;
  int runs_ = 0;
  std::thread thread_;  // last: started once the rest is ready
};

}  // namespace platform
