/*
 * Exercises the SQLite wrapper on real files: small databases made on the spot and copies of
 * damaged or awkward fixtures. Each test opens its connections in its own temporary folder, runs
 * SQL through them and, after a failure, asks the same connection for the cause. That cause
 * belongs to the latest failure, so it is read before the connection is used again. Together the
 * tests pin down what a read-only or defensive connection refuses, when a long statement is
 * stopped, and how damage is told apart from a lock.
 */
#include "platform/SqliteDatabase.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace {

using platform::SqliteDatabase;
using platform::SqlRow;
namespace fs = std::filesystem;

std::string Fuzz(const char* name) { return std::string(HG_FIXTURES_DIR) + "/fuzz/" + name; }

/// A copy of a kept input in the temporary folder, so that nothing is ever created beside the original.
std::string CopyOf(const hgtest::TempFolder& folder, const char* input) {
  std::string path = folder.File(fs::path(input).filename().string());
  // Only the file name is kept, so "prefs_db/truncated.db" becomes "truncated.db" in the folder.
  // Overwriting is needed because the integrity test copies each input twice into one folder.
  fs::copy_file(Fuzz(input), path, fs::copy_options::overwrite_existing);
  return path;
}

// Gives the first column of the first row as text. A failed query is recorded without ending the
// test, and the result is then whatever rows arrived, or an empty string for none.
std::string One(SqliteDatabase& db, const char* sql) {
  std::vector<SqlRow> rows;
  EXPECT_TRUE(db.Run(sql, {}, &rows)) << sql << ": " << db.LastError();
  return rows.empty() ? "" : rows[0].Text(0);
}

TEST(SqliteDatabaseTest, ReadOnlyOpenIsDefensiveAndWritesNothing) {
  hgtest::TempFolder folder;
  std::string path = folder.File("a.db");
  {
    // The inner block ends this writing connection's life before the file is opened read-only
    // below.
    SqliteDatabase db;
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(db.ExecScript("CREATE TABLE t(x); INSERT INTO t VALUES(1);"));
  }
  SqliteDatabase db;
  ASSERT_TRUE(db.OpenReadOnly(path)) << db.LastError();
  EXPECT_EQ(One(db, "SELECT x FROM t"), "1");
  EXPECT_FALSE(db.Run("INSERT INTO t VALUES(2)", {}));
  EXPECT_EQ(db.LastCode(), SQLITE_READONLY);
  EXPECT_EQ(One(db, "PRAGMA trusted_schema"), "0");

  EXPECT_FALSE(db.OpenReadOnly(folder.File("missing.db")));
  EXPECT_FALSE(fs::exists(folder.File("missing.db")));  // a read-only open never creates the file
}

// Defensive: ordinary SQL cannot rewrite the schema, even with writable_schema asked for.
TEST(SqliteDatabaseTest, DefensiveSettingsKeepTheSchemaShut) {
  hgtest::TempFolder folder;
  SqliteDatabase db;
  ASSERT_TRUE(db.Open(folder.File("a.db")));
  ASSERT_TRUE(db.ExecScript("CREATE TABLE t(x)"));
  ASSERT_TRUE(db.ApplyDefensiveSettings());
  // The result is left unchecked because only the effect matters: the UPDATE that follows must
  // fail, and the entry for t must still read "table" rather than "view".
  db.ExecScript("PRAGMA writable_schema = ON");
  EXPECT_FALSE(db.ExecScript("UPDATE sqlite_schema SET sql = 'CREATE VIEW t AS SELECT 1' WHERE name = 't'"));
  EXPECT_EQ(One(db, "SELECT type FROM sqlite_schema WHERE name = 't'"), "table");
}

// A view over an endless recursive query (a kept fuzz input) runs until the step limit stops it.
TEST(SqliteDatabaseTest, TheStepLimitStopsAnEndlessRead) {
  hgtest::TempFolder folder;
  SqliteDatabase db;
  ASSERT_TRUE(db.OpenReadOnly(CopyOf(folder, "asset_package/view-recursive.assets")));
  // The view has no end of its own, so without a limit the next query would never return.
  db.SetStepLimit(2'000'000);
  EXPECT_FALSE(db.Run("SELECT bytes FROM assets WHERE kind = ?1 AND name = ?2", {std::string("GameObject"), std::string("Toast")}));
  EXPECT_EQ(db.LastCode(), SQLITE_INTERRUPT) << db.LastError();
  // The bound is per statement: the next one starts afresh.
  EXPECT_EQ(One(db, "SELECT count(*) FROM sqlite_schema"), "1");
  // Zero lifts the limit, so counting a million recursive rows has to run to its end on the same
  // connection.
  db.SetStepLimit(0);
  EXPECT_TRUE(db.Run("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 1000000) "
                     "SELECT count(*) FROM r",
                     {}));
}

TEST(SqliteDatabaseTest, IntegrityCheckTellsDamageFromSoundFiles) {
  hgtest::TempFolder folder;
  struct Case {
    const char* input;
    bool sound;
  };
  // Sound here means an intact file structure, not usable content: the endless view and the
  // missing column both pass. Unreferenced pages count as damage although the file is otherwise
  // readable.
  const std::vector<Case> cases = {
      {"asset_package/garbled-pages.assets", false}, {"asset_package/truncated.assets", false},
      {"asset_package/garbage.assets", false},       {"prefs_db/truncated.db", false},
      {"prefs_db/garbled-pages.db", false},          {"prefs_db/not-a-database.db", false},
      {"prefs_db/unreferenced-pages.db", false},
      {"asset_package/view-recursive.assets", true}, {"asset_package/missing-column.assets", true},
  };
  for (const Case& c : cases) {
    SqliteDatabase db;
    bool opened = db.OpenReadOnly(CopyOf(folder, c.input));
    // Damage may already show when the file is opened or only during the check, so failing at
    // either point counts as not sound.
    bool sound = opened && db.CheckIntegrity(true);
    EXPECT_EQ(sound, c.sound) << c.input << ": " << db.LastError();
    if (!c.sound) {
      EXPECT_TRUE(db.LastFailureIsDamage()) << c.input << ": " << db.LastError();
    }
    // The other form of the check gets a fresh copy and connection and must reach the same verdict
    // on every input.
    SqliteDatabase full;
    EXPECT_EQ(full.OpenReadOnly(CopyOf(folder, c.input)) && full.CheckIntegrity(false), c.sound) << c.input;
  }
}

TEST(SqliteDatabaseTest, ForEachHandsRowsOverAndStopsWhenAsked) {
  hgtest::TempFolder folder;
  SqliteDatabase db;
  ASSERT_TRUE(db.Open(folder.File("a.db")));
  ASSERT_TRUE(db.ExecScript("CREATE TABLE t(x); INSERT INTO t VALUES(1), (2), (3), (x'00ff');"));
  std::vector<std::string> seen;
  // Returning false ends the walk: after "2" is stored the size is 2, so the callback answers
  // false and rows three and four are not handed over. Stopping this way still counts as success,
  // hence the EXPECT_TRUE.
  EXPECT_TRUE(db.ForEach("SELECT x FROM t ORDER BY rowid", {}, [&](const SqlRow& row) {
    seen.push_back(row.Text(0));
    return seen.size() < 2;
  }));
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
  seen.clear();
  EXPECT_TRUE(db.ForEach("SELECT x FROM t ORDER BY rowid", {}, [&](const SqlRow& row) {
    seen.push_back(row.Text(0));
    return true;
  }));
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[3], std::string("\0\xff", 2));  // a blob comes back byte for byte
}

TEST(SqliteDatabaseTest, ALockHeldElsewhereIsToldApartFromDamage) {
  hgtest::TempFolder folder;
  SqliteDatabase holder, other;
  ASSERT_TRUE(holder.Open(folder.File("a.db")));
  ASSERT_TRUE(holder.ExecScript("CREATE TABLE t(x)"));
  ASSERT_TRUE(other.Open(folder.File("a.db")));
  // Both connections live in this one thread, so waiting for the lock would be pointless: holder
  // cannot commit until other.Begin() returns. Zero makes the attempt fail at once.
  other.SetBusyTimeout(0);
  ASSERT_TRUE(holder.Begin());
  // This failure also shows that Begin takes the write lock straight away; a plain deferred BEGIN
  // would succeed here and meet the lock only at its first write.
  EXPECT_FALSE(other.Begin());
  EXPECT_TRUE(other.LastFailureIsBusy()) << other.LastError();
  EXPECT_FALSE(other.LastFailureIsDamage());
  holder.Commit();
  EXPECT_TRUE(other.Begin());
  other.Commit();
}

}  // namespace
