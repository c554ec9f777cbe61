// The embedded backend: connection, schema, chart import, clock, sign-in and tokens, player tables and logs.
#include "backend/LocalBackend.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "backend/AccountRules.h"
#include "backend/SessionTokens.h"
#include "backend/TextRules.h"
#include "backend/TypedValue.h"
#include "backend/UtcTime.h"
#include "engine/DateTimeText.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/FileModes.h"
#include "platform/GamesSignIn.h"
#include "platform/NameNormaliser.h"

namespace backend {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS setting(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS account(in_date TEXT PRIMARY KEY, federation TEXT NOT NULL, federation_id TEXT NOT NULL,
  nickname TEXT UNIQUE, block_reason TEXT, block_period TEXT, block_until INTEGER, created TEXT NOT NULL,
  nickname_key TEXT, sign_in_key TEXT, UNIQUE(federation, federation_id));
CREATE TABLE IF NOT EXISTS session(access TEXT PRIMARY KEY, refresh TEXT NOT NULL UNIQUE, account TEXT NOT NULL,
  access_expiry INTEGER NOT NULL, refresh_expiry INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS chart(file_id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, content TEXT NOT NULL,
  old INTEGER NOT NULL DEFAULT 0, imported TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS row_data(in_date TEXT PRIMARY KEY, tbl TEXT NOT NULL, owner TEXT NOT NULL,
  updated TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS row_by_owner ON row_data(tbl, owner, in_date);
CREATE INDEX IF NOT EXISTS row_by_table ON row_data(tbl, in_date);
CREATE TABLE IF NOT EXISTS row_column(in_date TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL,
  PRIMARY KEY(in_date, name)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS log(id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, type TEXT NOT NULL,
  param TEXT NOT NULL, at TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS push_token(owner TEXT PRIMARY KEY, token TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS post(in_date TEXT PRIMARY KEY, recipient TEXT, item_type TEXT NOT NULL,
  item_count INTEGER NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, expiration INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS post_received(post TEXT NOT NULL, account TEXT NOT NULL, PRIMARY KEY(post, account));
CREATE TABLE IF NOT EXISTS notice(in_date TEXT PRIMARY KEY, title TEXT NOT NULL, content TEXT NOT NULL,
  posting_date TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS event(in_date TEXT PRIMARY KEY, title TEXT NOT NULL, content TEXT NOT NULL,
  start_date TEXT NOT NULL, end_date TEXT NOT NULL, end_epoch INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS channel(uuid TEXT PRIMARY KEY, alias TEXT NOT NULL, max_users INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS chat_line(id INTEGER PRIMARY KEY AUTOINCREMENT, channel TEXT, kind TEXT NOT NULL,
  sender TEXT NOT NULL, message TEXT NOT NULL, at TEXT NOT NULL);
INSERT OR IGNORE INTO setting(key, value) VALUES ('serverStatus', '0'), ('version', '1.1.10c1'),
  ('paymentAnswer', 'approve'), ('operatorNickname', 'GM0001');
INSERT OR IGNORE INTO channel(uuid, alias, max_users) VALUES ('public-1', 'public#1', 50),
  ('public-2', 'public#2', 50);
-- A channel's name is its number: the client writes the word "channel" before it in the player's language.
UPDATE channel SET alias = replace(alias, '#Channel ', '#') WHERE alias LIKE 'public#Channel %';
)SQL";

long long Epoch(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// Nicknames are unique by their normalised key (the nickname column keeps the name as the player typed
// it). A file from before the key gains the column, a key for each named account and the unique index;
// of two old names that share a key the older account keeps it, the later one keeps its name without a
// key (so that no one else can take a look-alike of it either) and is named in the log.
bool MigrateNicknameKeys(SqliteDatabase& db) {
  if (!db.Begin()) return false;
  std::vector<SqlRow> column, named;
  bool ok = db.Run("SELECT 1 FROM pragma_table_info('account') WHERE name = 'nickname_key'", {}, &column);
  if (ok && column.empty()) ok = db.ExecScript("ALTER TABLE account ADD COLUMN nickname_key TEXT");
  ok = ok && db.ExecScript("CREATE UNIQUE INDEX IF NOT EXISTS account_by_nickname_key ON account(nickname_key)");
  ok = ok && db.Run("SELECT in_date, nickname FROM account WHERE nickname IS NOT NULL AND nickname_key IS NULL "
                    "ORDER BY in_date", {}, &named);
  for (size_t i = 0; ok && i < named.size(); ++i) {
    const std::string account = named[i].Text(0);
    std::optional<std::string> key = platform::NameNormaliser::Key(named[i].Text(1));
    std::vector<SqlRow> holder;
    if (key && !(ok = db.Run("SELECT 1 FROM account WHERE nickname_key = ?", {*key}, &holder))) break;
    if (key && holder.empty()) {
      ok = db.Run("UPDATE account SET nickname_key = ? WHERE in_date = ?", {*key, account});
      continue;
    }
    engine::Log::Warning("backend: the nickname of account {0} keeps no key: {1}", account,
                         key ? "an older account's name reads the same" : "it is not well-formed UTF-8");
  }
  if (ok && db.Commit()) return true;
  db.Rollback();
  return false;
}

// A file from before sign-in keys were kept gains the column; its accounts take the key of their next
// sign-in.
bool MigrateSignInKeys(SqliteDatabase& db) {
  std::vector<SqlRow> column;
  if (!db.Run("SELECT 1 FROM pragma_table_info('account') WHERE name = 'sign_in_key'", {}, &column)) return false;
  return !column.empty() || db.ExecScript("ALTER TABLE account ADD COLUMN sign_in_key TEXT");
}

BackendResult NotSignedIn() { return BackendResult::Fail("401", "Unauthorized", "not signed in"); }
BackendResult DbError(const SqliteDatabase& db) {
  return BackendResult::Fail("500", "DatabaseError", "the backend store failed: " + db.LastError());
}
}  // namespace

// What the clients of one process share. Each client holds a share: a client destroyed at exit (the game
// keeps its one client in a static) still finds it when its destructor leaves its channel, whatever the
// order in which the statics go. A share is handed out only while a client is made.
std::shared_ptr<LocalBackend::ProcessShared> LocalBackend::SharedState() {
  static std::mutex mutex;
  static std::weak_ptr<ProcessShared> current;
  std::lock_guard lock(mutex);
  std::shared_ptr<ProcessShared> state = current.lock();
  if (!state) current = state = std::make_shared<ProcessShared>();
  return state;
}

LocalBackend::LocalBackend(LocalBackendOptions options) : options_(std::move(options)), shared_(SharedState()) {
  deviceToken_ = options_.deviceToken.empty() ? "local-push-" + RandomToken().substr(0, 32) : options_.deviceToken;
}

// A client that goes away leaves its chat channel, so the channel's member count stays true.
LocalBackend::~LocalBackend() { LeaveChannel(); }

std::chrono::system_clock::time_point LocalBackend::Now() const {
  const long long fixed = fixedMicros_.load();
  if (fixed != kClockRuns) return std::chrono::system_clock::time_point(std::chrono::microseconds(fixed));
  return std::chrono::system_clock::now() + std::chrono::seconds(offset_.load());
}

void LocalBackend::SetFixedTime(std::optional<std::chrono::system_clock::time_point> moment) {
  fixedMicros_.store(moment ? std::chrono::duration_cast<std::chrono::microseconds>(moment->time_since_epoch()).count()
                            : kClockRuns);
}

std::string LocalBackend::DatabasePath() const { return (fs::path(options_.dataFolder) / "backend.db").string(); }

std::string LocalBackend::IsoTime(std::chrono::system_clock::time_point t) { return FormatUtcTime(t); }

std::optional<std::chrono::system_clock::time_point> LocalBackend::ParseIsoTime(const std::string& text) {
  return engine::ParseDateTime(text);
}

// Every call passes here: the armed fault of its kind, then the body on the worker thread. The body's
// database errors come back as answers; nothing throws past this point.
BackendResult LocalBackend::Call(const char* kind, const std::function<BackendResult()>& body) {
  auto fault = faults_.Take(kind);
  BackendResult result;
  worker_.RunAndWait([&] {
    if (fault && fault->delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
    if (fault && !fault->status.empty() && fault->afterSteps <= 0 && !fault->afterRun) {
      result = FaultInjector::Answer(*fault, kind);
      return;
    }
    if (!db_.IsOpen() && std::string(kind) != "Initialize") {
      result = BackendResult::Fail("503", "NotInitialized", "the backend client is not initialised");
      return;
    }
    faultSteps_ = fault && !fault->status.empty() && !fault->afterRun ? fault->afterSteps : -1;
    try {
      result = body();
    } catch (const std::exception& e) {
      result = BackendResult::Fail("500", "InternalError", e.what());
    }
    // A body that stopped half-way (a value that cannot be written) must not leave its transaction
    // open: later writes would join it and never be committed.
    if (db_.InTransaction()) db_.Rollback();
    faultSteps_ = -1;
    if (fault && fault->afterRun) result = FaultInjector::Answer(*fault, kind);
  });
  return result;
}

// A call that needs a live access token: "401" when none is kept or it has expired.
BackendResult LocalBackend::Authed(const char* kind, const std::function<BackendResult(const std::string&)>& body) {
  return Call(kind, [&]() -> BackendResult {
    if (access_.empty()) return NotSignedIn();
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT account, access_expiry FROM session WHERE access = ?", {TokenKey(access_)}, &rows)) return DbError(db_);
    if (rows.empty()) return BackendResult::Fail("401", "Unauthorized", "the access token is not known");
    if (rows[0].Int(1) <= Epoch(Now()))
      return BackendResult::Fail("401", "AccessTokenExpired", "the access token has expired");
    account_ = rows[0].Text(0);
    return body(account_);
  });
}

// As in Call, nothing thrown leaves the worker: an operation that throws (a reader meeting an answer of the
// wrong shape) completes with a failure, and a completion that throws is logged.
void LocalBackend::Async(Operation operation, Completion completion) {
  worker_.Post([this, operation = std::move(operation), completion = std::move(completion)] {
    BackendResult result;
    try {
      result = operation ? operation(*this) : BackendResult::Fail("400", "BadParameter", "no operation");
    } catch (const std::exception& e) {
      result = BackendResult::Fail("500", "InternalError", e.what());
    } catch (...) {
      result = BackendResult::Fail("500", "InternalError", "the operation failed");
    }
    if (db_.InTransaction()) db_.Rollback();
    if (!completion) return;
    try {
      completion(result);
    } catch (const std::exception& e) {
      engine::Log::Error("backend: a completion failed: {0}", e.what());
    } catch (...) {
      engine::Log::Error("backend: a completion failed");
    }
  });
}

void LocalBackend::WaitForPendingCalls() {
  // Every call is a task of the one worker; with none queued or running there is nothing to wait for.
  worker_.WaitUntilIdle();
}

bool LocalBackend::IsDamaged(std::string& reason) const {
  std::error_code ec;
  if (!fs::is_regular_file(DatabasePath(), ec) || fs::file_size(DatabasePath(), ec) == 0) return false;
  // Read-only, so that a damaged file is kept exactly as it was found.
  platform::SqliteDatabase probe;
  if (probe.OpenReadOnly(DatabasePath()) && probe.CheckIntegrity()) return false;
  reason = probe.LastError();
  // Anything else (a lock, a permission) is for the read-write open to tell.
  return probe.LastFailureIsDamage();
}

bool LocalBackend::OpenOnWorker(std::string& error) {
  // The folder and the store hold every player's rows: the owner's alone.
  if (!platform::MakePrivateFolder(options_.dataFolder, &error)) {
    error = options_.dataFolder + ": " + error;
    return false;
  }
  if (!db_.Open(DatabasePath()) || !db_.ExecScript(kSchema) || !MigrateNicknameKeys(db_) || !MigrateSignInKeys(db_)) {
    error = db_.LastError();
    db_.Close();
    return false;
  }
  // No commit runs a checkpoint: SQLite's automatic one (every 1,000 frames of the log, 10 to 18 ms
  // with its flushes) would land inside a save. The commits tell a checkpointer on a connection and
  // thread of its own instead. Durability is unchanged: a commit has written the log file when it
  // returns, so an answered save survives a kill.
  checkpointer_ = std::make_unique<platform::SqliteCheckpointer>(DatabasePath());
  nextCopyAll_ = kCopyAllFrames;
  db_.OnCommit([this](int walFrames) {
    checkpointer_->Committed(walFrames);
    // Calls that never pause leave the checkpointer no moment at which the whole log is copied, and
    // only then does the log start over. Once it is this long, the worker has it all copied after the
    // answer, before the next call: that call waits once (a checkpoint, 10 to 20 ms), no more often
    // than every 8,192 frames (32 MiB) of log.
    if (walFrames < kCopyAllFrames) nextCopyAll_ = kCopyAllFrames;
    if (walFrames < nextCopyAll_) return;
    nextCopyAll_ = walFrames + kCopyAllFrames;
    worker_.Post([this] { checkpointer_->CopyAll(); });
  });
  ImportCharts();
  std::vector<SqlRow> chart;
  db_.Run("SELECT content FROM chart WHERE name = ? AND old = 0", {std::string(kStoredColumnsChart)}, &chart);
  columns_ = chart.empty() ? StoredColumns() : StoredColumnsOf(chart[0].Text(0));
  return true;
}

BackendResult LocalBackend::Initialize() {
  return Call("Initialize", [&]() -> BackendResult {
    if (db_.IsOpen()) return BackendResult::Ok();
    std::string error;
    // The file holds the players' progress: a damaged one is never written, replaced or moved aside.
    if (IsDamaged(error)) {
      engine::Log::Error(
          "backend: {0} is damaged ({1}); it was left as it is and the game does not start on it. Its rows can "
          "be recovered with: sqlite3 {0} .recover | sqlite3 recovered.db (then put recovered.db in its place)",
          DatabasePath(), error);
      return BackendResult::Fail("500", kDamagedStore, DatabasePath() + ": " + error);
    }
    if (!OpenOnWorker(error))
      return BackendResult::Fail("500", "InitializeFailed", "cannot open " + DatabasePath() + ": " + error);
    initialized_.store(true, std::memory_order_release);
    return BackendResult::Ok();
  });
}

// A chart file whose text differs from the current copy becomes a new file id; the old one is marked old.
void LocalBackend::ImportCharts() {
  if (options_.chartFolder.empty()) return;
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(options_.chartFolder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    engine::Log::Warning("backend: cannot read the chart folder {0}", options_.chartFolder);
    return;
  }
  std::sort(files.begin(), files.end());
  std::string now = IsoTime(Now());
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    if (engine::ParsedJson parsed = engine::ParseJson(content); !parsed) {
      engine::Log::Warning("backend: chart file {0} is refused ({1}); not imported", path.filename().string(),
                           parsed.error);
      continue;
    }
    std::string name = path.stem().string();
    std::vector<SqlRow> rows;
    db_.Run("SELECT content FROM chart WHERE name = ? AND old = 0", {name}, &rows);
    if (!rows.empty() && rows[0].Text(0) == content) continue;
    db_.Begin();
    bool ok = db_.Run("UPDATE chart SET old = 1 WHERE name = ?", {name}) &&
              db_.Run("INSERT INTO chart(name, content, imported) VALUES (?, ?, ?)", {name, content, now});
    if (ok) db_.Commit();
    else {
      db_.Rollback();
      engine::Log::Warning("backend: chart {0} not imported: {1}", name, db_.LastError());
    }
  }
}

BackendResult LocalBackend::GetServerStatus() {
  return Call("GetServerStatus", [&]() -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT value FROM setting WHERE key = 'serverStatus'", {}, &rows)) return DbError(db_);
    return BackendResult::Ok({{"serverStatus", rows.empty() ? "0" : rows[0].Text(0)}});
  });
}

BackendResult LocalBackend::GetLatestClientVersion() {
  return Call("GetLatestClientVersion", [&]() -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT value FROM setting WHERE key = 'version'", {}, &rows)) return DbError(db_);
    return BackendResult::Ok({{"version", rows.empty() ? "1.1.10c1" : rows[0].Text(0)}});
  });
}

BackendResult LocalBackend::GetPaymentAnswer() {
  return Call("GetPaymentAnswer", [&]() -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT value FROM setting WHERE key = 'paymentAnswer'", {}, &rows)) return DbError(db_);
    return BackendResult::Ok({{"paymentAnswer", rows.empty() ? "approve" : rows[0].Text(0)}});
  });
}

// The schema makes the row with its default; without it there is no name to leave out, which is
// reported rather than guessed.
BackendResult LocalBackend::GetOperatorNickname() {
  return Call("GetOperatorNickname", [&]() -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT value FROM setting WHERE key = 'operatorNickname'", {}, &rows)) return DbError(db_);
    if (rows.empty()) return BackendResult::Fail("404", "NotFound", "no operatorNickname setting");
    return BackendResult::Ok({{"operatorNickname", rows[0].Text(0)}});
  });
}

BackendResult LocalBackend::GetServerTime() {
  return Call("GetServerTime", [&]() -> BackendResult { return BackendResult::Ok({{"utcTime", IsoTime(Now())}}); });
}

// Row stamps are creation times with microseconds, kept increasing within the process so that
// rows list in creation order; the primary key turns a clash between processes into an error.
std::string LocalBackend::NewStamp() {
  long long us = std::chrono::duration_cast<std::chrono::microseconds>(Now().time_since_epoch()).count();
  {
    std::lock_guard lock(shared_->mutex);
    if (us <= shared_->lastStamp) us = shared_->lastStamp + 1;
    shared_->lastStamp = us;
  }
  std::string base = IsoTime(std::chrono::system_clock::time_point(std::chrono::microseconds(us)));
  char micro[16];
  std::snprintf(micro, sizeof micro, "%03d", static_cast<int>(us % 1000));
  return base.substr(0, base.size() - 1) + micro + "Z";
}

BackendResult LocalBackend::CheckBlocked(const std::string& account) {
  std::vector<SqlRow> rows;
  if (!db_.Run("SELECT block_reason, block_period, block_until FROM account WHERE in_date = ?", {account}, &rows))
    return DbError(db_);
  if (rows.empty()) return BackendResult::Ok();
  std::optional<long long> until = rows[0].IsNull(2) ? std::nullopt : std::optional<long long>(rows[0].Int(2));
  if (!BlockHolds(!rows[0].IsNull(0), until, Epoch(Now()))) return BackendResult::Ok();
  return BackendResult::Fail("403", rows[0].Text(0) + "/" + rows[0].Text(1), "the account is blocked");
}

// An account keeps the key of its first sign-in (one from before keys were kept takes this one's): a token
// signed with any other key is refused, whoever knows the player's id.
BackendResult LocalBackend::CheckSignInKey(const std::string& account, const std::string& publicKey) {
  std::vector<SqlRow> rows;
  if (!db_.Run("UPDATE account SET sign_in_key = COALESCE(sign_in_key, ?) WHERE in_date = ? RETURNING sign_in_key",
               {publicKey, account}, &rows))
    return DbError(db_);
  if (rows.empty() || rows[0].Text(0) != publicKey)
    return BackendResult::Fail("401", "Unauthorized", "the id token is not signed with the account's key");
  return BackendResult::Ok();
}

BackendResult LocalBackend::StartSession(const std::string& account) {
  long long now = Epoch(Now());
  access_ = RandomToken();
  refresh_ = RandomToken();
  if (!db_.Run("INSERT INTO session(access, refresh, account, access_expiry, refresh_expiry) VALUES (?, ?, ?, ?, ?)",
               {TokenKey(access_), TokenKey(refresh_), account, now + options_.accessTokenSeconds,
                now + options_.refreshTokenSeconds})) {
    access_.clear(), refresh_.clear();
    return DbError(db_);
  }
  account_ = account;
  return BackendResult::Ok();
}

BackendResult LocalBackend::AuthorizeFederation(const std::string& idToken, const std::string& federation,
                                                const std::string&) {
  if (HoldsNul({idToken, federation})) return NulRefused();
  return Call("AuthorizeFederation", [&]() -> BackendResult {
    if (federation != options_.federation)
      return BackendResult::Fail("400", "UndefinedParameter", "unknown federation kind");
    // The token is good for its lifetime by this backend's clock.
    auto claims = platform::GamesSignIn::VerifyIdToken(idToken, Epoch(Now()));
    if (!claims) return BackendResult::Fail("401", "Unauthorized", "the id token is not valid");
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT in_date FROM account WHERE federation = ? AND federation_id = ?", {federation, claims->userId},
                 &rows))
      return DbError(db_);
    bool isNew = rows.empty();
    std::string account = isNew ? NewStamp() : rows[0].Text(0);
    if (isNew && !db_.Run("INSERT INTO account(in_date, federation, federation_id, created) VALUES (?, ?, ?, ?)",
                          {account, federation, claims->userId, IsoTime(Now())}))
      return DbError(db_);
    BackendResult keyed = CheckSignInKey(account, claims->publicKey);
    if (!keyed.isSuccess) return keyed;
    BackendResult blocked = CheckBlocked(account);
    if (!blocked.isSuccess) return blocked;
    BackendResult session = StartSession(account);
    if (!session.isSuccess) return session;
    return BackendResult::Ok({{"inDate", account}, {"isNewUser", isNew}}, isNew ? "201" : "200");
  });
}

BackendResult LocalBackend::CheckAccessToken() {
  return Authed("CheckAccessToken", [&](const std::string&) { return BackendResult::Ok(); });
}

BackendResult LocalBackend::RefreshAccessToken() {
  return Call("RefreshAccessToken", [&]() -> BackendResult {
    if (refresh_.empty()) return NotSignedIn();
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT account, refresh_expiry FROM session WHERE refresh = ?", {TokenKey(refresh_)}, &rows))
      return DbError(db_);
    if (rows.empty() || rows[0].Int(1) <= Epoch(Now()))
      return BackendResult::Fail("401", "RefreshTokenExpired", "the refresh token is no longer valid; sign in again");
    std::string account = rows[0].Text(0);
    BackendResult blocked = CheckBlocked(account);
    if (!blocked.isSuccess) return blocked;
    db_.Run("DELETE FROM session WHERE refresh = ?", {TokenKey(refresh_)});
    return StartSession(account);
  });
}

void LocalBackend::SignOut() {
  Call("SignOut", [&]() -> BackendResult {
    if (!access_.empty()) db_.Run("DELETE FROM session WHERE access = ?", {TokenKey(access_)});
    access_.clear(), refresh_.clear(), account_.clear();
    return BackendResult::Ok();
  });
}

std::string LocalBackend::Nickname(const std::string& account) {
  std::vector<SqlRow> rows;
  db_.Run("SELECT nickname FROM account WHERE in_date = ?", {account}, &rows);
  return rows.empty() ? "" : rows[0].Text(0);
}

BackendResult LocalBackend::GetAccount() {
  return Authed("GetAccount", [&](const std::string& me) -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT nickname, federation_id FROM account WHERE in_date = ?", {me}, &rows)) return DbError(db_);
    if (rows.empty()) return BackendResult::Fail("404", "NotFound", "no account");
    json row = {{"inDate", me}, {"federationId", rows[0].Text(1)}};
    row["nickname"] = rows[0].IsNull(0) ? json() : json(rows[0].Text(0));
    return BackendResult::Ok({{"row", row}});
  });
}

bool LocalBackend::IsValidNickname(const std::string& name) { return backend::IsValidNickname(name); }

// Names are compared by their normalised key; the typed name is looked up too, for an old account whose
// name was left without a key.
BackendResult LocalBackend::CheckNicknameFree(const std::string& nickname) {
  if (HoldsNul({nickname})) return NulRefused();
  return Authed("CheckNicknameFree", [&](const std::string&) -> BackendResult {
    if (!IsValidNickname(nickname))
      return BackendResult::Fail("400", "UndefinedParameter", "the nickname is not allowed");
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT 1 FROM account WHERE nickname_key = ? OR nickname = ?",
                 {*platform::NameNormaliser::Key(nickname), nickname}, &rows))
      return DbError(db_);
    if (!rows.empty()) return BackendResult::Fail("409", "Duplicated", "the nickname is taken");
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult LocalBackend::SetNickname(const std::string& nickname) {
  if (HoldsNul({nickname})) return NulRefused();
  return Authed("SetNickname", [&](const std::string& me) -> BackendResult {
    if (!IsValidNickname(nickname))
      return BackendResult::Fail("400", "UndefinedParameter", "the nickname is not allowed");
    std::string key = *platform::NameNormaliser::Key(nickname);
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT in_date FROM account WHERE nickname_key = ? OR nickname = ?", {key, nickname}, &rows))
      return DbError(db_);
    for (const SqlRow& row : rows)
      if (row.Text(0) != me) return BackendResult::Fail("409", "Duplicated", "the nickname is taken");
    if (!db_.Run("UPDATE account SET nickname = ?, nickname_key = ? WHERE in_date = ?", {nickname, key, me})) {
      // Two clients may race for one name: the unique indexes decide.
      return BackendResult::Fail("409", "Duplicated", "the nickname is taken");
    }
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult LocalBackend::GetChartList() {
  return Authed("GetChartList", [&](const std::string&) -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT name, file_id, old FROM chart ORDER BY name, file_id", {}, &rows)) return DbError(db_);
    json list = json::array();
    for (const auto& r : rows)
      list.push_back({{"chartName", TypedText(r.Text(0))},
                      {"selectedChartFileId", {{"N", r.Text(1)}}},
                      {"old", TypedText(r.Int(2) ? "y" : "n")}});
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult LocalBackend::GetChartFile(const std::string& fileId) {
  if (HoldsNul({fileId})) return NulRefused();
  return Authed("GetChartFile", [&](const std::string&) -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT content FROM chart WHERE file_id = ?", {fileId}, &rows)) return DbError(db_);
    if (rows.empty()) return BackendResult::Fail("404", "NotFound", "no chart file " + fileId);
    engine::ParsedJson stored = engine::ParseJson(rows[0].Text(0));
    if (!stored) return BackendResult::Fail("500", "DatabaseError", "the stored chart is refused: " + stored.error);
    return BackendResult::Ok(std::move(stored.value));
  });
}

// --- Player tables -------------------------------------------------------------------------------

bool LocalBackend::Readable(const std::string& table, const std::string& owner, const std::string& me) const {
  return owner == me || options_.publicTables.count(table) > 0;
}

json LocalBackend::RowJson(const SqlRow& row) {
  json out = json::object();
  std::vector<SqlRow> columns;
  db_.Run("SELECT name, value FROM row_column WHERE in_date = ?", {row.Text(0)}, &columns);
  for (const auto& c : columns) {
    engine::ParsedJson value = engine::ParseJson(c.Text(1));
    if (!value) engine::Log::Warning("backend: stored column {0} of row {1} is refused: {2}", c.Text(0), row.Text(0),
                                     value.error);
    out[c.Text(0)] = value ? std::move(value.value) : json();
  }
  out["inDate"] = TypedText(row.Text(0));
  out["owner_inDate"] = TypedText(row.Text(1));
  return out;
}

BackendResult LocalBackend::ReadOwnRows(const std::string& table, int limit) {
  if (HoldsNul({table})) return NulRefused();
  return Authed("ReadOwnRows", [&](const std::string& me) -> BackendResult {
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT in_date, owner FROM row_data WHERE tbl = ? AND owner = ? ORDER BY in_date LIMIT ?",
                 {table, me, int64_t(limit > 0 ? limit : 10)}, &rows))
      return DbError(db_);
    json list = json::array();
    for (const auto& r : rows) list.push_back(RowJson(r));
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult LocalBackend::ReadRowsOf(const std::string& table, const std::string& owner, int limit) {
  if (HoldsNul({table, owner})) return NulRefused();
  return Authed("ReadRowsOf", [&](const std::string& me) -> BackendResult {
    if (!Readable(table, owner, me))
      return BackendResult::Fail("403", "Forbidden", "the rows of another player are not readable");
    std::vector<SqlRow> rows;
    if (!db_.Run("SELECT in_date, owner FROM row_data WHERE tbl = ? AND owner = ? ORDER BY in_date LIMIT ?",
                 {table, owner, int64_t(limit > 0 ? limit : 10)}, &rows))
      return DbError(db_);
    json list = json::array();
    for (const auto& r : rows) list.push_back(RowJson(r));
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult LocalBackend::InsertRow(const std::string& me, const std::string& table, const Param& param) {
  if (table.empty()) return BackendResult::Fail("400", "BadParameter", "no table name");
  if (!param.is_object()) return BackendResult::Fail("400", "BadParameter", "the parameters are not a map");
  if (auto refused = RefuseRowWrite(columns_, table, param)) return *refused;
  std::vector<SqlRow> held;
  if (!db_.Run("SELECT COUNT(*) FROM row_data WHERE tbl = ? AND owner = ?", {table, me}, &held)) return DbError(db_);
  if (auto refused = RefuseNewRow(held.empty() ? 0 : held[0].Int(0), options_.maxRowsPerTable)) return *refused;
  std::string stamp = NewStamp();
  if (!db_.Run("INSERT INTO row_data(in_date, tbl, owner, updated) VALUES (?, ?, ?, ?)",
               {stamp, table, me, IsoTime(Now())}) ||
      !WriteColumns(stamp, param))
    return DbError(db_);
  return BackendResult::Ok({{"inDate", stamp}}, "201");
}

BackendResult LocalBackend::UpdateRow(const std::string& me, const std::string& table, const std::string& inDate,
                                      const Param& param) {
  if (!param.is_object()) return BackendResult::Fail("400", "BadParameter", "the parameters are not a map");
  if (auto refused = RefuseRowWrite(columns_, table, param)) return *refused;
  // The owner is part of the address: another player's row answers like a missing one.
  if (!db_.Run("UPDATE row_data SET updated = ? WHERE in_date = ? AND tbl = ? AND owner = ?",
               {IsoTime(Now()), inDate, table, me}))
    return DbError(db_);
  if (db_.Changes() == 0)
    return BackendResult::Fail("404", "NotFound", "no row " + inDate + " of yours in " + table);
  if (!WriteColumns(inDate, param)) return DbError(db_);
  return BackendResult::Ok(json::object(), "204");
}

// Each named column replaces its stored value; the columns not named stay as they are.
bool LocalBackend::WriteColumns(const std::string& inDate, const Param& param) {
  std::string text;
  for (const auto& [key, value] : param.items()) {
    text.clear();
    AppendTypedText(value, text);
    if (!db_.Run("INSERT INTO row_column(in_date, name, value) VALUES (?, ?, ?) "
                 "ON CONFLICT(in_date, name) DO UPDATE SET value = excluded.value",
                 {inDate, key, text}))
      return false;
  }
  return true;
}

// A single-row write is one transaction too: a row is never left with only some of its columns.
BackendResult LocalBackend::Atomically(const std::function<BackendResult()>& write) {
  if (!db_.Begin()) return DbError(db_);
  BackendResult result = write();
  if (!result.isSuccess) {
    db_.Rollback();
    return result;
  }
  if (!db_.Commit()) {
    result = DbError(db_);
    db_.Rollback();
  }
  return result;
}

BackendResult LocalBackend::Insert(const std::string& table, const Param& param) {
  if (HoldsNul({table}) || HoldsNul(param)) return NulRefused();
  return Authed("Insert", [&](const std::string& me) { return Atomically([&] { return InsertRow(me, table, param); }); });
}

BackendResult LocalBackend::Update(const std::string& table, const std::string& inDate, const Param& param) {
  if (HoldsNul({table, inDate}) || HoldsNul(param)) return NulRefused();
  return Authed("Update",
                [&](const std::string& me) { return Atomically([&] { return UpdateRow(me, table, inDate, param); }); });
}

BackendResult LocalBackend::WriteTables(const std::vector<TableWrite>& writes) {
  if (std::any_of(writes.begin(), writes.end(), [](const TableWrite& w) { return HoldsNul({w.table, w.inDate}) || HoldsNul(w.param); })) return NulRefused();
  return Authed("WriteTables", [&](const std::string& me) -> BackendResult {
    if (writes.empty()) return BackendResult::Fail("400", "BadParameter", "no writes");
    if (!db_.Begin()) return DbError(db_);
    json answers = json::array();
    for (size_t i = 0; i < writes.size(); ++i) {
      const TableWrite& w = writes[i];
      BackendResult step;
      if (faultSteps_ >= 0 && static_cast<int>(i) >= faultSteps_)
        step = BackendResult::Fail("500", "InjectedFault", "injected failure in the middle of a transaction");
      else if (w.kind == TableWrite::Kind::Insert) step = InsertRow(me, w.table, w.param);
      else step = UpdateRow(me, w.table, w.inDate, w.param);
      if (!step.isSuccess) {
        db_.Rollback();
        step.message = "transaction rolled back at write " + std::to_string(i) + ": " + step.message;
        return step;
      }
      answers.push_back(w.kind == TableWrite::Kind::Insert ? json{{"putItem", step.returnValue}}
                                                                 : json{{"updateItem", w.inDate}});
    }
    if (!db_.Commit()) {
      BackendResult failed = DbError(db_);
      db_.Rollback();
      return failed;
    }
    return BackendResult::Ok({{"Responses", answers}});
  });
}

BackendResult LocalBackend::ReadTables(const std::vector<TableRead>& reads) {
  if (std::any_of(reads.begin(), reads.end(), [](const TableRead& r) { return HoldsNul({r.table, r.inDate, r.ownerInDate}); })) return NulRefused();
  return Authed("ReadTables", [&](const std::string& me) -> BackendResult {
    json responses = json::array();
    for (const auto& r : reads) {
      if (!Readable(r.table, r.ownerInDate, me))
        return BackendResult::Fail("403", "Forbidden", "the rows of another player are not readable");
      std::vector<SqlRow> rows;
      if (!db_.Run("SELECT in_date, owner FROM row_data WHERE in_date = ? AND tbl = ? AND owner = ?",
                   {r.inDate, r.table, r.ownerInDate}, &rows))
        return DbError(db_);
      // A table without a row of the player (a stamp of "null") adds no response; the others still load.
      if (!rows.empty()) responses.push_back(RowJson(rows[0]));
    }
    return BackendResult::Ok({{"Responses", responses}});
  });
}

BackendResult LocalBackend::Page(const char* sql, const std::vector<SqlValue>& args, int limit,
                                 const std::function<json(const SqlRow&)>& toRow) {
  std::vector<SqlRow> rows;
  if (!db_.Run(sql, args, &rows)) return DbError(db_);
  json list = json::array();
  std::string lastKey;
  for (size_t i = 0; i < rows.size() && static_cast<int>(i) < limit; ++i) list.push_back(toRow(rows[i]));
  if (static_cast<int>(rows.size()) > limit && limit > 0) lastKey = rows[limit - 1].Text(0);
  return BackendResult::Ok({{"rows", list}, {"LastEvaluatedKey", lastKey}});
}

// The index row_by_table(tbl, in_date) gives the rows of one table in order from the start key, so a
// page reads its rows and stops: no sort of every row after the start key.
const char* LocalBackend::PublicPageQuery() {
  return "SELECT r.in_date, r.owner, a.nickname FROM row_data r LEFT JOIN account a ON a.in_date = r.owner "
         "WHERE r.tbl = ? AND r.in_date > ? ORDER BY r.in_date LIMIT ?";
}

BackendResult LocalBackend::ReadPublicRows(const std::string& table, int limit, const std::string& startKey) {
  if (HoldsNul({table, startKey})) return NulRefused();
  return Authed("ReadPublicRows", [&](const std::string&) -> BackendResult {
    if (!options_.publicTables.count(table))
      return BackendResult::Fail("403", "Forbidden", "the table is not public");
    int n = limit > 0 ? limit : 10;
    // One row more than the page tells whether a next page exists.
    return Page(
        PublicPageQuery(), {table, startKey, int64_t(n) + 1}, n, [&](const SqlRow& r) {
          json row = RowJson(r);
          row["nickname"] = TypedText(r.Text(2));
          return row;
        });
  });
}

// --- Logs and push ---------------------------------------------------------------------------------

BackendResult LocalBackend::InsertLog(const std::string& type, const Param& param) {
  if (HoldsNul({type}) || HoldsNul(param)) return NulRefused();
  return Authed("InsertLog", [&](const std::string& me) -> BackendResult {
    if (auto refused = RefuseLog(type, param)) return *refused;
    if (!db_.Run("INSERT INTO log(owner, type, param, at) VALUES (?, ?, ?, ?)",
                 {me, type, param.is_null() ? "{}" : param.dump(), IsoTime(Now())}))
      return DbError(db_);
    return BackendResult::Ok(json::object(), "204");
  });
}

std::string LocalBackend::DevicePushToken() { return deviceToken_; }

BackendResult LocalBackend::RegisterPushToken(const std::string& token) {
  if (HoldsNul({token})) return NulRefused();
  return Authed("RegisterPushToken", [&](const std::string& me) -> BackendResult {
    if (token.empty()) return BackendResult::Fail("400", "BadParameter", "no push token");
    if (!db_.Run("INSERT INTO push_token(owner, token) VALUES (?, ?) ON CONFLICT(owner) DO UPDATE SET token = excluded.token",
                 {me, token}))
      return DbError(db_);
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult LocalBackend::RemovePushToken() {
  return Authed("RemovePushToken", [&](const std::string& me) -> BackendResult {
    if (!db_.Run("DELETE FROM push_token WHERE owner = ?", {me})) return DbError(db_);
    return BackendResult::Ok(json::object(), "204");
  });
}

}  // namespace backend
