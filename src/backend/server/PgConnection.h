// One connection to PostgreSQL through libpq: parameterised statements only, answers as data (a failed
// statement is a result with its error, never an exception), and the LISTEN side of chat fan-out.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct pg_conn;

namespace backend::server {

/// A statement's parameter: its text, or SQL NULL.
using PgParam = std::optional<std::string>;
inline PgParam Num(long long v) { return std::to_string(v); }

struct PgResult {
  bool ok = false;
  std::string error;
  std::string sqlState;  // "23505" a unique key clash, "40001" a serialisation failure, ...
  std::vector<std::vector<PgParam>> rows;
  long long affected = 0;

  std::string Text(size_t row, size_t column) const;
  long long Int(size_t row, size_t column) const;
  bool IsNull(size_t row, size_t column) const;
};

class PgConnection {
 public:
  PgConnection() = default;
  ~PgConnection();
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  bool Open(const std::string& conninfo, std::string& error);
  /// Whether the connection still stands; a broken one (the database restarted) is made again once.
  bool EnsureOpen();
  bool IsOpen() const;

  PgResult Run(const std::string& sql, const std::vector<PgParam>& params = {});
  /// Several statements without parameters (the schema's migrations).
  PgResult RunScript(const std::string& sql);
  bool Begin() { return Run("BEGIN").ok; }
  bool Commit() { return Run("COMMIT").ok; }
  void Rollback() { Run("ROLLBACK"); }
  bool InTransaction() const;

  /// Waits up to the time for notifications of the channels LISTENed to and returns their payloads;
  /// an empty list on a time-out, nullopt when the connection broke.
  std::optional<std::vector<std::string>> WaitNotifications(int timeoutMs);

 private:
  pg_conn* conn_ = nullptr;
  std::string conninfo_;
};

}  // namespace backend::server
