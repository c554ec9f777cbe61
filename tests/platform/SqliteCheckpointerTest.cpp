// Checkpoints off the writing connection: its commits run none; a checkpointer on a connection of its
// own copies the log in the pauses so that the writer starts it over, beside commits that never
// pause every so often, and on request between two of them; a long log file is cut back.
#include "platform/SqliteCheckpointer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/SqliteDatabase.h"
#include "support/TempFolder.h"

namespace {

using platform::SqliteCheckpointer;
using platform::SqliteDatabase;

class SqliteCheckpointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.File("store.db");
    ASSERT_TRUE(writer_.Open(path_)) << writer_.LastError();
    ASSERT_TRUE(writer_.ExecScript("CREATE TABLE item(id INTEGER PRIMARY KEY, value TEXT NOT NULL);"));
  }
  // One commit of a value of about 12 KB that changes all through: four frames of the log each time.
  void Commit(int n) {
    ASSERT_TRUE(writer_.Run("INSERT INTO item(id, value) VALUES (1, ?) ON CONFLICT(id) DO UPDATE SET value = excluded.value",
                            {std::to_string(n) + std::string(12000, static_cast<char>('a' + n % 26))}))
        << writer_.LastError();
  }
  long long WalBytes() const {
    std::error_code ec;
    auto size = std::filesystem::file_size(path_ + "-wal", ec);
    return ec ? -1 : static_cast<long long>(size);
  }

  hgtest::TempFolder folder_;
  std::string path_;
  SqliteDatabase writer_;
};

TEST_F(SqliteCheckpointerTest, CommitsRunNoCheckpointOfTheirOwn) {
  int frames = 0, most = 0;
  writer_.OnCommit([&](int walFrames) { frames = walFrames, most = std::max(most, walFrames); });
  for (int n = 0; n < 600; ++n) Commit(n);
  // SQLite's automatic checkpoint would have started the log over at 1,000 frames.
  EXPECT_GT(most, 1500);
  EXPECT_EQ(frames, most);
}

// A quiet of zero makes every moment between two commits a pause.
constexpr std::chrono::milliseconds kNoWait{0};
constexpr std::chrono::hours kNever{1};

TEST_F(SqliteCheckpointerTest, CheckpointsInThePausesLetTheWriterStartTheLogOver) {
  SqliteCheckpointer checkpointer(path_, {.checkpointFrames = 100, .quiet = kNoWait});
  int most = 0;
  writer_.OnCommit([&](int walFrames) {
    most = std::max(most, walFrames);
    checkpointer.Committed(walFrames);
  });
  for (int n = 0; n < 600; ++n) {
    Commit(n);
    checkpointer.WaitIdle();
  }
  EXPECT_GT(checkpointer.Runs(), 5);
  EXPECT_LT(most, 110);  // started over once a checkpoint had copied it all
  std::vector<platform::SqlRow> rows;
  SqliteDatabase reader;
  ASSERT_TRUE(reader.Open(path_));
  ASSERT_TRUE(reader.Run("SELECT substr(value, 1, 3) FROM item WHERE id = 1", {}, &rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Text(0), "599");
}

// Commits that follow each other closely leave no quiet moment: they get a checkpoint beside them
// each time the log has grown by the busy limit, not one after another.
TEST_F(SqliteCheckpointerTest, CloseCommitsGetACheckpointEverySoOften) {
  SqliteCheckpointer checkpointer(path_, {.checkpointFrames = 100, .quiet = kNever, .busyFrames = 400});
  int frames = 0, grown = 0;
  writer_.OnCommit([&](int walFrames) {
    grown += std::max(0, walFrames - frames);
    frames = walFrames;
    checkpointer.Committed(walFrames);
  });
  for (int n = 0; n < 600; ++n) Commit(n);
  ASSERT_GT(grown, 800);
  checkpointer.WaitIdle();
  EXPECT_GE(checkpointer.Runs(), 1);
  EXPECT_LE(checkpointer.Runs(), grown / 400 + 1);
}

// A checkpoint that could not see the whole log (here a reader held an old snapshot; commits that
// came during it do the same) leaves it long: the next pause gets one more, which copies the rest,
// and the writer starts the log over.
TEST_F(SqliteCheckpointerTest, ALogNotSeenWholeGetsOneMoreCheckpoint) {
  Commit(0);
  SqliteDatabase reader;
  ASSERT_TRUE(reader.Open(path_));
  ASSERT_TRUE(reader.ExecScript("BEGIN; SELECT count(*) FROM item;"));
  SqliteCheckpointer checkpointer(path_, {.checkpointFrames = 100, .quiet = kNoWait});
  int frames = 0;
  writer_.OnCommit([&](int walFrames) {
    frames = walFrames;
    checkpointer.Committed(walFrames);
  });
  for (int n = 1; frames < 100 && n < 10000; ++n) Commit(n);
  checkpointer.WaitIdle();
  ASSERT_EQ(checkpointer.Runs(), 1);
  ASSERT_TRUE(reader.ExecScript("COMMIT"));
  Commit(20000);
  ASSERT_GT(frames, 100);
  checkpointer.WaitIdle();
  ASSERT_EQ(checkpointer.Runs(), 2);
  Commit(20001);
  EXPECT_LT(frames, 10);
}

// Commits that never pause leave no moment at which the log is all copied; CopyAll between two of
// them makes one.
TEST_F(SqliteCheckpointerTest, CopyAllBetweenCommitsLetsTheLogStartOver) {
  SqliteCheckpointer checkpointer(path_, {.checkpointFrames = 1 << 20, .quiet = kNever});
  int frames = 0;
  writer_.OnCommit([&](int walFrames) {
    frames = walFrames;
    checkpointer.Committed(walFrames);
  });
  for (int n = 0; n < 50; ++n) Commit(n);
  ASSERT_GT(frames, 150);
  EXPECT_EQ(checkpointer.Runs(), 0);
  checkpointer.CopyAll();
  EXPECT_EQ(checkpointer.Runs(), 1);
  Commit(50);
  EXPECT_LT(frames, 10);
}

// A log file that grew long is emptied and cut back in a pause.
TEST_F(SqliteCheckpointerTest, ALongLogFileIsCutBackInAPause) {
  SqliteCheckpointer checkpointer(
      path_, {.checkpointFrames = 1 << 20, .quiet = kNoWait, .busyFrames = 1 << 20, .shrinkFrames = 300});
  int most = 0;
  writer_.OnCommit([&](int walFrames) {
    most = std::max(most, walFrames);
    checkpointer.Committed(walFrames);
  });
  for (int n = 0; most <= 300 && n < 10000; ++n) Commit(n);
  ASSERT_GT(most, 300);
  checkpointer.WaitIdle();
  EXPECT_EQ(WalBytes(), 0);

  SqliteDatabase reader;
  ASSERT_TRUE(reader.Open(path_));
  std::vector<platform::SqlRow> rows;
  ASSERT_TRUE(reader.Run("SELECT length(value) FROM item WHERE id = 1", {}, &rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_GT(rows[0].Int(0), 12000);
}

}  // namespace
