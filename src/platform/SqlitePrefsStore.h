// The key-value store in an SQLite file (prefs.db). Reads are served from an in-memory copy loaded at
// open; writes change the copy at once and reach the file through a write-behind queue on a worker
// thread, so a file locked by another process never blocks a frame: the worker retries until the lock
// goes, and the queue is flushed when the store closes. A file that fails its integrity check at open is
// moved aside (kept for the user) and a fresh one made. WAL journal, one transaction per batch of
// writes: a crash loses at most the writes still queued and never corrupts the file.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "platform/MemoryPrefsStore.h"
#include "platform/Prefs.h"
#include "platform/SqliteDatabase.h"

namespace platform {

class SqlitePrefsStore : public PrefsStore {
 public:
  /// Opens or creates the store; a damaged file is moved aside first (logged as an error and on stderr).
  /// nullptr with the reason in `error` when the file cannot serve (no folder, no permission, locked
  /// beyond the wait at open).
  static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string& error);
  /// Flushes the queued writes (waiting at most kCloseWait for a lock to go) and closes the file.
  ~SqlitePrefsStore() override;

  bool HasKey(const std::string& key) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;
  int GetInt(const std::string& key, int fallback) override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  /// Blocks until every write made so far is in the file, or the timeout passes; true when it is.
  bool Flush(std::chrono::milliseconds timeout);
  /// Keys whose writes still wait for the file (a lock, or the worker not yet run).
  size_t PendingWrites();
  /// The database's journal mode as SQLite reported it at open ("wal").
  const std::string& JournalMode() const { return journalMode_; }
  /// Where a damaged file found at open was moved; empty when the file was sound.
  const std::string& DamagedCopy() const { return damagedCopy_; }

  /// How long closing waits for a lock held by someone else before the last writes are given up.
  static constexpr std::chrono::milliseconds kCloseWait{5000};

 private:
  // A queued write: a value, or no value for a deletion.
  using Value = std::variant<std::string, int>;
  struct Batch {
    bool clearFirst = false;  // DeleteAll came before the writes in `writes`
    std::map<std::string, std::optional<Value>> writes;
    bool empty() const { return !clearFirst && writes.empty(); }
  };

  SqlitePrefsStore() = default;
  /// Opens the file, checks it and loads the copy; `damaged` tells the caller to move it aside.
  bool OpenFile(bool& damaged, std::string& error);
  void Queue(const std::string& key, std::optional<Value> value);
  void WriterLoop();
  /// Writes one batch in one transaction; false (rolled back) with the reason, and whether it was a lock.
  bool WriteBatch(const Batch& batch, std::string& failure, bool& busy);

  std::string path_;
  std::string journalMode_;
  std::string damagedCopy_;
  MemoryPrefsStore copy_;  // main thread only
  SqliteDatabase db_;      // the worker's once it runs

  std::mutex mutex_;  // guards everything below
  std::condition_variable wake_, written_;
  Batch pending_;
  bool writing_ = false;  // the worker holds a batch taken from pending_
  size_t inFlight_ = 0;   // the writes in that batch
  bool stop_ = false;
  std::chrono::steady_clock::time_point giveUpAt_{};  // set when stop_ is
  std::string lastFailure_;                            // the failure logged last, not to repeat it
  std::thread worker_;
};

}  // namespace platform
