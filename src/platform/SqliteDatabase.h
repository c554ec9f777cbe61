// A thin SQLite connection with cached prepared statements. Every value goes in through a bound parameter;
// no caller text is ever joined into SQL. One thread owns a connection.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

using SqlValue = std::variant<std::nullptr_t, int64_t, std::string>;

/// One result row: columns by position, null as std::nullopt.
struct SqlRow {
  std::vector<std::optional<std::string>> cells;
  std::string Text(size_t i) const { return i < cells.size() && cells[i] ? *cells[i] : std::string(); }
  int64_t Int(size_t i) const;
  bool IsNull(size_t i) const { return i >= cells.size() || !cells[i]; }
};

class SqliteDatabase {
 public:
  SqliteDatabase() = default;
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  /// Opens the file in WAL mode with a busy timeout; false with the reason in LastError. The file and its
  /// journal files are the owner's alone (0600), made so when an earlier version left them readable.
  bool Open(const std::string& path);
  /// Opens an existing file for reading only, with SQLite's defensive settings on: for files that come
  /// from outside (a downloaded package) or may be damaged. Nothing is ever written to the file.
  bool OpenReadOnly(const std::string& path);
  /// Defensive settings: no schema-changing tricks (SQLITE_DBCONFIG_DEFENSIVE), functions and views in the
  /// file's schema not trusted (trusted_schema off), no extension loading.
  bool ApplyDefensiveSettings();
  /// Bounds what one statement (or script) may cost: past about this many virtual-machine steps it is
  /// interrupted and fails with SQLITE_INTERRUPT. 0 lifts the bound. Set on the open connection.
  void SetStepLimit(uint64_t steps);
  /// How long a statement waits for another connection's lock before it fails with SQLITE_BUSY. Set on
  /// the open connection.
  void SetBusyTimeout(int milliseconds);
  /// PRAGMA quick_check (or the full integrity_check): true when the file reports "ok"; otherwise the
  /// first problem, or the reason it could not be read, in LastError.
  bool CheckIntegrity(bool quick = true);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  /// Runs a fixed statement script (schema, pragmas); never caller data.
  bool ExecScript(const char* sql);
  /// Runs one statement with bound values; rows read into out when given.
  bool Run(const char* sql, const std::vector<SqlValue>& args, std::vector<SqlRow>* out = nullptr);
  /// Runs one statement with bound values and hands each row to `visit` as it is read, without keeping
  /// the rows; `visit` answers false to stop early (still a success).
  bool ForEach(const char* sql, const std::vector<SqlValue>& args, const std::function<bool(const SqlRow&)>& visit);
  /// Rows changed by the last Run.
  int Changes() const;

  bool Begin() { return ExecScript("BEGIN IMMEDIATE"); }
  bool Commit() { return ExecScript("COMMIT"); }
  void Rollback() { ExecScript("ROLLBACK"); }
  /// True while a transaction is open on the connection.
  bool InTransaction() const;

  const std::string& LastError() const { return error_; }
  /// The primary SQLite result code of the last failure (SQLITE_BUSY, SQLITE_CORRUPT, SQLITE_NOTADB, ...).
  int LastCode() const { return code_; }
  /// True when the last failure says the file is damaged or not a database at all.
  bool LastFailureIsDamage() const;
  /// True when the last failure was another connection's lock.
  bool LastFailureIsBusy() const;

  // Write-ahead log checkpoints.
  enum class Checkpoint { Passive, Truncate };
  /// Calls back after every commit with the frames the write-ahead log now holds, on the committing
  /// thread. It replaces SQLite's automatic checkpoint, which would run inside the commit; an empty
  /// callback turns both off. Set on an open connection; a new Open drops it.
  void OnCommit(std::function<void(int walFrames)> callback);
  /// Copies the log's frames into the database file. Passive copies what no reader still needs and
  /// never waits; Truncate waits (the busy timeout) for writers and readers, copies everything and
  /// empties the log. walFrames and copied tell the log's frames and those copied so far.
  bool RunCheckpoint(Checkpoint mode, int* walFrames = nullptr, int* copied = nullptr);

 private:
  sqlite3_stmt* Prepare(const char* sql);
  void NoteFailure();
  static int OnProgress(void* self);

  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> cache_;  // keyed by the statement's literal
  std::string error_;
  int code_ = 0;
  uint64_t stepLimit_ = 0, steps_ = 0;  // steps_ counts the statement in progress
  std::function<void(int)> onCommit_;
};

}  // namespace platform
