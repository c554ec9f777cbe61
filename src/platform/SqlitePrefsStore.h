// The key-value store in an SQLite file (prefs.db). WAL journal and prepared statements keep the
// once-a-second writes cheap; every write is its own transaction, so a crash loses at most the
// write in flight and never corrupts the file.
#pragma once

#include <memory>
#include <string>

#include "platform/Prefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefsStore : public PrefsStore {
 public:
  /// Opens or creates the store; nullptr with the reason in `error` when the file cannot serve.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::string& path, std::string& error);
  ~SqlitePrefsStore() override;

  bool HasKey(const std::string& key) override;
  std::string GetString(const std::string& key, const std::string& fallback) override;
  int GetInt(const std::string& key, int fallback) override;
  void SetString(const std::string& key, const std::string& value) override;
  void SetInt(const std::string& key, int value) override;
  void DeleteKey(const std::string& key) override;
  void DeleteAll() override;

  /// The database's journal mode as SQLite reports it ("wal").
  std::string JournalMode();

 private:
  SqlitePrefsStore() = default;
  bool Prepare(std::string& error);
  /// Binds the key to the select and steps it; true when a row stands ready, a read error is logged.
  bool SelectValue(const std::string& key);
  /// Runs a prepared write with the key bound at 1; logs a failure.
  void RunWrite(sqlite3_stmt* statement, const char* what, const std::string& key);

  sqlite3* db_ = nullptr;
  std::string path_;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
};

}  // namespace platform
