// The log: lines written once until an engine reset, and the file sink in the data folder with its
// one previous run kept beside it.
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/LogOnce.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "support/Files.h"

namespace {

using hgtest::ReadFile;

using engine::Log;
using engine::LogOnce;
using LogTest = hgtest::EngineTest;

// Counts lines, not matches: a line that holds the fragment twice adds one.
int CountCaptured(const std::string& fragment) {
  int n = 0;
  for (const std::string& line : Log::Captured()) n += line.find(fragment) != std::string::npos;
  return n;
}


TEST_F(LogTest, AOnceLineIsWrittenOnceUntilTheEngineResets) {
  Log::ClearCaptured();
  for (int i = 0; i < 3; ++i) LogOnce::Warning("cell {0}: '{1}' is not a number", "Cost", "x");
  LogOnce::Warning("cell {0}: '{1}' is not a number", "Cost", "y");  // another text is another line
  LogOnce::Error("no text for code 7");
  LogOnce::Error("no text for code 7");
  EXPECT_EQ(CountCaptured("cell Cost: 'x'"), 1);
  EXPECT_EQ(CountCaptured("cell Cost: 'y'"), 1);
  EXPECT_EQ(CountCaptured("no text for code 7"), 1);

  // The reset forgets which lines were written but keeps the captured ones, so the same warning
  // now brings the count to 2 rather than 1.
  engine::Engine::Reset();
  LogOnce::Warning("cell {0}: '{1}' is not a number", "Cost", "x");
  EXPECT_EQ(CountCaptured("cell Cost: 'x'"), 2);
}

TEST_F(LogTest, TheFileTakesTheShownLinesAndIsTheOwnersOnly) {
  hgtest::TempFolder temp;
  const std::string path = temp.File("hillguard.log");
  // The level is shared by the whole program, so it is kept here and put back once the lines are
  // written.
  const engine::LogLevel level = Log::Level();
  Log::SetLevel(engine::LogLevel::Warning);
  ASSERT_TRUE(Log::UseFile(path));
  Log::Info("quiet line");
  Log::Warning("shown line {0}", 1);
  Log::Error("error line");
  Log::CloseFile();
  Log::Warning("after the file closed");
  Log::SetLevel(level);

  std::string text = ReadFile(path);
  EXPECT_EQ(text.find("quiet line"), std::string::npos);
  EXPECT_NE(text.find("[warning] shown line 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[error] error line\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("after the file closed"), std::string::npos);
  struct stat info{};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type; 0600 is read and write for the
  // owner and nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600);

  // Missing folders are not created: the call returns false, and logging has to go on without a
  // file.
  EXPECT_FALSE(Log::UseFile(temp.File("no/such/folder/hillguard.log")));
  Log::Warning("no file now");  // and nothing breaks
}

// The file starts with 201 bytes. That is under the first limit of 1000, so "second run" is added
// behind them; it is over the second limit of 100, so the file is moved and "third run" begins a
// new one.
TEST_F(LogTest, ALargeFileIsMovedAsideAtStartAndAnOlderOneReplaced) {
  hgtest::TempFolder temp;
  const std::string path = temp.File("hillguard.log");
  std::ofstream(path + ".1") << "the run before last\n";
  // The unnamed stream closes at the end of the statement, so the bytes are on disk before the log
  // opens the file.
  std::ofstream(path) << std::string(200, 'a') << "\n";
  const engine::LogLevel level = Log::Level();
  Log::SetLevel(engine::LogLevel::Warning);

  // Below the limit the file grows.
  ASSERT_TRUE(Log::UseFile(path, 1000));
  Log::Warning("second run");
  // The first file is still open at this point, so this call also has to let go of it before the
  // lines move to the new one.
  ASSERT_TRUE(Log::UseFile(path, 100));  // now above it: moved to .1, replacing the older one
  Log::Warning("third run");
  Log::CloseFile();
  Log::SetLevel(level);

  // The moved file must hold the second run and nothing from the older .1, which shows that it was
  // replaced, not added to.
  std::string previous = ReadFile(path + ".1");
  EXPECT_EQ(previous.find("the run before last"), std::string::npos);
  EXPECT_NE(previous.find("second run"), std::string::npos);
  std::string current = ReadFile(path);
  EXPECT_NE(current.find("third run"), std::string::npos);
  EXPECT_EQ(current.find("second run"), std::string::npos);
  EXPECT_EQ(Log::kRotateBytes, 1024u * 1024u);
}

}  // namespace
