// SQLite connection with cached prepared statements and bound values.
#include "platform/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdlib>

namespace platform {

int64_t SqlRow::Int(size_t i) const {
  if (IsNull(i)) return 0;
  return std::strtoll(cells[i]->c_str(), nullptr, 10);
}

SqliteDatabase::~SqliteDatabase() { Close(); }

bool SqliteDatabase::Open(const std::string& path) {
  Close();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    error_ = db_ ? sqlite3_errmsg(db_) : "cannot open";
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 5000);
  return ExecScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

void SqliteDatabase::Close() {
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  cache_.clear();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteDatabase::ExecScript(const char* sql) {
  if (!db_) return error_ = "not open", false;
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    error_ = message ? message : "error";
    sqlite3_free(message);
    return false;
  }
  return true;
}

sqlite3_stmt* SqliteDatabase::Prepare(const char* sql) {
  auto it = cache_.find(sql);
  if (it != cache_.end()) return it->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    error_ = sqlite3_errmsg(db_);
    return nullptr;
  }
  cache_.emplace(sql, stmt);
  return stmt;
}

bool SqliteDatabase::Run(const char* sql, const std::vector<SqlValue>& args, std::vector<SqlRow>* out) {
  if (!db_) return error_ = "not open", false;
  sqlite3_stmt* stmt = Prepare(sql);
  if (!stmt) return false;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  for (size_t i = 0; i < args.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    if (auto* n = std::get_if<int64_t>(&args[i])) sqlite3_bind_int64(stmt, index, *n);
    else if (auto* s = std::get_if<std::string>(&args[i]))
      sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(stmt, index);
  }
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!out) continue;
    SqlRow row;
    int n = sqlite3_column_count(stmt);
    for (int c = 0; c < n; ++c) {
      if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
        row.cells.emplace_back(std::nullopt);
      } else {
        const unsigned char* text = sqlite3_column_text(stmt, c);
        row.cells.emplace_back(std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, c)));
      }
    }
    out->push_back(std::move(row));
  }
  bool ok = rc == SQLITE_DONE;
  if (!ok) error_ = sqlite3_errmsg(db_);
  sqlite3_reset(stmt);
  return ok;
}

bool SqliteDatabase::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

int SqliteDatabase::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

void SqliteDatabase::OnCommit(std::function<void(int)> callback) {
  onCommit_ = std::move(callback);
  if (!db_) return;
  if (!onCommit_) {
    sqlite3_wal_hook(db_, nullptr, nullptr);
    return;
  }
  sqlite3_wal_hook(
      db_,
      [](void* self, sqlite3*, const char*, int frames) {
        static_cast<SqliteDatabase*>(self)->onCommit_(frames);
        return SQLITE_OK;
      },
      this);
}

bool SqliteDatabase::RunCheckpoint(Checkpoint mode, int* walFrames, int* copied) {
  if (!db_) return error_ = "not open", false;
  int frames = 0, done = 0;
  int rc = sqlite3_wal_checkpoint_v2(db_, nullptr,
                                     mode == Checkpoint::Truncate ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_PASSIVE,
                                     &frames, &done);
  if (walFrames) *walFrames = frames;
  if (copied) *copied = done;
  if (rc != SQLITE_OK) error_ = sqlite3_errmsg(db_);
  return rc == SQLITE_OK;
}

}  // namespace platform
