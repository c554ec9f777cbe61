// A thin SQLite connection with cached prepared statements. Every value goes in through a bound parameter;
// no caller text is ever joined into SQL. One thread owns a connection.
#pragma once

#include <cstdint>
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

 private:
  sqlite3_stmt* Prepare(const char* sql);

  sqlite3* db_ = nullptr;
  std::map<const char*, sqlite3_stmt*> cache_;  // keyed by the statement's literal
  std::string error_;
};

}  // namespace platform
