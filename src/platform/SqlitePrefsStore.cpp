// SQLite key-value store: one table of key -> value, the value an INTEGER or a TEXT cell.
#include "platform/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cstdint>

#include "engine/Log.h"
#include "platform/FileModes.h"

namespace platform {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";

/// Resets the statement and clears its bindings when the scope ends, however it ends.
struct StatementScope {
  sqlite3_stmt* s;
  ~StatementScope() {
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
  }
};

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string& error) {
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore());
  store->path_ = path;
  MakePrivateStore(path);  // the owner's alone, journal files included
  int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    error = store->db_ ? sqlite3_errmsg(store->db_) : sqlite3_errstr(rc);
    return nullptr;
  }
  sqlite3_busy_timeout(store->db_, 2000);
  // WAL with NORMAL sync: commits are atomic and the file stays consistent after a crash or power
  // loss; only the newest commits may be rolled back by a power loss.
  const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
  char* message = nullptr;
  if (sqlite3_exec(store->db_, setup, nullptr, nullptr, &message) != SQLITE_OK ||
      sqlite3_exec(store->db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : sqlite3_errmsg(store->db_);
    sqlite3_free(message);
    return nullptr;
  }
  if (!store->Prepare(error)) return nullptr;
  return store;
}

bool SqlitePrefsStore::Prepare(std::string& error) {
  struct Item {
    sqlite3_stmt** out;
    const char* sql;
  } items[] = {
      {&select_, "SELECT value FROM prefs WHERE key = ?1;"},
      {&upsert_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value;"},
      {&delete_, "DELETE FROM prefs WHERE key = ?1;"},
      {&deleteAll_, "DELETE FROM prefs;"},
  };
  for (const Item& item : items) {
    if (sqlite3_prepare_v3(db_, item.sql, -1, SQLITE_PREPARE_PERSISTENT, item.out, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db_);
      return false;
    }
  }
  return true;
}

SqlitePrefsStore::~SqlitePrefsStore() {
  for (sqlite3_stmt* s : {select_, upsert_, delete_, deleteAll_}) sqlite3_finalize(s);
  if (db_) sqlite3_close(db_);
}

bool SqlitePrefsStore::HasKey(const std::string& key) {
  StatementScope scope{select_};
  return SelectValue(key);
}

bool SqlitePrefsStore::SelectValue(const std::string& key) {
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(select_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    engine::Log::Error("prefs: cannot read '{0}': {1}", key, sqlite3_errmsg(db_));
  return rc == SQLITE_ROW;
}

std::string SqlitePrefsStore::GetString(const std::string& key, const std::string& fallback) {
  StatementScope scope{select_};
  if (!SelectValue(key) || sqlite3_column_type(select_, 0) != SQLITE_TEXT) return fallback;
  const unsigned char* text = sqlite3_column_text(select_, 0);
  int size = sqlite3_column_bytes(select_, 0);
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : fallback;
}

int SqlitePrefsStore::GetInt(const std::string& key, int fallback) {
  StatementScope scope{select_};
  if (!SelectValue(key) || sqlite3_column_type(select_, 0) != SQLITE_INTEGER) return fallback;
  sqlite3_int64 value = sqlite3_column_int64(select_, 0);
  if (value < INT32_MIN || value > INT32_MAX) return fallback;
  return static_cast<int>(value);
}

void SqlitePrefsStore::RunWrite(sqlite3_stmt* statement, const char* what, const std::string& key) {
  if (sqlite3_step(statement) != SQLITE_DONE)
    engine::Log::Error("prefs: cannot {0} '{1}' in {2}: {3}", what, key, path_, sqlite3_errmsg(db_));
}

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
  StatementScope scope{upsert_};
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  RunWrite(upsert_, "write", key);
}

void SqlitePrefsStore::SetInt(const std::string& key, int value) {
  StatementScope scope{upsert_};
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(upsert_, 2, value);
  RunWrite(upsert_, "write", key);
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
  StatementScope scope{delete_};
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  RunWrite(delete_, "delete", key);
}

void SqlitePrefsStore::DeleteAll() {
  StatementScope scope{deleteAll_};
  RunWrite(deleteAll_, "delete", "every key");
}

std::string SqlitePrefsStore::JournalMode() {
  sqlite3_stmt* s = nullptr;
  std::string mode;
  if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode;", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
    mode = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  sqlite3_finalize(s);
  return mode;
}

}  // namespace platform
