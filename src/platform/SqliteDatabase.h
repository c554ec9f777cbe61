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

  /// Opens the file in WAL mode with a busy timeout; false with the reason in LastError.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return db_ != nullptr; }

  /// Runs a fixed statement script (schema, pragmas); never caller data.
  bool ExecScript(const char* sql);
  /// Runs one statement with bound values; rows read into out when given.
  bool Run(const char* sql, const std::vector<SqlValue>& args, std::vector<SqlRow>* out = nullptr);
  /// Rows changed by the last Run.
  int Changes() const;

  bool Begin() { return ExecScript("BEGIN IMMEDIATE"); }
  bool Commit() { return ExecScript("COMMIT"); }
  void Rollback() { ExecScript("ROLLBACK"); }
  /// True while a transaction is open on the connection.
  bool InTransaction() const;

  const std::string& LastError() const { return error_; }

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

  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> cache_;  // keyed by the statement's literal
  std::string error_;
  std::function<void(int)> onCommit_;
};

}  // namespace platform
