// The stores the game writes (prefs.db, and every database opened through the SQLite wrapper) are the
// owner's alone, journal files included, whatever the umask; an older store left readable is tightened.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/Prefs.h"
#include "platform/SqliteDatabase.h"
#include "support/TempFolder.h"

namespace {

// The mask keeps the nine permission bits and drops the file type, so a regular file's 0100600
// reads as 0600.
unsigned Mode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 0777;
}

class FileModesTest : public ::testing::Test {
 protected:
  // Under this umask a file asked for with 0666 comes out as 0644, so the 0600 expected below
  // cannot come from the umask.
  void SetUp() override { old_ = ::umask(022); }
  void TearDown() override {
    // Leaves the file in temp_ before the fixture's members are destroyed.
    platform::Prefs::UseMemory();
    ::umask(old_);
  }
  mode_t old_ = 0;
  hgtest::TempFolder temp_;
};

TEST_F(FileModesTest, PrefsDbAndItsJournalAreTheOwnersAlone) {
  std::string path = temp_.File("prefs.db");
  ASSERT_TRUE(platform::Prefs::UseFile(path));
  // SQLite creates the -wal and -shm files when a write-ahead database is used, so something is
  // written before their modes are read.
  platform::Prefs::SetString("k", "v");
  EXPECT_EQ(Mode(path), 0600u);
  EXPECT_EQ(Mode(path + "-wal"), 0600u);
  EXPECT_EQ(Mode(path + "-shm"), 0600u);
  platform::Prefs::UseMemory();

  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(platform::Prefs::UseFile(path));
  EXPECT_EQ(Mode(path), 0600u);
  EXPECT_EQ(platform::Prefs::GetString("k"), "v");
}

TEST_F(FileModesTest, ADatabaseOpenedThroughTheWrapperIsTheOwnersAlone) {
  std::string path = temp_.File("store.db");
  platform::SqliteDatabase db;
  ASSERT_TRUE(db.Open(path)) << db.LastError();
  ASSERT_TRUE(db.ExecScript("CREATE TABLE t(x); INSERT INTO t VALUES (1);"));
  EXPECT_EQ(Mode(path), 0600u);
  EXPECT_EQ(Mode(path + "-wal"), 0600u);
  EXPECT_EQ(Mode(path + "-shm"), 0600u);
  // The mode is loosened while the database is closed, so the 0600 that follows comes from opening
  // an existing file.
  db.Close();

  ::chmod(path.c_str(), 0664);
  ASSERT_TRUE(db.Open(path));
  EXPECT_EQ(Mode(path), 0600u);
  std::vector<platform::SqlRow> rows;
  ASSERT_TRUE(db.Run("SELECT x FROM t", {}, &rows));
  EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
