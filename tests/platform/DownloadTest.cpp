/*
 * Runs downloads from file addresses and a loopback HTTP server to check when a finished transfer
 * takes its destination's place, when it is refused and how long its waits last. The fsync defined
 * here stands in for the C library's: it notes the path being flushed and whether the watched
 * destination exists yet, then calls the real one. A test sets the destination with Watch before
 * it starts the transfer and reads the notes with Syncs after the transfer ends. One mutex guards
 * the notes and the watched path, as a flush may come from another thread.
 */
#include "platform/Download.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Every fsync of this test program is recorded: the path it flushed and whether the watched destination
// existed at that moment (so the order of flush and rename shows).
struct SyncRecord {
  std::string path;
  bool destinationExisted;
};
std::mutex g_syncMutex;
std::vector<SyncRecord> g_syncs;
std::string g_watched;

std::vector<SyncRecord> Syncs() {
  std::lock_guard lock(g_syncMutex);
  return g_syncs;
}

/// Starts a fresh record, watching this destination.
void Watch(const std::string& destination) {
  std::lock_guard lock(g_syncMutex);
  g_syncs.clear();
  g_watched = destination;
}

}  // namespace

// C linkage gives this the library function's symbol name, so the program's calls to fsync are
// resolved to it.
extern "C" int fsync(int fd) {
  using Real = int (*)(int);
  // RTLD_NEXT looks up the next fsync after this one in the search order; calling fsync by name
  // here would recurse without end.
  static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
  char link[64];
  // The link's target is the full path of the open file with symbolic links resolved; if it cannot
  // be read, the path is recorded as empty.
  std::snprintf(link, sizeof(link), "/proc/self/fd/%d", fd);
  std::error_code ec;
  std::string path = fs::read_symlink(link, ec).string();
  {
    std::lock_guard lock(g_syncMutex);
    bool existed = !g_watched.empty() && fs::exists(g_watched, ec);
    g_syncs.push_back({path, existed});
  }
  return real ? real(fd) : 0;
}

namespace {

using platform::Download;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(DownloadTest, TheFileReachesTheDiskBeforeItsRenameAndTheFolderAfter) {
  hgtest::TempFolder folder;
  std::ofstream(folder.File("source.bin"), std::ios::binary) << std::string(10000, 's');
  fs::create_directories(folder.File("Bundle"));
  // The records hold resolved paths, so the destination is built from the canonical folder;
  // through a symbolic link the string comparisons below would not match.
  std::string dest = fs::weakly_canonical(folder.File("Bundle")).string() + "/pack.db";
  Watch(dest);
  auto d = Download::Start("file://" + folder.File("source.bin"), dest);
  ASSERT_TRUE(d->Wait()) << d->error();
  EXPECT_EQ(Read(dest), std::string(10000, 's'));

  bool fileBeforeRename = false, folderAfterRename = false;
  for (const SyncRecord& r : Syncs()) {
    // Had the rename come first, the destination would already exist when the .part file was
    // flushed and this flag would stay false.
    if (r.path == dest + ".part" && !r.destinationExisted) fileBeforeRename = true;
    if (r.path == fs::path(dest).parent_path().string() && r.destinationExisted) folderAfterRename = true;
  }
  EXPECT_TRUE(fileBeforeRename);
  EXPECT_TRUE(folderAfterRename);
  Watch("");
}

TEST(DownloadTest, ARefusedDownloadNeverTakesTheDestinationsPlace) {
  hgtest::TempFolder folder;
  std::ofstream(folder.File("source.bin"), std::ios::binary) << "new bytes";
  std::ofstream(folder.File("dest.bin"), std::ios::binary) << "old bytes";
  std::string seen;
  auto verify = [&seen](const std::string& path, std::string& error) {
    seen = Read(path);  // the complete transfer, before the rename
    error = "not the expected package";
    return false;
  };
  auto d = Download::Start("file://" + folder.File("source.bin"), folder.File("dest.bin"), verify);
  EXPECT_FALSE(d->Wait());
  EXPECT_EQ(seen, "new bytes");
  EXPECT_NE(d->error().find("not the expected package"), std::string::npos) << d->error();
  EXPECT_EQ(Read(folder.File("dest.bin")), "old bytes");
  EXPECT_FALSE(fs::exists(folder.File("dest.bin.part")));

  auto accepted = Download::Start("file://" + folder.File("source.bin"), folder.File("dest.bin"),
                                  [](const std::string&, std::string&) { return true; });
  EXPECT_TRUE(accepted->Wait()) << accepted->error();
  EXPECT_EQ(Read(folder.File("dest.bin")), "new bytes");
}

// A redirect may lead to https only: never down to plain http (to any host) nor to a file.
TEST(DownloadTest, RedirectsAreFollowedToHttpsOnly) {
  hgtest::TempFolder folder;
  hgtest::LoopbackHttpServer server;
  // This page would answer 200, so a failure on /to-http comes from refusing the redirect and not
  // from a missing target.
  server.Set("/second", {200, "moved here", false});
  server.SetRedirect("/to-http", server.Url("/second"));
  server.SetRedirect("/to-file", "file:///etc/hostname");
  for (const char* path : {"/to-http", "/to-file"}) {
    auto d = Download::Start(server.Url(path), folder.File("dest.bin"));
    EXPECT_FALSE(d->Wait()) << path;
    EXPECT_FALSE(fs::exists(folder.File("dest.bin"))) << path;
  }
}

TEST(DownloadTest, WaitsAreBoundedAndEndWithTheTransfer) {
  hgtest::TempFolder folder;
  hgtest::LoopbackHttpServer server;
  std::string body(100000, 'b');
  server.Set("/pack", {200, body, true});
  auto d = Download::Start(server.Url("/pack"), folder.File("dest.bin"));
  // Half is 50,000 of the 100,000 bytes, which arrive before the server pauses; asking for the
  // full size then has to run out of time.
  ASSERT_TRUE(d->WaitForBytes(body.size() / 2, std::chrono::seconds(30)));
  EXPECT_EQ(d->totalBytes(), body.size());
  EXPECT_FALSE(d->WaitForBytes(body.size(), std::chrono::milliseconds(20)));  // the rest is held back
  EXPECT_FALSE(d->WaitFor(std::chrono::milliseconds(20)));
  EXPECT_FALSE(d->isDone());
  server.Resume();
  ASSERT_TRUE(d->WaitFor(std::chrono::seconds(30)));
  EXPECT_TRUE(d->succeeded()) << d->error();
  EXPECT_TRUE(d->WaitFor(std::chrono::milliseconds(0)));  // an ended transfer answers at once
  EXPECT_EQ(Read(folder.File("dest.bin")), body);
}

}  // namespace
