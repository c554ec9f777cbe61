// Analytics: events reach the installed sink only; the file sink writes JSON lines on its own thread,
// so a recorder never waits for the file, and a writer that falls behind drops instead of hoarding.
#include "platform/Analytics.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/DataFolder.h"
#include "platform/FileAnalyticsSink.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/TempFolder.h"

namespace {

using nlohmann::json;
using platform::Analytics;

std::vector<json> ReadLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line, nullptr, false));
  return lines;
}

/// Reads a pipe opened without blocking until `lines` newlines have come, the writer has closed it, or
/// nothing has come for 30 seconds; the newlines read.
int ReadPipeLines(int fd, int lines, std::string* text = nullptr) {
  int seen = 0;
  char buffer[4096];
  while (seen < lines) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 30000) <= 0) break;
    ssize_t got = read(fd, buffer, sizeof buffer);
    if (got == 0) break;  // the writer has closed its end
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      break;
    }
    for (ssize_t i = 0; i < got; ++i) seen += buffer[i] == '\n' ? 1 : 0;
    if (text) text->append(buffer, static_cast<size_t>(got));
  }
  return seen;
}

TEST(AnalyticsTest, EventsReachTheInstalledSinkOnlyAndNothingElseKeepsOrWritesThem) {
  hgtest::TempFolder data;
  platform::DataFolder::SetOverride(data.Path());
  Analytics::Record("join", {"before"});  // no sink: dropped
  auto sink = std::make_shared<hgtest::RecordingAnalyticsSink>();
  {
    platform::AnalyticsSinkScope scope(sink);
    Analytics::Record("login", {"id", "1.0"});
  }
  Analytics::Record("join", {"after"});
  platform::DataFolder::SetOverride("");
  EXPECT_FALSE(std::filesystem::exists(data.File("analytics.jsonl")));
  ASSERT_EQ(sink->Recorded().size(), 1u);
  EXPECT_EQ(sink->Recorded()[0], json({{"event", "login"}, {"values", {"id", "1.0"}}}));
}

TEST(AnalyticsTest, TheFileSinkAppendsJsonLinesToAFileOfTheOwnersAloneAndReplacesBrokenText) {
  namespace fs = std::filesystem;
  hgtest::TempFolder data;
  std::string path = data.File("sub/analytics.jsonl");
  auto mode = [&] { return fs::status(path).permissions() & fs::perms::all; };
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  {
    platform::AnalyticsSinkScope scope(std::make_shared<platform::FileAnalyticsSink>(path));
    Analytics::Record("join", {"id-1"});
  }
  EXPECT_EQ(mode(), ownerOnly);
  fs::permissions(path, ownerOnly | fs::perms::group_read | fs::perms::others_read);  // an earlier version's file
  {
    platform::AnalyticsSinkScope scope(std::make_shared<platform::FileAnalyticsSink>(path));
    Analytics::Record("item get", {"id-1", 0, std::string("Gear\xff"), 1.0f, 6, "Post", "Mail"});
  }  // the scope's end writes what is queued and joins the writer
  std::vector<json> lines = ReadLines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "join");  // the earlier run's line stays
  EXPECT_EQ(lines[1]["event"], "item get");
  EXPECT_EQ(lines[1]["values"][2], "Gear\xEF\xBF\xBD");
  EXPECT_EQ(lines[1]["values"][4], 6);
  EXPECT_EQ(mode(), ownerOnly);
}

// A file that takes nothing (a pipe nobody reads yet) stops the writer, never the recorder.
TEST(AnalyticsTest, AStuckFileNeverBlocksTheRecorder) {
  hgtest::TempFolder data;
  std::string path = data.File("pipe");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  constexpr int kEvents = 4000;  // about 500 KB, several times what a pipe holds
  auto sink = std::make_shared<platform::FileAnalyticsSink>(path);
  {
    platform::AnalyticsSinkScope scope(sink);
    for (int i = 0; i < kEvents; ++i) Analytics::Record("stage", {std::string(100, 'x'), i});
  }
  std::string text;  // now read what the writer had to hold back
  EXPECT_EQ(ReadPipeLines(reader, kEvents, &text), kEvents);
  EXPECT_EQ(sink->dropped(), 0u);
  sink.reset();  // joins the writer
  close(reader);
  size_t start = 0;
  for (int i = 0; i < kEvents && start < text.size(); ++i) {
    size_t end = text.find('\n', start);
    ASSERT_EQ(json::parse(text.substr(start, end - start), nullptr, false)["values"][1], i);
    start = end + 1;
  }
}

TEST(AnalyticsTest, AWriterThatFallsBehindDropsNewEventsInsteadOfKeepingThem) {
  hgtest::TempFolder data;
  std::string path = data.File("pipe");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  auto sink = std::make_shared<platform::FileAnalyticsSink>(path);
  int recorded = 0;
  {
    platform::AnalyticsSinkScope scope(sink);
    // The writer stops once the pipe is full; the queue then fills up to its bound.
    for (; recorded < 10 * static_cast<int>(platform::FileAnalyticsSink::kMaxQueued) && sink->dropped() == 0; ++recorded)
      Analytics::Record("stage", {std::string(100, 'x'), recorded});
  }
  EXPECT_GT(sink->dropped(), 0u);
  int kept = recorded - static_cast<int>(sink->dropped());
  EXPECT_EQ(ReadPipeLines(reader, kept), kept);
  sink.reset();
  close(reader);
}

}  // namespace
