// Migrations of the shared server's database. Stamps and names compare byte by byte (COLLATE "C"),
// whatever the database's locale, so pages list in the order the embedded backend lists them.
#include "backend/server/PgSchema.h"

#include <vector>

namespace backend::server {

namespace {
const std::vector<const char*>& Migrations() {
  static const std::vector<const char*> migrations = {
      R"SQL(
CREATE TABLE setting(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE account(in_date TEXT COLLATE "C" PRIMARY KEY, federation TEXT NOT NULL, federation_id TEXT NOT NULL,
  nickname TEXT UNIQUE, nickname_key TEXT UNIQUE, block_reason TEXT, block_period TEXT, block_until BIGINT,
  created TEXT NOT NULL, UNIQUE(federation, federation_id));
CREATE TABLE session(access TEXT PRIMARY KEY, refresh TEXT NOT NULL UNIQUE, account TEXT NOT NULL,
  access_expiry BIGINT NOT NULL, refresh_expiry BIGINT NOT NULL);
CREATE INDEX session_by_account ON session(account);
CREATE TABLE chart(file_id BIGSERIAL PRIMARY KEY, name TEXT COLLATE "C" NOT NULL, content TEXT NOT NULL,
  old INT NOT NULL DEFAULT 0, imported TEXT NOT NULL);
CREATE TABLE row_data(in_date TEXT COLLATE "C" PRIMARY KEY, tbl TEXT COLLATE "C" NOT NULL,
  owner TEXT COLLATE "C" NOT NULL, updated TEXT NOT NULL);
CREATE INDEX row_by_owner ON row_data(tbl, owner, in_date);
CREATE INDEX row_by_table ON row_data(tbl, in_date);
CREATE TABLE row_column(in_date TEXT COLLATE "C" NOT NULL REFERENCES row_data(in_date) ON DELETE CASCADE,
  name TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(in_date, name));
CREATE TABLE log(id BIGSERIAL PRIMARY KEY, owner TEXT NOT NULL, type TEXT NOT NULL, param TEXT NOT NULL,
  at TEXT NOT NULL);
CREATE TABLE push_token(owner TEXT PRIMARY KEY, token TEXT NOT NULL);
CREATE TABLE post(in_date TEXT COLLATE "C" PRIMARY KEY, recipient TEXT, item_type TEXT NOT NULL,
  item_count BIGINT NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL, expiration BIGINT NOT NULL);
CREATE TABLE post_received(post TEXT NOT NULL, account TEXT NOT NULL, PRIMARY KEY(post, account));
CREATE TABLE notice(in_date TEXT COLLATE "C" PRIMARY KEY, title TEXT NOT NULL, content TEXT NOT NULL,
  posting_date TEXT NOT NULL);
CREATE TABLE event(in_date TEXT COLLATE "C" PRIMARY KEY, title TEXT NOT NULL, content TEXT NOT NULL,
  start_date TEXT NOT NULL, end_date TEXT NOT NULL, end_epoch BIGINT NOT NULL);
CREATE TABLE channel(uuid TEXT COLLATE "C" PRIMARY KEY, alias TEXT NOT NULL, max_users INT NOT NULL);
CREATE TABLE channel_member(account TEXT PRIMARY KEY, channel TEXT NOT NULL REFERENCES channel(uuid));
CREATE TABLE chat_line(id BIGSERIAL PRIMARY KEY, channel TEXT, kind TEXT NOT NULL, sender TEXT NOT NULL,
  message TEXT NOT NULL, at TEXT NOT NULL);
INSERT INTO setting(key, value) VALUES ('serverStatus', '0'), ('version', '1.1.10c1'),
  ('paymentAnswer', 'approve'), ('operatorNickname', 'GM0001');
INSERT INTO channel(uuid, alias, max_users) VALUES ('public-1', 'public#Channel 1', 50),
  ('public-2', 'public#Channel 2', 50);
)SQL",
      // Chat rules that hold across processes: a sender's lines are counted from the rows, a block is kept
      // on the account, and a whisper's row names its recipient.
      R"SQL(
ALTER TABLE account ADD COLUMN chat_blocked_until BIGINT;
ALTER TABLE chat_line ADD COLUMN sender_account TEXT, ADD COLUMN recipient TEXT, ADD COLUMN said BIGINT;
CREATE INDEX chat_line_by_sender ON chat_line(sender_account, id);
)SQL",
      // A membership is a lease that each poll renews: a client that stops polling (killed, cut off)
      // leaves its place once the lease runs out.
      R"SQL(
ALTER TABLE channel_member ADD COLUMN lease_until BIGINT NOT NULL DEFAULT 0;
CREATE INDEX channel_member_by_channel ON channel_member(channel, lease_until);
)SQL",
      // The answers of calls that must not be done twice, by the client's request id, so that a client
      // whose answer was lost may ask again and be answered the same.
      R"SQL(
CREATE TABLE request_answer(account TEXT NOT NULL, request_id TEXT NOT NULL, answer TEXT NOT NULL,
  at BIGINT NOT NULL, PRIMARY KEY(account, request_id));
)SQL",
      // The public key of an account's games sign-in, kept from its first sign-in; an account from before
      // takes the key of its next one.
      R"SQL(
ALTER TABLE account ADD COLUMN sign_in_key TEXT;
)SQL",
      // A channel's name is its number: the client writes the word "channel" before it in the player's
      // language.
      R"SQL(
UPDATE channel SET alias = replace(alias, '#Channel ', '#') WHERE alias LIKE 'public#Channel %';
)SQL",
  };
  return migrations;
}

// Any fixed number names the lock; every process of the service takes the same one.
constexpr const char* kMigrationLock = "SELECT pg_advisory_lock(727401)";
constexpr const char* kMigrationUnlock = "SELECT pg_advisory_unlock(727401)";
}  // namespace

bool MigrateSchema(PgConnection& db, std::string& error) {
  if (!db.Run(kMigrationLock).ok) {
    error = "cannot take the migration lock";
    return false;
  }
  PgResult made = db.RunScript(
      "CREATE TABLE IF NOT EXISTS schema_migration(version INT PRIMARY KEY, applied TIMESTAMPTZ NOT NULL DEFAULT now())");
  bool ok = made.ok;
  if (!ok) error = made.error;
  const auto& migrations = Migrations();
  for (size_t i = 0; ok && i < migrations.size(); ++i) {
    int version = static_cast<int>(i) + 1;
    PgResult done = db.Run("SELECT 1 FROM schema_migration WHERE version = $1", {Num(version)});
    if (!done.ok) {
      error = done.error;
      ok = false;
      break;
    }
    if (!done.rows.empty()) continue;
    PgResult step;
    if (!db.Begin() || !(step = db.RunScript(migrations[i])).ok ||
        !db.Run("INSERT INTO schema_migration(version) VALUES ($1)", {Num(version)}).ok || !db.Commit()) {
      error = "migration " + std::to_string(version) + " failed: " + step.error;
      db.Rollback();
      ok = false;
    }
  }
  db.Run(kMigrationUnlock);
  return ok;
}

}  // namespace backend::server
