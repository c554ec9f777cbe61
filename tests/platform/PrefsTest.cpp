#include "platform/Prefs.h"

#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/SqlitePrefsStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "support/Files.h"

namespace {

using hgtest::ReadFile;

using platform::Prefs;
using platform::SqlitePrefsStore;
using namespace std::chrono_literals;
namespace fs = std::filesystem;


/// What a separate connection finds in the file: the value of a key as text, or "<none>".
std::string InFile(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::string value = "<none>";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return value;
}

std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string verdict = "cannot open";
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    else verdict = sqlite3_errmsg(db);
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return verdict;
}

/// Reads one byte from a pipe, waiting at most the timeout; true when it came.
bool ReadSignal(int fd, std::chrono::milliseconds timeout) {
  pollfd p{fd, POLLIN, 0};
  char c = 0;
  return poll(&p, 1, static_cast<int>(timeout.count())) == 1 && read(fd, &c, 1) == 1;
}

class PrefsTest : public hgtest::EngineTest {
 protected:
  void TearDown() override {
    Prefs::UseMemory();
    hgtest::EngineTest::TearDown();
  }
  hgtest::TempFolder folder_;
};

// The same contract for both stores: typed values, fallbacks, overwrite and deletion.
void CheckStoreContract(platform::PrefsStore& store) {
  EXPECT_FALSE(store.HasKey("missing"));
  EXPECT_EQ(store.GetString("missing", "fb"), "fb");
  EXPECT_EQ(store.GetInt("missing", -7), -7);

  store.SetString("name", "first");
  store.SetString("name", "second");
  EXPECT_EQ(store.GetString("name", ""), "second");
  store.SetInt("gold", 10);
  store.SetInt("gold", -2147483647 - 1);
  EXPECT_EQ(store.GetInt("gold", 0), -2147483647 - 1);

  // A key read as the other kind answers the fallback; a text may hold anything, NULs included.
  EXPECT_EQ(store.GetInt("name", 5), 5);
  EXPECT_EQ(store.GetString("gold", "x"), "x");
  std::string odd("a'b\"c\0d;--", 10);
  store.SetString("odd'key", odd);
  EXPECT_EQ(store.GetString("odd'key", ""), odd);
  store.SetString("empty", "");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "fb"), "");

  // Switching a key's kind replaces the old value.
  store.SetInt("name", 3);
  EXPECT_EQ(store.GetInt("name", 0), 3);
  EXPECT_EQ(store.GetString("name", "fb"), "fb");

  store.DeleteKey("gold");
  EXPECT_FALSE(store.HasKey("gold"));
  store.DeleteKey("never-there");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("name"));
  EXPECT_FALSE(store.HasKey("odd'key"));
}

TEST_F(PrefsTest, MemoryStoreKeepsTheContract) {
  platform::MemoryPrefsStore store;
  CheckStoreContract(store);
}

TEST_F(PrefsTest, FileStoreKeepsTheContract) {
  std::string error;
  auto store = SqlitePrefsStore::Open(folder_.File("prefs.db"), error);
  ASSERT_TRUE(store) << error;
  CheckStoreContract(*store);

  // What reaches the file reads back the same, kinds and odd bytes included.
  std::string odd("a'b\"c\0d;--", 10);
  store->SetString("odd'key", odd);
  store->SetInt("gold", -2147483647 - 1);
  store.reset();
  store = SqlitePrefsStore::Open(folder_.File("prefs.db"), error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetString("odd'key", ""), odd);
  EXPECT_EQ(store->GetInt("gold", 0), -2147483647 - 1);
  EXPECT_EQ(store->GetString("gold", "fb"), "fb");
  EXPECT_FALSE(store->HasKey("name"));
}

TEST_F(PrefsTest, FileStorePersistsAcrossReopenInWalMode) {
  std::string path = folder_.File("prefs.db");
  ASSERT_TRUE(Prefs::UseFile(path));
  Prefs::SetString("NickName", "hill");
  Prefs::SetInt("NationCode", 1);
  {
    std::string error;
    auto second = SqlitePrefsStore::Open(path, error);
    ASSERT_TRUE(second) << error;
    EXPECT_EQ(second->JournalMode(), "wal");
  }
  Prefs::UseMemory();
  EXPECT_FALSE(Prefs::HasKey("NickName"));
  ASSERT_TRUE(Prefs::UseFile(path));
  EXPECT_EQ(Prefs::GetString("NickName"), "hill");
  EXPECT_EQ(Prefs::GetInt("NationCode"), 1);
}

TEST_F(PrefsTest, UseMemoryStartsEmpty) {
  Prefs::SetInt("a", 1);
  Prefs::UseMemory();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("a"), 0);
  EXPECT_EQ(Prefs::GetString("a"), "");
}

TEST_F(PrefsTest, UnopenableFileKeepsTheCurrentStoreAndLogs) {
  Prefs::SetString("kept", "yes");
  engine::Log::ClearCaptured();
  EXPECT_FALSE(Prefs::UseFile(folder_.File("no-such-folder/prefs.db")));
  EXPECT_TRUE(engine::Log::CapturedContains("prefs: cannot open"));
  EXPECT_EQ(Prefs::GetString("kept"), "yes");
}

// A damaged prefs.db (the kept inputs in tests/fixtures/fuzz/prefs_db, made by make_sqlite_inputs.py)
// is moved aside unchanged, named in the log and on stderr, and a fresh store serves: the game starts.
TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndAFreshStoreServes) {
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(HG_FIXTURES_DIR "/fuzz/prefs_db")) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_GE(inputs.size(), 3u);
  engine::LogLevel level = engine::Log::Level();
  for (const fs::path& input : inputs) {
    for (engine::LogLevel quiet : {level, engine::LogLevel::Off}) {  // stderr hears of it even with the log off
      hgtest::TempFolder folder;
      std::string path = folder.File("prefs.db");
      fs::copy_file(input, path);
      std::string original = ReadFile(path);
      engine::Log::ClearCaptured();
      engine::Log::SetLevel(quiet);
      testing::internal::CaptureStderr();
      bool opened = Prefs::UseFile(path);
      std::string err = testing::internal::GetCapturedStderr();
      engine::Log::SetLevel(level);
      ASSERT_TRUE(opened) << input.filename();

      auto& store = static_cast<SqlitePrefsStore&>(Prefs::Store());
      std::string aside = store.DamagedCopy();
      ASSERT_FALSE(aside.empty()) << input.filename();
      EXPECT_EQ(fs::path(aside).parent_path(), fs::path(path).parent_path());
      EXPECT_EQ(fs::path(aside).filename().string().rfind("prefs.db.damaged-", 0), 0u) << aside;
      EXPECT_EQ(ReadFile(aside), original) << "kept as it was found";
      EXPECT_TRUE(engine::Log::CapturedContains(aside)) << input.filename();
      EXPECT_NE(err.find(aside), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "once on stderr: " << err;

      EXPECT_FALSE(Prefs::HasKey("Key_00"));
      Prefs::SetString("NickName", "hill");
      Prefs::UseMemory();  // closes, writing what was queued
      EXPECT_EQ(IntegrityOf(path), "ok");
      ASSERT_TRUE(Prefs::UseFile(path));
      EXPECT_TRUE(static_cast<SqlitePrefsStore&>(Prefs::Store()).DamagedCopy().empty()) << "a sound file stays";
      EXPECT_EQ(Prefs::GetString("NickName"), "hill");
      Prefs::UseMemory();
    }
  }
}

// A store that some other program holds locked: writes return at once, reads see them, nothing is
// lost, and they reach the file once the lock goes.
TEST_F(PrefsTest, ALockHeldByAnotherProcessNeverBlocksAWriteNorLosesIt) {
  std::string path = folder_.File("prefs.db");
  {
    std::string error;
    auto store = SqlitePrefsStore::Open(path, error);
    ASSERT_TRUE(store) << error;
    store->SetString("before", "1");
    ASSERT_TRUE(store->Flush(10s));
  }
  int locked[2], release[2];
  ASSERT_EQ(pipe(locked), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Another program with a write transaction open, until told to commit.
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) _exit(3);
    if (sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs VALUES('other', 'program');", nullptr,
                     nullptr, nullptr) != SQLITE_OK)
      _exit(4);
    if (write(locked[1], "L", 1) != 1) _exit(5);
    ReadSignal(release[0], 30s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    _exit(0);
  }
  ASSERT_TRUE(ReadSignal(locked[0], 30s));

  engine::Log::ClearCaptured();
  ASSERT_TRUE(Prefs::UseFile(path));
  auto& store = static_cast<SqlitePrefsStore&>(Prefs::Store());
  EXPECT_EQ(Prefs::GetString("before"), "1");
  // Every write returns while the lock is still held, queued rather than waiting for the lock (or
  // failing once a wait runs out), and reads see it at once.
  for (int i = 0; i < 20; ++i) {
    Prefs::SetInt("tick", i);
    Prefs::SetString("name", "n" + std::to_string(i));
  }
  EXPECT_EQ(Prefs::GetInt("tick"), 19);
  EXPECT_EQ(Prefs::GetString("name"), "n19");
  EXPECT_FALSE(store.Flush(200ms));  // cannot end while the lock is held
  EXPECT_EQ(store.PendingWrites(), 2u);
  EXPECT_EQ(InFile(path, "tick"), "<none>");

  ASSERT_EQ(write(release[1], "G", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(store.Flush(10s));
  EXPECT_EQ(store.PendingWrites(), 0u);
  EXPECT_EQ(InFile(path, "tick"), "19");
  EXPECT_EQ(InFile(path, "name"), "n19");
  EXPECT_EQ(InFile(path, "other"), "program");  // the other program's write stands too
  EXPECT_TRUE(engine::Log::CapturedContains("is locked by another program"));
  for (int fd : {locked[0], locked[1], release[0], release[1]}) close(fd);
}

// Writes go behind the caller; closing the store writes whatever is still queued.
TEST_F(PrefsTest, ClosingWritesWhatIsQueued) {
  std::string path = folder_.File("prefs.db");
  ASSERT_TRUE(Prefs::UseFile(path));
  for (int i = 0; i < 100; ++i) Prefs::SetInt("tick", i);
  Prefs::SetString("gone", "soon");
  Prefs::DeleteKey("gone");
  Prefs::UseMemory();
  EXPECT_EQ(InFile(path, "tick"), "99");
  EXPECT_EQ(InFile(path, "gone"), "<none>");

  ASSERT_TRUE(Prefs::UseFile(path));
  Prefs::DeleteAll();
  Prefs::SetInt("after", 1);
  Prefs::UseMemory();
  EXPECT_EQ(InFile(path, "tick"), "<none>");
  EXPECT_EQ(InFile(path, "after"), "1");
}

// A process that dies between writes (no close, no checkpoint) leaves a sound file with every
// flushed write in it.
TEST_F(PrefsTest, FileSurvivesAProcessDyingMidRun) {
  std::string path = folder_.File("prefs.db");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    auto store = SqlitePrefsStore::Open(path, error);
    if (!store) _exit(3);
    for (int i = 0; i < 300; ++i) store->SetInt("tick", i);
    store->SetString("last", "written");
    if (!store->Flush(10s)) _exit(4);
    _exit(0);  // no destructor: the database is never closed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(IntegrityOf(path), "ok");
  ASSERT_TRUE(Prefs::UseFile(path));
  EXPECT_EQ(Prefs::GetInt("tick", -1), 299);
  EXPECT_EQ(Prefs::GetString("last"), "written");
}

// Killed in the middle of writing, at any moment: the file is sound and holds at least what was flushed.
TEST_F(PrefsTest, AProcessKilledWhileWritingLeavesASoundFile) {
  std::string path = folder_.File("prefs.db");
  int flushed[2];
  ASSERT_EQ(pipe(flushed), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    auto store = SqlitePrefsStore::Open(path, error);
    if (!store) _exit(3);
    for (int i = 0; i < 10'000'000; ++i) {
      store->SetInt("tick", i);
      store->SetString("text", std::string(static_cast<size_t>(i % 700), 'x'));
      if (i == 200) {
        if (!store->Flush(10s) || write(flushed[1], "F", 1) != 1) _exit(4);
      }
    }
    _exit(5);
  }
  ASSERT_TRUE(ReadSignal(flushed[0], 30s));
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status));
  close(flushed[0]);
  close(flushed[1]);

  EXPECT_EQ(IntegrityOf(path), "ok");
  ASSERT_TRUE(Prefs::UseFile(path));
  EXPECT_TRUE(static_cast<SqlitePrefsStore&>(Prefs::Store()).DamagedCopy().empty());
  EXPECT_GE(Prefs::GetInt("tick", -1), 200);
}

}  // namespace
