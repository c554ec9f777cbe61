#include "platform/Prefs.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/MemoryPrefsStore.h"
#include "platform/SqlitePrefsStore.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using platform::Prefs;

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
  auto store = platform::SqlitePrefsStore::Open(folder_.File("prefs.db"), error);
  ASSERT_TRUE(store) << error;
  CheckStoreContract(*store);
}

TEST_F(PrefsTest, FileStorePersistsAcrossReopenInWalMode) {
  std::string path = folder_.File("prefs.db");
  ASSERT_TRUE(Prefs::UseFile(path));
  Prefs::SetString("NickName", "hill");
  Prefs::SetInt("NationCode", 1);
  {
    std::string error;
    auto second = platform::SqlitePrefsStore::Open(path, error);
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

  // A file that is not a database is refused and left as it was.
  std::string junk = folder_.File("junk.db");
  std::ofstream(junk) << "this is not a database file, only some text that is long enough";
  EXPECT_FALSE(Prefs::UseFile(junk));
  EXPECT_EQ(Prefs::GetString("kept"), "yes");
  std::ifstream in(junk);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first.rfind("this is not", 0), 0u);
}

// A process that dies between writes (no close, no checkpoint) leaves a sound file with every
// committed write in it.
TEST_F(PrefsTest, FileSurvivesAProcessDyingMidRun) {
  std::string path = folder_.File("prefs.db");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string error;
    auto store = platform::SqlitePrefsStore::Open(path, error);
    if (!store) _exit(3);
    for (int i = 0; i < 300; ++i) store->SetInt("tick", i);
    store->SetString("last", "written");
    _exit(0);  // no destructor: the database is never closed
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);

  ASSERT_TRUE(Prefs::UseFile(path));
  EXPECT_EQ(Prefs::GetInt("tick", -1), 299);
  EXPECT_EQ(Prefs::GetString("last"), "written");
}

}  // namespace
