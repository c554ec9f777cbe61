// A save is one transaction: all or nothing. A child process saves in a loop (asynchronous and blocking
// saves in turn, every section's marker moved on by one per save) and is killed with SIGKILL at 200
// moments drawn from a fixed seed: after the n-th line it reports, n drawn from 1 to 8, so the kill lands
// during sign-in, the first-time insert, the load or a save. After each kill the backend file passes
// SQLite's integrity check and the player loads with every section from one and the same save: the last
// one reported done, or the one begun after it. The table-by-table writes after a failed answer are the one
// path that can mix two saves; SaveDriverTest.TheTableByTableFallbackCanLeaveTablesFromTwoSaves shows it.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <random>
#include <sstream>

#include "support/SaveFixture.h"
#include "support/SaveMarkers.h"

namespace {

/// The child's report lines, read until the wanted count or the deadline.
struct ChildRun {
  pid_t pid = -1;
  int out = -1;
  std::string pending;
  std::vector<std::string> lines;

  /// Reads until n lines have come; false when the deadline passes or the child ends first.
  bool ReadLines(size_t n, std::chrono::steady_clock::time_point deadline) {
    while (lines.size() < n) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd fd{out, POLLIN, 0};
      if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) continue;
      char buffer[256];
      ssize_t got = ::read(out, buffer, sizeof buffer);
      if (got <= 0) return false;
      pending.append(buffer, static_cast<size_t>(got));
      for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        lines.push_back(pending.substr(0, end));
    }
    return true;
  }
};

ChildRun Spawn(const std::string& folder) {
  int pipeFds[2];
  EXPECT_EQ(::pipe(pipeFds), 0);
  ChildRun run;
  const std::string logPath = folder + "/child.log";  // made before the fork: the child may not allocate
  run.pid = ::fork();
  if (run.pid == 0) {
    ::dup2(pipeFds[1], 1);
    int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (log >= 0) ::dup2(log, 2);
    ::close(pipeFds[0]);
    ::execl(HG_SAVE_LOOP_CHILD, HG_SAVE_LOOP_CHILD, folder.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  run.out = pipeFds[0];
  return run;
}

/// The numbers the child said it had begun and finished saving ("loaded K" counts as finished).
void Bounds(const std::vector<std::string>& lines, int& done, int& begun) {
  for (const auto& line : lines) {
    std::istringstream in(line);
    std::string word;
    int k = 0;
    in >> word >> k;
    if (word == "loaded" || word == "done") done = k;
    if (word == "begin") begun = k;
  }
}

class SaveKillTest : public hgtest::SaveTest {
 protected:
  // The parent reads the same backend file as the child; its own session signs in as the child's player.
  void SetUp() override {
    hgtest::EngineTest::SetUp();
    platform::Prefs::UseMemory();
    platform::DataFolder::SetOverride(temp_.File("device"));
  }
};

TEST_F(SaveKillTest, AKilledSaveLeavesEverySectionFromOneWholeSave) {
  std::mt19937 random(20240517);
  std::uniform_int_distribution<size_t> moment(1, 8);
  int committed = 0, begun = 0;  // the save the stored data must show lies between these
  for (int round = 0; round < 200; ++round) {
    const size_t lines = moment(random);
    ChildRun child = Spawn(temp_.Path());
    ASSERT_GT(child.pid, 0);
    bool reported = child.ReadLines(lines, std::chrono::steady_clock::now() + std::chrono::seconds(20));
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    ::close(child.out);
    ASSERT_TRUE(reported) << "round " << round << ": the child reported " << child.lines.size() << " of " << lines
                          << " lines: " << (child.lines.empty() ? "" : child.lines.back()) << "\n"
                          << hgtest::ReadText(temp_.File("child.log"));
    for (const auto& line : child.lines) ASSERT_NE(line.rfind("error", 0), 0u) << "round " << round << ": " << line;
    Bounds(child.lines, committed, begun);
    begun = std::max(begun, committed);

    // The file is whole, and the player it holds is made of one save.
    {
      platform::SqliteDatabase db;
      ASSERT_TRUE(db.Open(temp_.File("backend/backend.db")));
      std::vector<platform::SqlRow> check;
      ASSERT_TRUE(db.Run("PRAGMA integrity_check", {}, &check));
      ASSERT_EQ(check.size(), 1u);
      ASSERT_EQ(check[0].Text(0), "ok") << "round " << round;
    }
    engine::Engine::Reset();
    session_ = std::make_unique<hgtest::SaveSession>(temp_.File("backend"), "killed-player");
    ASSERT_FALSE(session_->userIndate.empty());
    session_->StartRun();
    const size_t rows = Rows("SELECT in_date FROM row_data WHERE owner = ?", {session_->userIndate}).size();
    if (session_->FirstTimeUser() == SaveDriver::eFirstTimeUser::E_NEW_PLAYER) {
      ASSERT_EQ(rows, 0u) << "round " << round << ": the first-time insert is all or nothing";
      ASSERT_EQ(committed, 0);
    } else {
      ASSERT_EQ(rows, 6u) << "round " << round << ": one row per table";
      backend::BackendResult r = S().Load();
      ASSERT_TRUE(r.isSuccess) << "round " << round << ": " << r.ToString();
      std::vector<int> markers = hgtest::ReadMarkers();
      ASSERT_EQ(markers, std::vector<int>(markers.size(), markers[0])) << "round " << round << ": sections of two saves";
      ASSERT_GE(markers[0], committed) << "round " << round << ": a save reported done was lost";
      ASSERT_LE(markers[0], begun) << "round " << round;
      committed = begun = markers[0];
    }
    session_.reset();
  }
  EXPECT_GT(committed, 0);
}

}  // namespace
