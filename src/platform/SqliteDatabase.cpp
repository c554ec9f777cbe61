// SQLite connection with cached prepared statements and bound values; read-only defensive opens and a
// bound on what one statement may cost, for files that come from outside.
#include "platform/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdlib>

#include "platform/FileModes.h"

namespace platform {

namespace {
// How many virtual-machine steps pass between two looks at the step limit.
constexpr int kStepsPerLook = 1000;
}  // namespace

// Parses the text form: "12abc" gives 12, text without a leading number gives 0, and values out of
// range are clamped.
int64_t SqlRow::Int(size_t i) const {
  if (IsNull(i)) return 0;
  return std::strtoll(cells[i]->c_str(), nullptr, 10);
}

SqliteDatabase::~SqliteDatabase() { Close(); }

// Can be called again on an open object. The step limit's handler and the commit hook belong to
// the connection, so SetStepLimit and OnCommit have to follow each Open.
bool SqliteDatabase::Open(const std::string& path) {
  Close();
  MakePrivateStore(path);  // the owner's alone before SQLite makes its journal files with the same mode
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    // A failed open usually still leaves a handle, which carries the message and has to be closed.
    error_ = db_ ? sqlite3_errmsg(db_) : "cannot open";
    code_ = db_ ? (sqlite3_errcode(db_) & 0xff) : SQLITE_CANTOPEN;
    Close();
    return false;
  }
  // Set before the script, because the switch to WAL can itself meet another connection's lock.
  sqlite3_busy_timeout(db_, 5000);
  // WAL mode stays with the file, but the other two settings belong to the connection and are
  // needed at each open.
  return ExecScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

// Does not create a missing file. SQLite reads the file lazily, so one that is not a database may
// show only at the first statement.
bool SqliteDatabase::OpenReadOnly(const std::string& path) {
  Close();
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    error_ = db_ ? sqlite3_errmsg(db_) : "cannot open";
    code_ = db_ ? (sqlite3_errcode(db_) & 0xff) : SQLITE_CANTOPEN;
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 1000);
  if (!ApplyDefensiveSettings()) {
    Close();
    return false;
  }
  return true;
}

// Limits what SQL and the file's own schema can do: no deliberate damage through SQL, no unvetted
// functions called from views or triggers, no loaded extensions. The first refused setting ends
// the chain, so its error is the one noted.
bool SqliteDatabase::ApplyDefensiveSettings() {
  if (!db_) return error_ = "not open", false;
  bool ok = sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) == SQLITE_OK &&
            sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) == SQLITE_OK &&
            sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr) == SQLITE_OK;
  if (!ok) NoteFailure();
  return ok;
}

// Zero removes the handler and with it the limit.
void SqliteDatabase::SetStepLimit(uint64_t steps) {
  stepLimit_ = steps;
  if (db_) sqlite3_progress_handler(db_, steps ? kStepsPerLook : 0, steps ? &SqliteDatabase::OnProgress : nullptr, this);
}

// SQLite calls this about every kStepsPerLook steps, and a nonzero answer interrupts the
// statement. With a limit of 2500 the counts 1000 and 2000 pass, and 3000 stops it.
int SqliteDatabase::OnProgress(void* self) {
  auto* db = static_cast<SqliteDatabase*>(self);
  db->steps_ += kStepsPerLook;
  return db->stepLimit_ && db->steps_ > db->stepLimit_ ? 1 : 0;
}

void SqliteDatabase::SetBusyTimeout(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

bool SqliteDatabase::CheckIntegrity(bool quick) {
  std::string verdict;
  auto first = [&verdict](const SqlRow& row) {
    verdict = row.Text(0);
    return false;
  };
  if (!ForEach(quick ? "PRAGMA quick_check" : "PRAGMA integrity_check", {}, first)) return false;
  if (verdict == "ok") return true;
  for (char& c : verdict)
    if (c == '\n' || c == '\r') c = ' ';  // SQLite's report spans lines; a log line does not
  error_ = "integrity check: " + (verdict.empty() ? std::string("no answer") : verdict);
  code_ = SQLITE_CORRUPT;
  return false;
}

// Has to run right after the failing call, since SQLite keeps only the latest error. The mask
// reduces an extended code to its primary one: 517 (busy snapshot) becomes 5, SQLITE_BUSY.
void SqliteDatabase::NoteFailure() {
  error_ = db_ ? sqlite3_errmsg(db_) : "not open";
  code_ = db_ ? (sqlite3_errcode(db_) & 0xff) : SQLITE_MISUSE;
}

// A later success does not clear the code, so ask only straight after a failure.
bool SqliteDatabase::LastFailureIsDamage() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

bool SqliteDatabase::LastFailureIsBusy() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }

// Statements go first: sqlite3_close refuses while any is left. The error fields are kept, so a
// failed open can still be explained.
void SqliteDatabase::Close() {
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  cache_.clear();
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqliteDatabase::ExecScript(const char* sql) {
  if (!db_) return error_ = "not open", false;
  char* message = nullptr;
  // One count covers the whole script, not each statement in it.
  steps_ = 0;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    code_ = sqlite3_errcode(db_) & 0xff;
    error_ = message ? message : "error";
    sqlite3_free(message);
    return false;
  }
  return true;
}

// The cache owns the statement until Close, so callers reset it and never finalise it. A failed
// compile is not cached and is tried afresh next time.
sqlite3_stmt* SqliteDatabase::Prepare(const char* sql) {
  auto it = cache_.find(sql);
  if (it != cache_.end()) return it->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    NoteFailure();
    return nullptr;
  }
  cache_.emplace(sql, stmt);
  return stmt;
}

// Appends to out without clearing it, and rows gathered before a failure stay there.
bool SqliteDatabase::Run(const char* sql, const std::vector<SqlValue>& args, std::vector<SqlRow>* out) {
  if (!out) return ForEach(sql, args, nullptr);
  return ForEach(sql, args, [out](const SqlRow& row) {
    out->push_back(row);
    return true;
  });
}

// Runs one statement to its end or until the visitor returns false. The visitor must not run the
// same SQL on this object: it would get the same cached statement and reset it in the middle of
// the loop.
bool SqliteDatabase::ForEach(const char* sql, const std::vector<SqlValue>& args,
                             const std::function<bool(const SqlRow&)>& visit) {
  if (!db_) return error_ = "not open", code_ = SQLITE_MISUSE, false;
  sqlite3_stmt* stmt = Prepare(sql);
  if (!stmt) return false;
  sqlite3_reset(stmt);
  // Bindings survive a reset; without this, a call with fewer arguments would reuse values from
  // the one before.
  sqlite3_clear_bindings(stmt);
  for (size_t i = 0; i < args.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    if (auto* n = std::get_if<int64_t>(&args[i])) sqlite3_bind_int64(stmt, index, *n);
    else if (auto* s = std::get_if<std::string>(&args[i]))
      sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(stmt, index);
  }
  int rc;
  steps_ = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    // Rows nobody wants are still stepped through, so that the statement finishes its work.
    if (!visit) continue;
    SqlRow row;
    int n = sqlite3_column_count(stmt);
    for (int c = 0; c < n; ++c) {
      if (sqlite3_column_type(stmt, c) == SQLITE_NULL) {
        row.cells.emplace_back(std::nullopt);
      } else {
        // A BLOB comes back as its bytes; an empty one may come back as no pointer at all.
        const unsigned char* text = sqlite3_column_text(stmt, c);
        // The size is asked for after the text, because fetching the text may convert the value:
        // the integer 42 becomes "42", 2 bytes.
        size_t size = text ? static_cast<size_t>(sqlite3_column_bytes(stmt, c)) : 0;
        row.cells.emplace_back(text ? std::string(reinterpret_cast<const char*>(text), size) : std::string());
      }
    }
    if (!visit(row)) {
      // Stopping early by choice counts as success.
      rc = SQLITE_DONE;
      break;
    }
  }
  bool ok = rc == SQLITE_DONE;
  if (!ok) NoteFailure();
  // Ends the statement's read; a SELECT left halfway would hold its snapshot and keep the log from
  // starting over.
  sqlite3_reset(stmt);
  return ok;
}

bool SqliteDatabase::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

int SqliteDatabase::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

// A WAL hook takes the place of SQLite's automatic checkpoint, and removing the hook does not
// bring that back. The hook keeps a raw pointer to this object, which must stay where it is.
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

// A passive run can succeed with less copied than the log holds, so compare the two counts. After
// a successful truncating run both are zero.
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
