// Saves and page reads at the store's level: an answered save survives the process being killed, the
// log stays bounded though saves run no checkpoint and never pause, and a page of a public table
// reads through the table's index without sorting.
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "backend/LocalBackend.h"
#include "support/BackendFixture.h"

namespace {

using backend::BackendResult;
using backend::TableWrite;
using nlohmann::json;

using LocalBackendSaveTest = hgtest::BackendFixture;

// One table's part of save n, some 12 KB of typed text, every value in it that of save n.
json Part(int n) {
  json section = json::object();
  for (int i = 0; i < 10; ++i)
    section["Entry_" + std::to_string(i)] = {{"Code", i * 7 + n}, {"Level", (i + n) % 30}, {"Stats", "1.5/20/0.25/"}};
  return {{"Save", n}, {"Section", section}, {"Journal", std::string(12000, static_cast<char>('a' + n % 26))}};
}

std::vector<TableWrite> SaveNumber(const std::vector<std::string>& rows, int n) {
  std::vector<TableWrite> writes;
  for (size_t t = 0; t < rows.size(); ++t)
    writes.push_back({TableWrite::Kind::Update, "save_" + std::to_string(t), rows[t], Part(n)});
  return writes;
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return answer;
}

// A child process saves again and again, each save of six tables with values of its own; it tells
// each answered save through a pipe and is killed (no close, no checkpoint, perhaps one running on the
// checkpointer's connection) right after the answer of the last. The file then holds that save whole.
TEST_F(LocalBackendSaveTest, AnsweredSaveSurvivesAKill) {
  const int tables = 6, saves = 100;  // some 25 frames of the log a save: checkpoints run meanwhile
  int answered[2];
  ASSERT_EQ(pipe(answered), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(answered[0]);
    backend::LocalBackend client(Options());
    if (!client.Initialize().isSuccess) _exit(3);
    if (!client.AuthorizeFederation(IdToken("saver"), "local-games", "").isSuccess) _exit(4);
    std::vector<std::string> rows;
    for (int t = 0; t < tables; ++t)
      rows.push_back(client.Insert("save_" + std::to_string(t), {{"Save", 0}}).returnValue.value("inDate", ""));
    for (int n = 1; n <= saves; ++n) {
      if (!client.WriteTables(SaveNumber(rows, n)).isSuccess) _exit(5);
      if (write(answered[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(6);
    }
    for (;;) pause();  // the answer is out; the kill comes now
  }
  close(answered[1]);
  int last = 0, n = 0;
  while (last < saves && read(answered[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(answered[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with " << WEXITSTATUS(status);
  ASSERT_EQ(last, saves);

  auto client = Client();
  SignIn(*client, "saver");
  for (int t = 0; t < tables; ++t) {
    BackendResult read = client->ReadOwnRows("save_" + std::to_string(t), 10);
    ASSERT_TRUE(read.isSuccess) << read.ToString();
    ASSERT_EQ(read.returnValue["rows"].size(), 1u);
    const json& row = read.returnValue["rows"][0];
    EXPECT_EQ(row["Save"], json({{"N", std::to_string(saves)}})) << "table " << t;
    EXPECT_EQ(row["Section"]["M"]["Entry_9"]["M"]["Code"], json({{"N", std::to_string(9 * 7 + saves)}}));
    EXPECT_EQ(row["Journal"]["S"], std::string(12000, static_cast<char>('a' + saves % 26)));
  }
  client.reset();
  EXPECT_EQ(IntegrityCheck((folder_ / "backend.db").string()), "ok");
}

std::vector<std::string> SaveRows(backend::LocalBackend& client) {
  std::vector<std::string> rows;
  for (int t = 0; t < 6; ++t)
    rows.push_back(client.Insert("save_" + std::to_string(t), {{"Save", 0}}).returnValue.value("inDate", ""));
  return rows;
}

long long FileBytes(const std::filesystem::path& file) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  return ec ? 0 : static_cast<long long>(size);
}

// Saves one after another with no pause: the worker has the whole log copied after an answer once it
// is 8,192 frames long, so it starts over there.
TEST_F(LocalBackendSaveTest, SavesThatNeverPauseStillLetTheLogStartOver) {
  auto client = Client();
  SignIn(*client, "saver");
  std::vector<std::string> rows = SaveRows(*client);
  const auto wal = folder_ / "backend.db-wal";
  long long most = 0;
  for (int n = 1; n <= 400; ++n) {
    ASSERT_TRUE(client->WriteTables(SaveNumber(rows, n)).isSuccess);
    most = std::max(most, FileBytes(wal));
  }
  EXPECT_LT(most, 36LL << 20);  // 10,000 frames, 41 MB, had the log never started over
}

TEST_F(LocalBackendSaveTest, PublicPageWalksTheTableIndexWithoutASort) {
  backend::LocalBackendOptions o = Options();
  o.maxRowsPerTable = 100;  // one player's many rows stand for many players'
  auto client = Client(o);
  SignIn(*client, "writer");
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(client->Insert("content", {{"Title", "post " + std::to_string(i)}}).isSuccess);
    ASSERT_TRUE(client->Insert("private", {{"Note", i}}).isSuccess);
  }
  BackendResult page = client->ReadPublicRows("content", 10, "");
  ASSERT_TRUE(page.isSuccess);
  EXPECT_EQ(page.returnValue["rows"].size(), 10u);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(client->DatabasePath().c_str(), &db), SQLITE_OK);
  std::string sql = std::string("EXPLAIN QUERY PLAN ") + backend::LocalBackend::PublicPageQuery();
  sqlite3_stmt* plan = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &plan, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_bind_text(plan, 1, "content", -1, SQLITE_STATIC);
  sqlite3_bind_text(plan, 2, "", -1, SQLITE_STATIC);
  sqlite3_bind_int(plan, 3, 11);
  std::string details;
  while (sqlite3_step(plan) == SQLITE_ROW) details += std::string(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3))) + "\n";
  sqlite3_finalize(plan);
  sqlite3_close(db);
  EXPECT_NE(details.find("USING INDEX row_by_table (tbl=? AND in_date>?)"), std::string::npos) << details;
  EXPECT_EQ(details.find("TEMP B-TREE"), std::string::npos) << details;
}

// A file made before the index existed gets it when it is opened.
TEST_F(LocalBackendSaveTest, AnOlderFileGetsTheTableIndex) {
  std::string path;
  {
    auto client = Client();
    path = client->DatabasePath();
  }
  auto indexes = [&] {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
      sqlite3_stmt* q = nullptr;
      sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = 'row_by_table'", -1, &q,
                         nullptr);
      if (sqlite3_step(q) == SQLITE_ROW) count = sqlite3_column_int(q, 0);
      sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return count;
  };
  ASSERT_EQ(indexes(), 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DROP INDEX row_by_table", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  ASSERT_EQ(indexes(), 0);
  auto client = Client();
  EXPECT_EQ(indexes(), 1);
}

}  // namespace
