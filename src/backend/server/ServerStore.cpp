// The shared server's store: clock and stamps, settings, sign-in and sessions, accounts, charts and
// player tables.
#include "backend/server/ServerStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "backend/AccountRules.h"
#include "backend/SessionTokens.h"
#include "backend/TypedValue.h"
#include "backend/UtcTime.h"
#include "backend/server/PgSchema.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/GamesSignIn.h"
#include "platform/NameNormaliser.h"

namespace backend::server {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// The code 500 matters: WithDb looks for it to turn a failure on a broken connection into a 503.
BackendResult DbError(const PgResult& r) {
  return BackendResult::Fail("500", "DatabaseError", "the backend store failed: " + r.error);
}
BackendResult NotSignedIn() { return BackendResult::Fail("401", "Unauthorized", "not signed in"); }
BackendResult NotAMap() { return BackendResult::Fail("400", "BadParameter", "the parameters are not a map"); }

// Stamps come from the store itself, so they are the safe characters of an ISO date; the list is an
// array literal for "= ANY($1)".
std::string ArrayLiteral(const std::vector<std::string>& items) {
  // Two stamps a and b give {"a","b"}, and an empty list gives {}. Nothing is escaped, so only
  // text without quotes and backslashes may be passed.
  std::string out = "{";
  for (size_t i = 0; i < items.size(); ++i) out += (i ? ",\"" : "\"") + items[i] + "\"";
  return out + "}";
}
}  // namespace

// Both references are kept, not the pool's connections: each call borrows one through WithDb and
// gives it back at its end.
ServerStore::ServerStore(const ServerOptions& options, ConnectionPool& pool) : options_(options), pool_(pool) {}

// The store's clock. Expiries, stamps and block checks all read it, so a fixed time or an offset
// moves them together; the offset is added to a fixed time too.
std::chrono::system_clock::time_point ServerStore::Now() const {
  const long long fixed = fixedMicros_.load();
  const auto base = fixed ? std::chrono::system_clock::time_point(std::chrono::microseconds(fixed))
                          : std::chrono::system_clock::now();
  return base + std::chrono::seconds(offset_.load());
}

// Zero microseconds stands for no fixed time, which brings the system clock back.
void ServerStore::SetFixedTime(std::optional<std::chrono::system_clock::time_point> at) {
  fixedMicros_.store(
      at ? std::chrono::duration_cast<std::chrono::microseconds>(at->time_since_epoch()).count() : 0);
}

long long ServerStore::Epoch() const {
  return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

std::string ServerStore::IsoNow() const { return FormatUtcTime(Now()); }

// Creation times with microseconds, increasing within the process; between processes a clash is
// settled by InsertStamped.
std::string ServerStore::NewStamp() {
  long long us = std::chrono::duration_cast<std::chrono::microseconds>(Now().time_since_epoch()).count();
  // Each caller claims a number above the last one claimed, even when the clock stands still or
  // goes back. With last at 5000 and the clock at 4990, the stamp takes 5001.
  long long last = lastStamp_.load();
  while (!lastStamp_.compare_exchange_weak(last, std::max(us, last + 1))) {
  }
  // After a successful exchange, last still holds the value that was replaced, so this works out
  // the same number that was stored.
  us = std::max(us, last + 1);
  std::string base = FormatUtcTime(std::chrono::system_clock::time_point(std::chrono::microseconds(us)));
  char micro[16];
  // The last three digits of the microseconds go in front of the closing Z: 7 becomes 007, which
  // keeps the width fixed so that stamps compare correctly as text.
  std::snprintf(micro, sizeof micro, "%03d", static_cast<int>(us % 1000));
  return base.substr(0, base.size() - 1) + micro + "Z";
}

// Runs an insert whose first parameter is a new stamp. The statement must say ON CONFLICT DO
// NOTHING for the stamp: a clash then shows as zero affected rows and is tried again with a later
// stamp, while an error would end the attempt and abort the surrounding transaction.
std::string ServerStore::InsertStamped(PgConnection& db, const std::string& sql, std::vector<PgParam> rest,
                                       PgResult& result) {
  // Makes room for the stamp as $1, so the caller's values start at $2.
  rest.insert(rest.begin(), PgParam());
  for (int attempt = 0; attempt < 8; ++attempt) {
    rest[0] = NewStamp();
    result = db.Run(sql, rest);
    if (!result.ok) return "";
    if (result.affected > 0) return *rest[0];
  }
  // The last statement itself succeeded but wrote nothing, so the result is turned into a failure
  // for callers that pass it to DbError.
  result.ok = false;
  result.error = "no free row stamp";
  return "";
}

// Every request's database work goes through here. The body gets a connection that was just
// checked and must not keep it beyond the call. A body that calls WithDb again would need a second
// connection while holding the first.
BackendResult ServerStore::WithDb(const std::function<BackendResult(PgConnection&)>& body) {
  // The wait is bounded, so when the pool is exhausted a request is answered with 503 after
  // dbWaitMs rather than hanging.
  auto db = pool_.Acquire(std::chrono::milliseconds(options_.dbWaitMs));
  if (!db) return BackendResult::Fail("503", "DatabaseBusy", "every connection to the game database is in use");
  if (!db->EnsureOpen())
    return BackendResult::Fail("503", "DatabaseUnavailable", "the game database cannot be reached");
  BackendResult result = body(*db);
  // A statement that failed because the connection broke (the database restarted) says so.
  if (!result.isSuccess && result.statusCode == "500" && !db->IsOpen())
    return BackendResult::Fail("503", "DatabaseUnavailable", "the game database went away: " + result.message);
  return result;
}

// Commits only when write reports success. PostgreSQL refuses further statements after one fails
// inside a transaction, so write must return a failure as soon as a statement fails. It must not
// be nested, because BEGIN does not open a second transaction.
BackendResult ServerStore::Atomically(PgConnection& db, const std::function<BackendResult()>& write) {
  if (!db.Begin()) return BackendResult::Fail("500", "DatabaseError", "cannot start a transaction");
  BackendResult result = write();
  if (!result.isSuccess) {
    db.Rollback();
    return result;
  }
  if (!db.Commit()) {
    db.Rollback();
    return BackendResult::Fail("500", "DatabaseError", "the transaction could not be committed");
  }
  return result;
}

// REPEATABLE READ gives all statements in reads the snapshot of the first one, so a write
// committed between two of them is not seen half. A write inside reads is refused by the database.
BackendResult ServerStore::OneSnapshot(PgConnection& db, const std::function<BackendResult()>& reads) {
  if (!db.Run("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY").ok)
    return BackendResult::Fail("500", "DatabaseError", "cannot start a transaction");
  BackendResult result = reads();
  // Nothing was written: ending the transaction either way keeps what was read.
  db.Rollback();
  return result;
}

// Runs once before requests are served. The order matters: the import needs the tables the
// migrations make, and the stored columns are read from the chart the import may just have
// replaced.
bool ServerStore::Prepare(std::string& error) {
  auto db = pool_.Acquire(std::chrono::milliseconds(options_.dbWaitMs));
  if (!db) {
    error = "no connection to the game database came free";
    return false;
  }
  if (!MigrateSchema(*db, error)) return false;
  ImportCharts(*db);
  PgResult chart = db->Run("SELECT content FROM chart WHERE name = $1 AND old = 0", {std::string(kStoredColumnsChart)});
  // Read at start and kept in memory, so a change to this chart takes effect in a process when it
  // starts again.
  columns_ = chart.ok && !chart.rows.empty() ? StoredColumnsOf(chart.Text(0, 0)) : StoredColumns();
  if (columns_.empty())
    engine::Log::Warning("server: no chart {0} names the players' tables; any table name is taken", kStoredColumnsChart);
  return true;
}

// Brings the chart table in line with the folder. Old copies are marked, not deleted, so a file id
// that a client already holds still answers in GetChartFile.
void ServerStore::ImportCharts(PgConnection& db) {
  if (options_.chartFolder.empty()) return;
  // With an error code, a folder that cannot be opened yields no files instead of throwing.
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(options_.chartFolder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes new file ids follow the file names.
  std::sort(files.begin(), files.end());
  // One process imports at a time; a file whose text differs from the current copy becomes a new file id.
  db.Run("SELECT pg_advisory_lock(727402)");
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str(), name = path.stem().string();
    // A file that does not parse is skipped before anything is written, so the copy imported
    // earlier stays current.
    if (engine::ParsedJson parsed = engine::ParseJson(content); !parsed) {
      engine::Log::Warning("server: chart file {0} is refused ({1}); not imported", path.filename().string(),
                           parsed.error);
      continue;
    }
    PgResult current = db.Run("SELECT content FROM chart WHERE name = $1 AND old = 0", {name});
    // Unchanged text keeps its file id, so a restart does not add a copy of each chart.
    if (current.ok && !current.rows.empty() && current.Text(0, 0) == content) continue;
    // Retiring the old copy and adding the new one commit together; otherwise a failed insert
    // would leave the chart with no current copy.
    Atomically(db, [&]() -> BackendResult {
      if (db.Run("UPDATE chart SET old = 1 WHERE name = $1", {name}).ok &&
          db.Run("INSERT INTO chart(name, content, imported) VALUES ($1, $2, $3)", {name, content, IsoNow()}).ok)
        return BackendResult::Ok();
      engine::Log::Warning("server: chart {0} not imported", name);
      return BackendResult::Fail("500", "DatabaseError", "chart not imported");
    });
  }
  db.Run("SELECT pg_advisory_unlock(727402)");
}

// --- Before a session ----------------------------------------------------------------------------

BackendResult ServerStore::Setting(const std::string& key) {
  // Answers for settings whose row is missing. A key outside this map, such as operatorNickname,
  // gives 404 when its row is gone.
  static const std::map<std::string, std::string> fallbacks = {
      {"serverStatus", "0"}, {"version", "1.1.10c1"}, {"paymentAnswer", "approve"}};
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT value FROM setting WHERE key = $1", {key});
    if (!r.ok) return DbError(r);
    if (!r.rows.empty()) return BackendResult::Ok({{key, r.Text(0, 0)}});
    auto fallback = fallbacks.find(key);
    if (fallback == fallbacks.end()) return BackendResult::Fail("404", "NotFound", "no " + key + " setting");
    return BackendResult::Ok({{key, fallback->second}});
  });
}

// Needs no database, and it shows the store's own clock, so clients see the same shifted or fixed
// time that expiries use.
BackendResult ServerStore::ServerTime() { return BackendResult::Ok({{"utcTime", IsoNow()}}); }

// Succeeds when the account may go on. A block answers 403 with "reason/period" as the error code,
// so clients can read both parts from it. An account that is not found counts as not blocked.
BackendResult ServerStore::CheckBlocked(PgConnection& db, const std::string& account) {
  PgResult r = db.Run("SELECT block_reason, block_period, block_until FROM account WHERE in_date = $1", {account});
  if (!r.ok) return DbError(r);
  if (r.rows.empty()) return BackendResult::Ok();
  // A NULL end must stay apart from 0, since Int would read both as 0.
  std::optional<long long> until = r.IsNull(0, 2) ? std::nullopt : std::optional<long long>(r.Int(0, 2));
  if (!BlockHolds(!r.IsNull(0, 0), until, Epoch())) return BackendResult::Ok();
  return BackendResult::Fail("403", r.Text(0, 0) + "/" + r.Text(0, 1), "the account is blocked");
}

// An account keeps the key of its first sign-in (one from before keys were kept takes this one's): a token
// signed with any other key is refused, whoever knows the player's id. Two first sign-ins at once with
// different keys: the row's lock lets one key in, and the other is refused.
BackendResult ServerStore::CheckSignInKey(PgConnection& db, const std::string& account, const std::string& publicKey) {
  // COALESCE keeps a key already stored and fills an empty one, and RETURNING hands back whichever
  // holds now. Reading and writing in one statement leaves no gap between them for a second
  // sign-in.
  PgResult r = db.Run("UPDATE account SET sign_in_key = COALESCE(sign_in_key, $2) WHERE in_date = $1 "
                      "RETURNING sign_in_key",
                      {account, publicKey});
  if (!r.ok) return DbError(r);
  if (r.rows.empty() || r.Text(0, 0) != publicKey)
    return BackendResult::Fail("401", "Unauthorized", "the id token is not signed with the account's key");
  return BackendResult::Ok();
}

// Adds a session beside those the account already has, so several devices can stay signed in.
BackendResult ServerStore::StartSession(PgConnection& db, const std::string& account) {
  std::string access = RandomToken(), refresh = RandomToken();
  long long now = Epoch();
  PgResult r = db.Run(
      "INSERT INTO session(access, refresh, account, access_expiry, refresh_expiry) VALUES ($1, $2, $3, $4, $5)",
      {TokenKey(access), TokenKey(refresh), account, Num(now + options_.accessTokenSeconds),
       Num(now + options_.refreshTokenSeconds)});
  if (!r.ok) return DbError(r);
  return BackendResult::Ok({{"session", {{"access", access}, {"refresh", refresh}}}});
}

// Turns an id token into a session, making the account on the first sign-in. The token is verified
// before a connection is borrowed, so a bad one costs no database work.
BackendResult ServerStore::Authorize(const std::string& idToken, const std::string& federation) {
  if (federation != options_.federation)
    return BackendResult::Fail("400", "UndefinedParameter", "unknown federation kind");
  auto claims = platform::GamesSignIn::VerifyIdToken(idToken, Epoch());
  if (!claims) return BackendResult::Fail("401", "Unauthorized", "the id token is not valid");
  return WithDb([&](PgConnection& db) -> BackendResult {
    // Two devices of one player may sign in at once, and another process may stamp its new row in the
    // same microsecond: the insert then does nothing, and the account is looked for again.
    std::string account;
    bool isNew = false;
    // Each round looks first and inserts second. If another device made the account meanwhile, the
    // next round finds it; if only the stamp clashed, the next round inserts with a later stamp.
    for (int attempt = 0; attempt < 8 && account.empty(); ++attempt) {
      PgResult found = db.Run("SELECT in_date FROM account WHERE federation = $1 AND federation_id = $2",
                              {federation, claims->userId});
      if (!found.ok) return DbError(found);
      if (!found.rows.empty()) {
        account = found.Text(0, 0);
        break;
      }
      std::string stamp = NewStamp();
      PgResult made = db.Run("INSERT INTO account(in_date, federation, federation_id, created) "
                             "VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING",
                             {stamp, federation, claims->userId, IsoNow()});
      if (!made.ok) return DbError(made);
      // Only the call whose insert took effect reports a new user, so of two simultaneous first
      // sign-ins one gets 201 and the other 200.
      if (made.affected > 0) {
        account = stamp;
        isNew = true;
      }
    }
    if (account.empty()) return BackendResult::Fail("500", "DatabaseError", "the account was not made");
    // The key is checked before the block, so a token signed with another key is not told whether
    // or why the account is blocked.
    BackendResult keyed = CheckSignInKey(db, account, claims->publicKey);
    if (!keyed.isSuccess) return keyed;
    BackendResult blocked = CheckBlocked(db, account);
    if (!blocked.isSuccess) return blocked;
    BackendResult session = StartSession(db, account);
    if (!session.isSuccess) return session;
    session.returnValue["inDate"] = account;
    session.returnValue["isNewUser"] = isNew;
    session.statusCode = isNew ? "201" : "200";
    return session;
  });
}

// Swaps a refresh token for a new pair of tokens, so the access token of the old session stops
// working as well.
BackendResult ServerStore::Refresh(const std::string& refreshToken) {
  if (refreshToken.empty()) return NotSignedIn();
  return WithDb([&](PgConnection& db) -> BackendResult {
    // The old session goes in the same statement that reads it: one refresh token opens one session.
    PgResult r = db.Run("DELETE FROM session WHERE refresh = $1 RETURNING account, refresh_expiry",
                        {TokenKey(refreshToken)});
    if (!r.ok) return DbError(r);
    // The row is deleted by now, even if it had expired or the account turns out to be blocked.
    // The client must then sign in again rather than retry with this token.
    if (r.rows.empty() || r.Int(0, 1) <= Epoch())
      return BackendResult::Fail("401", "RefreshTokenExpired", "the refresh token is no longer valid; sign in again");
    std::string account = r.Text(0, 0);
    BackendResult blocked = CheckBlocked(db, account);
    if (!blocked.isSuccess) return blocked;
    return StartSession(db, account);
  });
}

// Ends one session and leaves the account's other sessions alone. An unknown token deletes nothing
// and still succeeds, so signing out twice does no harm.
BackendResult ServerStore::SignOut(const std::string& accessToken) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    // The membership goes first because it is found through the session row, which the next
    // statement removes.
    db.Run("DELETE FROM channel_member WHERE account IN (SELECT account FROM session WHERE access = $1)",
           {TokenKey(accessToken)});
    PgResult r = db.Run("DELETE FROM session WHERE access = $1", {TokenKey(accessToken)});
    return r.ok ? BackendResult::Ok() : DbError(r);
  });
}

// Puts the account of an access token into me, which is left untouched on failure. The two 401
// answers differ in code so that a client can tell an expired token, which Refresh may replace,
// from an unknown one.
BackendResult ServerStore::Authenticate(const std::string& accessToken, std::string& me) {
  if (accessToken.empty()) return NotSignedIn();
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT account, access_expiry FROM session WHERE access = $1", {TokenKey(accessToken)});
    if (!r.ok) return DbError(r);
    if (r.rows.empty()) return BackendResult::Fail("401", "Unauthorized", "the access token is not known");
    // The expiry second itself is already too late: a token that expires at 4600 works through
    // 4599.
    if (r.Int(0, 1) <= Epoch()) return BackendResult::Fail("401", "AccessTokenExpired", "the access token has expired");
    me = r.Text(0, 0);
    return BackendResult::Ok();
  });
}

// --- Accounts and charts ---------------------------------------------------------------------------

BackendResult ServerStore::GetAccount(const std::string& me) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT nickname, federation_id FROM account WHERE in_date = $1", {me});
    if (!r.ok) return DbError(r);
    if (r.rows.empty()) return BackendResult::Fail("404", "NotFound", "no account");
    json row = {{"inDate", me}, {"federationId", r.Text(0, 1)}};
    // An account without a nickname answers JSON null, so it cannot be mistaken for one with an
    // empty name.
    row["nickname"] = r.IsNull(0, 0) ? json() : json(r.Text(0, 0));
    return BackendResult::Ok({{"row", row}});
  });
}

// Only a hint for the player: the name may be taken between this answer and SetNickname, which
// decides for itself.
BackendResult ServerStore::CheckNicknameFree(const std::string& nickname) {
  if (!IsValidNickname(nickname)) return BackendResult::Fail("400", "UndefinedParameter", "the nickname is not allowed");
  return WithDb([&](PgConnection& db) -> BackendResult {
    // Both columns are compared: the normalised key catches names that differ only in ways the
    // normaliser removes, and the plain name catches an exact match.
    PgResult r = db.Run("SELECT 1 FROM account WHERE nickname_key = $1 OR nickname = $2",
                        {*platform::NameNormaliser::Key(nickname), nickname});
    if (!r.ok) return DbError(r);
    if (!r.rows.empty()) return BackendResult::Fail("409", "Duplicated", "the nickname is taken");
    return BackendResult::Ok(json::object(), "204");
  });
}

BackendResult ServerStore::SetNickname(const std::string& me, const std::string& nickname) {
  if (!IsValidNickname(nickname)) return BackendResult::Fail("400", "UndefinedParameter", "the nickname is not allowed");
  // The key is dereferenced without a test, so the validity check must stay ahead of this line.
  std::string key = *platform::NameNormaliser::Key(nickname);
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT in_date FROM account WHERE nickname_key = $1 OR nickname = $2", {key, nickname});
    if (!r.ok) return DbError(r);
    // The player's own row is no clash, so a name can be changed to another spelling with the same
    // key.
    for (size_t i = 0; i < r.rows.size(); ++i)
      if (r.Text(i, 0) != me) return BackendResult::Fail("409", "Duplicated", "the nickname is taken");
    // Two players may race for one name: the unique keys decide.
    PgResult set = db.Run("UPDATE account SET nickname = $1, nickname_key = $2 WHERE in_date = $3", {nickname, key, me});
    // 23505 means another player's update won after the check above, so the answer is the same 409
    // and not a database error.
    if (!set.ok) return set.sqlState == "23505" ? BackendResult::Fail("409", "Duplicated", "the nickname is taken")
                                                : DbError(set);
    return BackendResult::Ok(json::object(), "204");
  });
}

// Lists current and retired copies. Within one name the ids rise, so later imports come after
// earlier ones.
BackendResult ServerStore::GetChartList() {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT name, file_id, old FROM chart ORDER BY name, file_id");
    if (!r.ok) return DbError(r);
    json list = json::array();
    for (size_t i = 0; i < r.rows.size(); ++i)
      list.push_back({{"chartName", TypedText(r.Text(i, 0))},
                      {"selectedChartFileId", {{"N", r.Text(i, 1)}}},
                      {"old", TypedText(r.Int(i, 2) ? "y" : "n")}});
    return BackendResult::Ok({{"rows", list}});
  });
}

BackendResult ServerStore::GetChartFile(const std::string& fileId) {
  // The id goes to a BIGINT column as text. Eighteen digits always fit, while some numbers of
  // nineteen do not, so anything the database would reject as a number is answered as a missing
  // file.
  if (fileId.empty() || !std::all_of(fileId.begin(), fileId.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      fileId.size() > 18)
    return BackendResult::Fail("404", "NotFound", "no chart file " + fileId);
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT content FROM chart WHERE file_id = $1", {fileId});
    if (!r.ok) return DbError(r);
    if (r.rows.empty()) return BackendResult::Fail("404", "NotFound", "no chart file " + fileId);
    // The text is parsed again because the answer carries the chart as JSON, not as a string
    // holding JSON.
    engine::ParsedJson stored = engine::ParseJson(r.Text(0, 0));
    if (!stored) return BackendResult::Fail("500", "DatabaseError", "the stored chart is refused: " + stored.error);
    return BackendResult::Ok(std::move(stored.value));
  });
}

// --- Player tables ---------------------------------------------------------------------------------

json ServerStore::RowsJson(PgConnection& db, const PgResult& rows, size_t nicknameColumn) {
  std::vector<std::string> stamps;
  for (size_t i = 0; i < rows.rows.size(); ++i) stamps.push_back(rows.Text(i, 0));
  std::map<std::string, json> columns;
  if (!stamps.empty()) {
    // One query fetches the columns of all rows, so a page of ten rows costs one further round
    // trip and not ten.
    PgResult c = db.Run("SELECT in_date, name, value FROM row_column WHERE in_date = ANY($1::text[])",
                        {ArrayLiteral(stamps)});
    for (size_t i = 0; i < c.rows.size(); ++i) {
      engine::ParsedJson value = engine::ParseJson(c.Text(i, 2));
      if (!value) engine::Log::Warning("server: stored column {0} of row {1} is refused", c.Text(i, 1), c.Text(i, 0));
      // A stored value that does not parse becomes null, so one bad column does not lose the whole
      // row.
      columns[c.Text(i, 0)][c.Text(i, 1)] = value ? std::move(value.value) : json();
    }
  }
  json list = json::array();
  for (size_t i = 0; i < rows.rows.size(); ++i) {
    // A row without columns still appears, holding just its stamp and owner.
    json out = columns.count(stamps[i]) ? std::move(columns[stamps[i]]) : json::object();
    // Set after the stored columns, so a player's column with one of these names cannot replace
    // the real stamp or owner.
    out["inDate"] = TypedText(stamps[i]);
    out["owner_inDate"] = TypedText(rows.Text(i, 1));
    if (nicknameColumn != SIZE_MAX) out["nickname"] = TypedText(rows.Text(i, nicknameColumn));
    list.push_back(std::move(out));
  }
  return list;
}

// Players read their own rows in any table and other players' rows only in public tables. The
// check comes before the database is used.
BackendResult ServerStore::ReadRowsOf(const std::string& me, const std::string& table, const std::string& owner,
                                      int limit) {
  if (owner != me && !options_.publicTables.count(table))
    return BackendResult::Fail("403", "Forbidden", "the rows of another player are not readable");
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("SELECT in_date, owner FROM row_data WHERE tbl = $1 AND owner = $2 ORDER BY in_date LIMIT $3",
                        {table, owner, Num(limit > 0 ? limit : 10)});
    if (!r.ok) return DbError(r);
    return BackendResult::Ok({{"rows", RowsJson(db, r)}});
  });
}

// Writes the columns param names and leaves the row's other columns as they are, so an update
// merges. An empty map writes nothing and leaves result unchanged. Run it inside a transaction,
// since a failure may come after some columns were written.
bool ServerStore::WriteColumns(PgConnection& db, const std::string& inDate, const Param& param, PgResult& result) {
  std::string text;
  for (const auto& [key, value] : param.items()) {
    text.clear();
    AppendTypedText(value, text);
    result = db.Run("INSERT INTO row_column(in_date, name, value) VALUES ($1, $2, $3) "
                    "ON CONFLICT (in_date, name) DO UPDATE SET value = excluded.value",
                    {inDate, key, text});
    if (!result.ok) return false;
  }
  return true;
}

// Must run inside Atomically: the lock on the account row lasts only as long as the transaction,
// and the header row and its columns have to appear together.
BackendResult ServerStore::InsertRow(PgConnection& db, const std::string& me, const std::string& table,
                                     const Param& param) {
  if (table.empty()) return BackendResult::Fail("400", "BadParameter", "no table name");
  if (!param.is_object()) return NotAMap();
  if (auto refused = RefuseRowWrite(columns_, table, param)) return *refused;
  // The account's row lock lines up the player's inserts, so its count never passes the limit.
  PgResult held = db.Run("SELECT 1 FROM account WHERE in_date = $1 FOR UPDATE", {me});
  // Counted in a statement of its own after the lock is held. A second insert of the same player
  // waits for the first to commit, and its count then includes that row.
  if (held.ok) held = db.Run("SELECT count(*) FROM row_data WHERE tbl = $1 AND owner = $2", {table, me});
  if (!held.ok) return DbError(held);
  if (auto refused = RefuseNewRow(held.Int(0, 0), options_.maxRowsPerTable)) return *refused;
  PgResult r;
  std::string stamp = InsertStamped(
      db, "INSERT INTO row_data(in_date, tbl, owner, updated) VALUES ($1, $2, $3, $4) ON CONFLICT (in_date) DO NOTHING",
      {table, me, IsoNow()}, r);
  // An empty stamp means the header row was not written, and r holds the reason; WriteColumns
  // leaves its error in the same place.
  if (stamp.empty() || !WriteColumns(db, stamp, param, r)) return DbError(r);
  return BackendResult::Ok({{"inDate", stamp}}, "201");
}

// The owner is part of the address: another player's row answers like a missing one.
BackendResult ServerStore::UpdateRow(PgConnection& db, const std::string& me, const std::string& table,
                                     const std::string& inDate, const Param& param) {
  if (!param.is_object()) return NotAMap();
  if (auto refused = RefuseRowWrite(columns_, table, param)) return *refused;
  // Touching the header first both proves that the row is the player's and locks it, so two
  // updates of one row cannot mix their columns.
  PgResult r = db.Run("UPDATE row_data SET updated = $1 WHERE in_date = $2 AND tbl = $3 AND owner = $4",
                      {IsoNow(), inDate, table, me});
  if (!r.ok) return DbError(r);
  if (r.affected == 0) return BackendResult::Fail("404", "NotFound", "no row " + inDate + " of yours in " + table);
  if (!WriteColumns(db, inDate, param, r)) return DbError(r);
  return BackendResult::Ok(json::object(), "204");
}

// A single write still needs a transaction because a row spans two tables.
BackendResult ServerStore::Insert(const std::string& me, const std::string& table, const Param& param) {
  return WithDb([&](PgConnection& db) { return Atomically(db, [&] { return InsertRow(db, me, table, param); }); });
}

BackendResult ServerStore::Update(const std::string& me, const std::string& table, const std::string& inDate,
                                  const Param& param) {
  return WithDb(
      [&](PgConnection& db) { return Atomically(db, [&] { return UpdateRow(db, me, table, inDate, param); }); });
}

// All writes happen or none do. They run in the order given and the first failure stops the rest.
// A failAfter of 0 or more injects a fault: with 1, write 0 runs, write 1 fails, and write 0 is
// rolled back.
BackendResult ServerStore::WriteTables(const std::string& me, const std::vector<TableWrite>& writes, int failAfter) {
  if (writes.empty()) return BackendResult::Fail("400", "BadParameter", "no writes");
  return WithDb([&](PgConnection& db) {
    return Atomically(db, [&]() -> BackendResult {
      json answers = json::array();
      for (size_t i = 0; i < writes.size(); ++i) {
        const TableWrite& w = writes[i];
        BackendResult step = failAfter >= 0 && static_cast<int>(i) >= failAfter
                                 ? BackendResult::Fail("500", "InjectedFault", "injected failure in the middle of a transaction")
                             : w.kind == TableWrite::Kind::Insert ? InsertRow(db, me, w.table, w.param)
                                                                  : UpdateRow(db, me, w.table, w.inDate, w.param);
        if (!step.isSuccess) {
          // The index tells the caller which write failed; the step's own status and error code
          // are kept.
          step.message = "transaction rolled back at write " + std::to_string(i) + ": " + step.message;
          return step;
        }
        // Answers line up with the writes. An insert returns the stamp it was given, and an update
        // repeats the stamp it was asked for.
        answers.push_back(w.kind == TableWrite::Kind::Insert ? json{{"putItem", step.returnValue}}
                                                             : json{{"updateItem", w.inDate}});
      }
      return BackendResult::Ok({{"Responses", answers}});
    });
  });
}

// Reads several rows as they stood at one moment, so a WriteTables committed meanwhile is seen
// whole or not at all.
BackendResult ServerStore::ReadTables(const std::string& me, const std::vector<TableRead>& reads) {
  // The whole list is checked first: one forbidden read refuses the request before any row is
  // fetched.
  for (const auto& r : reads)
    if (r.ownerInDate != me && !options_.publicTables.count(r.table))
      return BackendResult::Fail("403", "Forbidden", "the rows of another player are not readable");
  return WithDb([&](PgConnection& db) {
    return OneSnapshot(db, [&]() -> BackendResult {
      json responses = json::array();
      for (size_t i = 0; i < reads.size(); ++i) {
        const TableRead& read = reads[i];
        // Table and owner must match as well as the stamp. The permission check above rests on the
        // values the client named, so a stamp paired with a wrong owner or table finds nothing.
        PgResult r = db.Run("SELECT in_date, owner FROM row_data WHERE in_date = $1 AND tbl = $2 AND owner = $3",
                            {read.inDate, read.table, read.ownerInDate});
        if (!r.ok) return DbError(r);
        // A table without a row of the player adds no response; the others still load.
        for (auto& row : RowsJson(db, r)) responses.push_back(std::move(row));
        // The hook runs once, after the first read has fixed the snapshot; the exchange clears it
        // before the call. Whatever it commits on another connection stays unseen by the remaining
        // reads.
        if (i == 0)
          if (std::function<void()> hook = std::exchange(betweenLoadReads_, nullptr)) hook();
      }
      return BackendResult::Ok({{"Responses", responses}});
    });
  });
}

// Shapes one page of a listing. The query's first column must be the sort key, and the query
// should ask for one row more than limit, since only a surplus row sets LastEvaluatedKey.
BackendResult ServerStore::Page(PgConnection& db, const std::string& sql, const std::vector<PgParam>& args, int limit,
                                const std::function<json(const PgResult&, size_t)>& toRow) {
  PgResult r = db.Run(sql, args);
  if (!r.ok) return DbError(r);
  json list = json::array();
  for (size_t i = 0; i < r.rows.size() && static_cast<int>(i) < limit; ++i) list.push_back(toRow(r, i));
  // With a limit of 10 and 11 rows found, the key is that of row index 9, the last one shown, and
  // the surplus row is dropped. The next page starts after that key.
  std::string lastKey = static_cast<int>(r.rows.size()) > limit ? r.Text(limit - 1, 0) : "";
  return BackendResult::Ok({{"rows", list}, {"LastEvaluatedKey", lastKey}});
}

// Pages through a public table across all owners. Continuing from a stamp rather than an offset
// means that rows added or removed meanwhile do not shift the pages.
BackendResult ServerStore::ReadPublicRows(const std::string& table, int limit, const std::string& startKey) {
  if (!options_.publicTables.count(table)) return BackendResult::Fail("403", "Forbidden", "the table is not public");
  int n = limit > 0 ? limit : 10;
  return WithDb([&](PgConnection& db) -> BackendResult {
    // One row more than the page tells whether a next page exists.
    PgResult r = db.Run(
        "SELECT r.in_date, r.owner, a.nickname FROM row_data r LEFT JOIN account a ON a.in_date = r.owner "
        "WHERE r.tbl = $1 AND r.in_date > $2 ORDER BY r.in_date LIMIT $3",
        {table, startKey, Num(n + 1)});
    if (!r.ok) return DbError(r);
    json rows = RowsJson(db, r, 2);
    json page = json::array();
    // The rows come with their columns already filled in, so Page, which builds each row from the
    // query result alone, does not fit here.
    for (size_t i = 0; i < rows.size() && static_cast<int>(i) < n; ++i) page.push_back(std::move(rows[i]));
    std::string lastKey = static_cast<int>(r.rows.size()) > n ? r.Text(n - 1, 0) : "";
    return BackendResult::Ok({{"rows", page}, {"LastEvaluatedKey", lastKey}});
  });
}

// --- Logs and push ---------------------------------------------------------------------------------

BackendResult ServerStore::InsertLog(const std::string& me, const std::string& type, const Param& param) {
  // Refused entries are turned away before a connection is taken from the pool.
  if (auto refused = RefuseLog(type, param)) return *refused;
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("INSERT INTO log(owner, type, param, at) VALUES ($1, $2, $3, $4)",
                        {me, type, param.is_null() ? "{}" : param.dump(), IsoNow()});
    return r.ok ? BackendResult::Ok(json::object(), "204") : DbError(r);
  });
}

// The owner is the primary key, so an account has one push token: registering on another device
// replaces the earlier one.
BackendResult ServerStore::RegisterPushToken(const std::string& me, const std::string& token) {
  if (token.empty()) return BackendResult::Fail("400", "BadParameter", "no push token");
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run(
        "INSERT INTO push_token(owner, token) VALUES ($1, $2) ON CONFLICT (owner) DO UPDATE SET token = excluded.token",
        {me, token});
    return r.ok ? BackendResult::Ok(json::object(), "204") : DbError(r);
  });
}

// Removing a token that is not there also answers 204, so a client may repeat the call.
BackendResult ServerStore::RemovePushToken(const std::string& me) {
  return WithDb([&](PgConnection& db) -> BackendResult {
    PgResult r = db.Run("DELETE FROM push_token WHERE owner = $1", {me});
    return r.ok ? BackendResult::Ok(json::object(), "204") : DbError(r);
  });
}

}  // namespace backend::server
