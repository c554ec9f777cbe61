// SQLite key-value store: one table of key -> value, the value an INTEGER or a TEXT cell, read once into
// memory and written behind by a worker thread.
#include "platform/SqlitePrefsStore.h"

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/Log.h"
#include "platform/FileModes.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
constexpr const char* kJournalMode = "PRAGMA journal_mode";
constexpr const char* kSelectAll = "SELECT key, value, typeof(value) FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// The worker's wait for another connection's lock per try, and its pause between tries.
constexpr int kBusyWaitMs = 100;
constexpr std::chrono::milliseconds kRetryAfterBusy{50};
constexpr std::chrono::milliseconds kRetryAfterError{500};

/// A name beside the file that no other file has: "<path>.damaged-<UTC time>", numbered when taken.
std::string AsideName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
  std::string base = path + ".damaged-" + stamp, name = base;
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n) name = base + "-" + std::to_string(n);
  return name;
}

/// Moves a damaged file and its journals aside, unchanged; the shared-memory index is only a cache of
/// the journal and goes. The new name, or empty with the reason in `error`.
std::string MoveAside(const std::string& path, std::string& error) {
  std::string aside = AsideName(path);
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = "cannot move the damaged " + path + " aside: " + ec.message();
    return "";
  }
  for (const char* side : {"-wal", "-journal"})
    if (fs::exists(path + side, ec)) fs::rename(path + side, aside + side, ec);
  fs::remove(path + "-shm", ec);
  return aside;
}

/// An error that must reach the user even with the log quietened: the log, and stderr.
void ReportLoudly(const std::string& text) {
  engine::Log::Error("{0}", text);
  if (engine::Log::Level() > engine::LogLevel::Error) std::fprintf(stderr, "hillguard: %s\n", text.c_str());
}

}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const std::string& path, std::string& error) {
  std::unique_ptr<SqlitePrefsStore> store(new SqlitePrefsStore());
  store->path_ = path;
  MakePrivateStore(path);  // the owner's alone, journal files included
  bool damaged = false;
  if (!store->OpenFile(damaged, error)) {
    if (!damaged) return nullptr;
    std::string why = error;
    std::string aside = MoveAside(path, error);
    if (aside.empty()) return nullptr;
    store->damagedCopy_ = aside;
    ReportLoudly("prefs: " + path + " is damaged (" + why + "); it was moved to " + aside +
                 " and a fresh store is used: the game's settings start over");
    if (!store->OpenFile(damaged, error)) return nullptr;
  }
  store->worker_ = std::thread([raw = store.get()] { raw->WriterLoop(); });
  return store;
}

bool SqlitePrefsStore::OpenFile(bool& damaged, std::string& error) {
  damaged = false;
  std::error_code ec;
  if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) > 0) {
    // Checked through a read-only connection first, so that a damaged file is kept as it was found.
    SqliteDatabase probe;
    if (!probe.OpenReadOnly(path_) || !probe.CheckIntegrity(false)) {
      if (probe.LastFailureIsDamage()) {
        damaged = true;
        error = probe.LastError();
        return false;
      }
      // Anything else (a lock, a permission) is for the read-write open below to tell.
    }
  }
  auto fail = [&]() {
    damaged = db_.LastFailureIsDamage();
    error = db_.LastError();
    db_.Close();
    return false;
  };
  // WAL with NORMAL sync (set by the wrapper): commits are atomic and the file stays consistent after a
  // crash or power loss; only the newest commits may be rolled back by a power loss.
  if (!db_.Open(path_) || !db_.ApplyDefensiveSettings() || !db_.ExecScript(kSchema)) return fail();
  std::vector<SqlRow> rows;
  if (!db_.Run(kJournalMode, {}, &rows)) return fail();
  journalMode_ = rows.empty() ? "" : rows[0].Text(0);
  rows.clear();
  if (!db_.Run(kSelectAll, {}, &rows)) return fail();
  copy_.DeleteAll();
  for (const SqlRow& row : rows) {
    std::string type = row.Text(2);
    if (type == "text") {
      copy_.SetString(row.Text(0), row.Text(1));
    } else if (type == "integer") {
      int64_t value = row.Int(1);
      if (value >= INT32_MIN && value <= INT32_MAX) copy_.SetInt(row.Text(0), static_cast<int>(value));
    }
  }
  db_.SetBusyTimeout(kBusyWaitMs);
  return true;
}

SqlitePrefsStore::~SqlitePrefsStore() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    giveUpAt_ = std::chrono::steady_clock::now() + kCloseWait;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  db_.Close();
}

bool SqlitePrefsStore::HasKey(const std::string& key) { return copy_.HasKey(key); }

std::string SqlitePrefsStore::GetString(const std::string& key, const std::string& fallback) {
  return copy_.GetString(key, fallback);
}

int SqlitePrefsStore::GetInt(const std::string& key, int fallback) { return copy_.GetInt(key, fallback); }

void SqlitePrefsStore::SetString(const std::string& key, const std::string& value) {
  copy_.SetString(key, value);
  Queue(key, Value(value));
}

void SqlitePrefsStore::SetInt(const std::string& key, int value) {
  copy_.SetInt(key, value);
  Queue(key, Value(value));
}

void SqlitePrefsStore::DeleteKey(const std::string& key) {
  copy_.DeleteKey(key);
  Queue(key, std::nullopt);
}

void SqlitePrefsStore::DeleteAll() {
  copy_.DeleteAll();
  {
    std::lock_guard lock(mutex_);
    pending_.writes.clear();
    pending_.clearFirst = true;
  }
  wake_.notify_all();
}

void SqlitePrefsStore::Queue(const std::string& key, std::optional<Value> value) {
  {
    std::lock_guard lock(mutex_);
    pending_.writes[key] = std::move(value);  // a newer write of a key replaces the older one
  }
  wake_.notify_all();
}

bool SqlitePrefsStore::Flush(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return written_.wait_for(lock, timeout, [this] { return pending_.empty() && !writing_; });
}

size_t SqlitePrefsStore::PendingWrites() {
  std::lock_guard lock(mutex_);
  return pending_.writes.size() + (pending_.clearFirst ? 1 : 0) + inFlight_;
}

void SqlitePrefsStore::WriterLoop() {
  std::unique_lock lock(mutex_);
  auto givenUp = [this] { return stop_ && std::chrono::steady_clock::now() >= giveUpAt_; };
  for (;;) {
    if (pending_.empty()) {
      written_.notify_all();
      if (stop_) break;
      wake_.wait(lock, [this] { return stop_ || !pending_.empty(); });
      continue;
    }
    if (givenUp()) break;
    Batch batch = std::move(pending_);
    pending_ = Batch{};
    writing_ = true;
    inFlight_ = batch.writes.size() + (batch.clearFirst ? 1 : 0);
    lock.unlock();
    std::string failure;
    bool busy = false;
    bool ok = WriteBatch(batch, failure, busy);
    lock.lock();
    writing_ = false;
    inFlight_ = 0;
    if (ok) {
      if (!lastFailure_.empty()) engine::Log::Info("prefs: {0} is written again", path_);
      lastFailure_.clear();
      continue;
    }
    // The batch goes back under what was queued meanwhile: a newer write of a key wins, and a newer
    // DeleteAll makes the whole batch moot.
    if (!pending_.clearFirst) {
      for (auto& [key, value] : batch.writes) pending_.writes.emplace(key, std::move(value));
      pending_.clearFirst = batch.clearFirst;
    }
    if (failure != lastFailure_) {
      if (busy) engine::Log::Warning("prefs: {0} is locked by another program; its writes wait and retry", path_);
      else engine::Log::Error("prefs: cannot write {0}: {1}; retrying", path_, failure);
      lastFailure_ = failure;
    }
    wake_.wait_for(lock, busy ? kRetryAfterBusy : kRetryAfterError, givenUp);
  }
  if (!pending_.empty()) {
    size_t lost = pending_.writes.size() + (pending_.clearFirst ? 1 : 0);
    ReportLoudly("prefs: " + std::to_string(lost) + " write(s) could not be saved to " + path_ + " before closing: " +
                 lastFailure_);
  }
  written_.notify_all();
}

bool SqlitePrefsStore::WriteBatch(const Batch& batch, std::string& failure, bool& busy) {
  auto fail = [&]() {
    failure = db_.LastError();
    busy = db_.LastFailureIsBusy();
    if (db_.InTransaction()) db_.Rollback();
    return false;
  };
  if (!db_.Begin()) return fail();
  if (batch.clearFirst && !db_.Run(kDeleteAll, {})) return fail();
  for (const auto& [key, value] : batch.writes) {
    bool ok;
    if (!value) ok = db_.Run(kDelete, {key});
    else if (const auto* text = std::get_if<std::string>(&*value)) ok = db_.Run(kUpsert, {key, *text});
    else ok = db_.Run(kUpsert, {key, static_cast<int64_t>(std::get<int>(*value))});
    if (!ok) return fail();
  }
  if (!db_.Commit()) return fail();
  return true;
}

}  // namespace platform
