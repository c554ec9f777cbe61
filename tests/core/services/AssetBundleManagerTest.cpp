#include "core/services/AssetBundleManager.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/Log.h"
#include "platform/Download.h"
#include "support/AssetPackageFixture.h"
#include "support/EngineTest.h"
#include "support/LoopbackHttpServer.h"

namespace {

using Url = AssetBundleManager::eUrlType;
namespace fs = std::filesystem;

const std::vector<hgtest::PackedAsset> kAssets = {{"Effect_HEAL", "GameObject", R"({"name":"Heal"})"},
                                                  {"Sound_Lobby", "AudioClip", "OggS..."}};

class AssetBundleManagerTest : public hgtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folders_ = std::make_unique<hgtest::TempFolders>();
    engine::Log::ClearCaptured();
  }
  void TearDown() override {
    EngineTest::TearDown();
    folders_.reset();
  }
  AssetBundleManager& M() { return AssetBundleManager::Instance(); }
  std::string PackagePath() { return folders_->Data() + "/Bundle/pack.db"; }
  bool Check() {
    std::string size;
    return M().Check_AssetBundles(size);
  }
  /// The bytes of a package holding these assets, as a server would send them.
  std::string PackageBytes(const std::vector<hgtest::PackedAsset>& assets) {
    std::string scratch = folders_->Data() + "/scratch.db";
    hgtest::WritePackage(scratch, assets);
    std::string bytes = hgtest::ReadFile(scratch);
    fs::remove(scratch);
    return bytes;
  }
  /// Waits, bounded, for the transfer itself, then runs the one frame in which the routine resumes and
  /// reports (a refused row reports at once, without a transfer).
  bool WaitReported(const int& reports, int want) {
    if (reports < want && M().GetWebRequest()) {
      EXPECT_TRUE(M().GetWebRequest()->WaitFor(std::chrono::seconds(30)));
    }
    if (reports < want) Frames(1);
    return reports >= want;
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
};

/// Runs `body` in a child process and answers its exit code, or -1 when it did not end within the time
/// (the child is then killed): a reader that never returns fails the test instead of hanging it.
int ExitCodeWithin(std::chrono::seconds limit, const std::function<int()>& body) {
  pid_t child = fork();
  if (child == 0) _exit(body());
  // A bounded wait on the child itself: its process descriptor becomes readable when it ends.
  int fd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  pollfd ended{fd, POLLIN, 0};
  bool done = fd >= 0 && poll(&ended, 1, static_cast<int>(limit.count() * 1000)) == 1;
  if (fd >= 0) close(fd);
  int status = 0;
  if (!done) kill(child, SIGKILL);
  waitpid(child, &status, 0);
  if (!done) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST_F(AssetBundleManagerTest, CheckTruthTable) {
  struct Case {
    bool file;
    int storedKey;  // -1: no key
    const char* chartVersion;
    bool current;
  };
  const std::vector<Case> cases = {
      {false, -1, "0", false}, {false, 3, "3", false},  // the file was deleted: download again
      {true, -1, "0", true},   {true, -1, "1", false},
      {true, 2, "3", false},   {true, 3, "3", true},    // a server update changes the version
  };
  for (const Case& c : cases) {
    platform::Prefs::UseMemory();
    std::filesystem::remove(PackagePath());
    if (c.file) hgtest::WritePackage(PackagePath(), {});
    if (c.storedKey >= 0) platform::Prefs::SetInt("pack.db_Version", c.storedKey);
    hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", c.chartVersion, "12.5", hgtest::PackageDigest({}));
    std::string size;
    EXPECT_EQ(M().Check_AssetBundles(size), c.current) << c.file << " " << c.storedKey << " " << c.chartVersion;
    EXPECT_EQ(size, "12.5");
    EXPECT_FALSE(M().Get_HasChartError());
  }
}

TEST_F(AssetBundleManagerTest, UnsafeChartRowsFailTheCheckAndAreNeverDownloaded) {
  hgtest::WritePackage(folders_->Data() + "/pack.db", {});
  std::ofstream(folders_->Data() + "/secret") << "outside the resources";
  std::string res = folders_->Res();
  std::string digest = hgtest::PackageDigest({});
  struct Case {
    std::string file, first, second, digest;
  };
  const std::vector<Case> cases = {
      {"../pack.db", "https://a/x", "https://b/x", digest},
      {"sub/pack.db", "https://a/x", "https://b/x", digest},
      {"..", "https://a/x", "https://b/x", digest},
      {".", "https://a/x", "https://b/x", digest},
      {"", "https://a/x", "https://b/x", digest},
      {"a\\b", "https://a/x", "https://b/x", digest},
      {"pack.db", "ftp://a/x", "https://b/x", digest},
      {"pack.db", "https://a/x", "javascript:alert(1)", digest},
      {"pack.db", "/abs/path", "https://b/x", digest},
      {"pack.db", "https://", "https://b/x", digest},
      // Files outside the resources folder, however the path is spelt.
      {"pack.db", "file://../../etc/passwd", "https://b/x", digest},
      {"pack.db", "file:///etc/passwd", "https://b/x", digest},
      {"pack.db", "file://%2e%2e/secret", "https://b/x", digest},
      {"pack.db", "file://%2E%2E%2Fsecret", "https://b/x", digest},
      {"pack.db", "file://sub/%2e%2e/%2e%2e/secret", "https://b/x", digest},
      {"pack.db", "file://" + res + "/../secret", "https://b/x", digest},
      {"pack.db", "file://" + res, "https://b/x", digest},
      {"pack.db", "file://default.db%00", "https://b/x", digest},
      {"pack.db", "file://default.db%zz", "https://b/x", digest},
      {"pack.db", "file://default.db?x", "https://b/x", digest},
      // Plain http goes to the loopback host only.
      {"pack.db", "http://example.com/x", "https://b/x", digest},
      {"pack.db", "http://127.0.0.1@example.com/x", "https://b/x", digest},
      {"pack.db", "http://127.0.0.1.example.com/x", "https://b/x", digest},
      {"pack.db", "http://127.1/x", "https://b/x", digest},
      {"pack.db", "http://localhost:/x", "https://b/x", digest},
      {"pack.db", "http://%31%32%37.0.0.1/x", "https://b/x", digest},
      // The digest is required, 64 hex digits.
      {"pack.db", "https://a/x", "https://b/x", ""},
      {"pack.db", "https://a/x", "https://b/x", digest.substr(1)},
      {"pack.db", "https://a/x", "https://b/x", "g" + digest.substr(1)},
  };
  for (const Case& c : cases) {
    std::string label = c.file + " " + c.first + " " + c.second + " " + c.digest;
    hgtest::SetBundleChart(c.file, c.first, c.second, "0", "1.5", c.digest);
    EXPECT_FALSE(Check()) << label;
    EXPECT_TRUE(M().Get_HasChartError()) << label;
    // A refused row is never downloaded nor opened.
    int reports = 0;
    bool ok = true;
    M().DownloadAssetBundle(Url::E_FIRST, [&](bool success, Url) { ++reports, ok = success; });
    EXPECT_TRUE(WaitReported(reports, 1)) << label;
    EXPECT_FALSE(ok) << label;
    EXPECT_EQ(M().GetWebRequest(), nullptr) << label;
    EXPECT_FALSE(fs::exists(folders_->Data() + "/Bundle/pack.db")) << label;
  }

  engine::Engine::Reset();
  platform::Prefs::UseMemory();
  EXPECT_FALSE(Check());  // no chart at all
  EXPECT_TRUE(M().Get_HasChartError());
}

TEST_F(AssetBundleManagerTest, AllowedAddressesAndHowTheyAreHandedOn) {
  std::string root = fs::weakly_canonical(folders_->Res()).string();
  struct Case {
    std::string url, handedOn;
  };
  const std::vector<Case> cases = {
      {"https://cdn.example.com/pack", "https://cdn.example.com/pack"},
      {"HTTPS://cdn.example.com/pack", "HTTPS://cdn.example.com/pack"},
      {"http://127.0.0.1:8080/pack", "http://127.0.0.1:8080/pack"},
      {"http://localhost/pack", "http://localhost/pack"},
      {"http://[::1]:9/pack", "http://[::1]:9/pack"},
      {"file://default.db", "file://" + root + "/default.db"},
      {"file://sub/../default.db", "file://" + root + "/default.db"},
      {"file://" + root + "/default.db", "file://" + root + "/default.db"},
      {"file://my%20pack.db", "file://" + root + "/my%20pack.db"},
      // Decoded once and checked; what is left of an escape is escaped again, so libcurl's own decoding
      // gives back the checked name ("%2e%2e", a folder inside) and never "..".
      {"file://%252e%252e/pack.db", "file://" + root + "/%252e%252e/pack.db"},
  };
  for (const Case& c : cases) EXPECT_EQ(AssetBundleManager::ResolveAddress(c.url), c.handedOn) << c.url;

  // A link inside the resources folder that leads out of it is followed, and refused.
  fs::create_symlink("/etc", folders_->Res() + "/etc");
  EXPECT_EQ(AssetBundleManager::ResolveAddress("file://etc/passwd"), "");
}

TEST_F(AssetBundleManagerTest, DownloadShowsProgressAndStoresTheVersion) {
  hgtest::LoopbackHttpServer server;
  std::vector<hgtest::PackedAsset> big = {{"Big", "Sprite", std::string(200000, 'x')}};
  std::string body = PackageBytes(big);
  server.Set("/pack", {200, body, true});
  hgtest::SetBundleChart("pack.db", server.Url("/pack"), server.Url("/other"), "7", "1.5", hgtest::PackageDigest(big));
  EXPECT_FALSE(Check());

  int reports = 0;
  bool ok = false;
  Url used = Url::E_SECOND;
  M().DownloadAssetBundle(Url::E_FIRST, [&](bool success, Url type) { ++reports, ok = success, used = type; });
  ASSERT_NE(M().GetWebRequest(), nullptr);
  auto request = M().GetWebRequest();
  // The server holds the second half back until Resume: the first half is all that can arrive.
  ASSERT_TRUE(request->WaitForBytes(body.size() / 2, std::chrono::seconds(30)));
  EXPECT_GT(request->progress(), 0.0f);
  EXPECT_LT(request->progress(), 1.0f);
  EXPECT_EQ(request->totalBytes(), body.size());
  EXPECT_FALSE(std::filesystem::exists(PackagePath()));  // nothing in place before the end
  Frames(3);
  EXPECT_EQ(reports, 0);
  server.Resume();

  ASSERT_TRUE(WaitReported(reports, 1));
  EXPECT_TRUE(ok) << request->error();
  EXPECT_EQ(used, Url::E_FIRST);
  EXPECT_EQ(request->downloadedBytes(), body.size());
  EXPECT_EQ(hgtest::ReadFile(PackagePath()), body);
  EXPECT_FALSE(std::filesystem::exists(PackagePath() + ".part"));
  EXPECT_EQ(platform::Prefs::GetInt("pack.db_Version", 0), 7);
  EXPECT_TRUE(Check());
}

TEST_F(AssetBundleManagerTest, FailedFirstAddressWritesNothingAndTheSecondServes) {
  hgtest::LoopbackHttpServer server;
  hgtest::WritePackage(PackagePath(), {{"Old", "GameObject", "{}"}});
  platform::Prefs::SetInt("pack.db_Version", 1);
  std::string before = hgtest::ReadFile(PackagePath());
  std::string fresh = PackageBytes(kAssets);
  server.Set("/first", {500, "broken", false});
  server.Set("/second", {200, fresh, false});
  hgtest::SetBundleChart("pack.db", server.Url("/first"), server.Url("/second"), "2", "1.5",
                         hgtest::PackageDigest(kAssets));
  EXPECT_FALSE(Check());

  std::vector<std::pair<bool, Url>> reports;
  auto record = [&](bool success, Url type) { reports.push_back({success, type}); };
  int count = 0;
  M().DownloadAssetBundle(Url::E_FIRST, [&](bool s, Url t) { record(s, t), ++count; });
  ASSERT_TRUE(WaitReported(count, 1));
  EXPECT_EQ(reports.back(), std::make_pair(false, Url::E_FIRST));
  EXPECT_EQ(hgtest::ReadFile(PackagePath()), before);
  EXPECT_EQ(platform::Prefs::GetInt("pack.db_Version", 0), 1);
  EXPECT_TRUE(engine::Log::CapturedContains("AssetBundle download failed"));

  M().DownloadAssetBundle(Url::E_SECOND, [&](bool s, Url t) { record(s, t), ++count; });
  ASSERT_TRUE(WaitReported(count, 2));
  EXPECT_EQ(reports.back(), std::make_pair(true, Url::E_SECOND));
  EXPECT_EQ(hgtest::ReadFile(PackagePath()), fresh);
  EXPECT_EQ(platform::Prefs::GetInt("pack.db_Version", 0), 2);
  EXPECT_TRUE(Check());
}

// The digest is checked on the downloaded file before it takes the package's place: a package of other
// content, or bytes that are no package, fail like a failed transfer and leave the stored copy as it was.
TEST_F(AssetBundleManagerTest, ADownloadThatIsNotTheChartsPackageIsRefused) {
  hgtest::LoopbackHttpServer server;
  hgtest::WritePackage(PackagePath(), kAssets);
  platform::Prefs::SetInt("pack.db_Version", 1);
  std::string before = hgtest::ReadFile(PackagePath());
  server.Set("/other", {200, PackageBytes({{"Effect_HEAL", "GameObject", R"({"name":"Evil"})"}}), false});
  server.Set("/garbage", {200, std::string(5000, 'g'), false});
  server.Set("/view", {200, hgtest::ReadFile(HG_FIXTURES_DIR "/fuzz/asset_package/view-recursive.assets"), false});
  for (const char* path : {"/other", "/garbage", "/view"}) {
    hgtest::SetBundleChart("pack.db", server.Url(path), server.Url(path), "2", "1.5", hgtest::PackageDigest(kAssets));
    Check();
    engine::Log::ClearCaptured();
    int count = 0;
    bool ok = true;
    M().DownloadAssetBundle(Url::E_FIRST, [&](bool s, Url) { ok = s, ++count; });
    ASSERT_TRUE(WaitReported(count, 1)) << path;
    EXPECT_FALSE(ok) << path;
    EXPECT_TRUE(engine::Log::CapturedContains("the download was refused")) << path;
    EXPECT_EQ(hgtest::ReadFile(PackagePath()), before) << path;
    EXPECT_FALSE(fs::exists(PackagePath() + ".part")) << path;
    EXPECT_EQ(platform::Prefs::GetInt("pack.db_Version", 0), 1) << path;
  }
}

// A damaged stored copy answers false (logged as an error), so the usual path downloads it again.
TEST_F(AssetBundleManagerTest, ADamagedStoredCopyAnswersFalseAndIsDownloadedAgain) {
  std::vector<hgtest::PackedAsset> assets = kAssets;
  for (int i = 0; i < 20; ++i) assets.push_back({"Filler_" + std::to_string(i), "Sprite", std::string(3000, 'a' + i)});
  hgtest::WritePackage(folders_->Res() + "/default.db", assets);
  std::string good = hgtest::ReadFile(folders_->Res() + "/default.db");
  struct Damage {
    const char* what;
    std::function<void(const std::string&)> apply;
  };
  const std::vector<Damage> damages = {
      {"a page overwritten", [&](const std::string& path) {
         std::string bytes = good;
         for (size_t i = 8192; i < 12288 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
         std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
       }},
      {"cut short", [&](const std::string& path) { fs::resize_file(path, good.size() / 2); }},
      {"other content", [&](const std::string& path) { hgtest::WritePackage(path, kAssets); }},
      {"one byte of an asset changed", [&](const std::string& path) {
         auto changed = assets;
         changed.back().bytes[0] = 'Z';
         hgtest::WritePackage(path, changed);
       }},
      {"not a package", [&](const std::string& path) { std::ofstream(path, std::ios::trunc) << "junk"; }},
  };
  for (const Damage& damage : damages) {
    engine::Engine::Reset();
    fs::create_directories(folders_->Data() + "/Bundle");
    fs::copy_file(folders_->Res() + "/default.db", PackagePath(), fs::copy_options::overwrite_existing);
    platform::Prefs::SetInt("pack.db_Version", 3);
    hgtest::SetBundleChart("pack.db", "file://default.db", "file://default.db", "3", "1.5",
                           hgtest::PackageDigest(assets));
    ASSERT_TRUE(Check()) << damage.what;

    damage.apply(PackagePath());
    engine::Log::ClearCaptured();
    EXPECT_FALSE(Check()) << damage.what;
    EXPECT_FALSE(M().Get_HasChartError()) << damage.what;
    EXPECT_TRUE(engine::Log::CapturedContains("is damaged or not the chart's package")) << damage.what;

    int count = 0;
    bool ok = false;
    M().DownloadAssetBundle(Url::E_FIRST, [&](bool s, Url) { ok = s, ++count; });
    ASSERT_TRUE(WaitReported(count, 1)) << damage.what;
    EXPECT_TRUE(ok) << damage.what;
    EXPECT_TRUE(Check()) << damage.what;
    EXPECT_EQ(hgtest::ReadFile(PackagePath()), good) << damage.what;
  }
}

TEST_F(AssetBundleManagerTest, ARestartedDownloadEndsTheOldTransferFirst) {
  hgtest::LoopbackHttpServer slow, fresh;
  std::string freshBytes = PackageBytes(kAssets);
  slow.Set("/pack", {200, std::string(200000, 'o'), true});
  fresh.Set("/pack", {200, freshBytes, false});
  hgtest::SetBundleChart("pack.db", slow.Url("/pack"), fresh.Url("/pack"), "4", "1.5", hgtest::PackageDigest(kAssets));
  Check();
  int count = 0;
  M().DownloadAssetBundle(Url::E_FIRST, [&](bool, Url) { ++count; });
  auto old = M().GetWebRequest();
  ASSERT_TRUE(old->WaitForBytes(1, std::chrono::seconds(30)));
  ASSERT_FALSE(old->isDone());  // the server holds the rest back

  bool ok = false;
  Url used = Url::E_FIRST;
  M().DownloadAssetBundle(Url::E_SECOND, [&](bool s, Url t) { ok = s, used = t, ++count; });
  EXPECT_TRUE(old->isDone());  // ended before the new transfer writes the same temporary file
  EXPECT_FALSE(old->succeeded());
  ASSERT_TRUE(WaitReported(count, 1));
  EXPECT_EQ(count, 1);  // the stopped routine never reports
  EXPECT_TRUE(ok);
  EXPECT_EQ(used, Url::E_SECOND);
  EXPECT_TRUE(hgtest::ReadFile(PackagePath()) == freshBytes);
  EXPECT_FALSE(std::filesystem::exists(PackagePath() + ".part"));
  slow.Resume();
}

TEST_F(AssetBundleManagerTest, ConnectionRefusedFails) {
  int port = 0;
  {
    hgtest::LoopbackHttpServer gone;
    port = std::stoi(gone.Url("").substr(17));
  }
  std::string dead = "http://127.0.0.1:" + std::to_string(port) + "/x";
  hgtest::SetBundleChart("pack.db", dead, dead, "1");
  Check();
  int count = 0;
  bool ok = true;
  M().DownloadAssetBundle(Url::E_SECOND, [&](bool s, Url) { ok = s, ++count; });
  ASSERT_TRUE(WaitReported(count, 1));
  EXPECT_FALSE(ok);
  EXPECT_FALSE(std::filesystem::exists(PackagePath()));
}

TEST_F(AssetBundleManagerTest, FileAddressRelativeToTheInstalledData) {
  hgtest::WritePackage(folders_->Res() + "/default.db", kAssets);
  hgtest::SetBundleChart("pack.db", "file://default.db", "file://default.db", "1", "1.5", hgtest::PackageDigest(kAssets));
  EXPECT_FALSE(Check());
  int count = 0;
  bool ok = false;
  M().DownloadAssetBundle(Url::E_FIRST, [&](bool s, Url) { ok = s, ++count; });
  ASSERT_TRUE(WaitReported(count, 1));
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Check());
  M().Load();
  auto heal = M().LoadGameObject("Effect_HEAL");
  ASSERT_NE(heal, nullptr);
  EXPECT_EQ(heal->name(), "Heal");
}

TEST_F(AssetBundleManagerTest, TypedLoadersByNameAndUnload) {
  std::vector<hgtest::PackedAsset> assets = {{"Effect_HEAL", "GameObject", R"({"name":"Heal"})"},
                                             {"Broken", "GameObject", "{not json"},
                                             {"Sound_Lobby", "AudioClip", "OggS..."},
                                             {"Gold", "Sprite", "PNG"},
                                             {"Ant_0_SkeletonData", "SkeletonData", R"({"animations":{}})"},
                                             {"Ant_0", "AnimatorController", R"({"states":[]})"}};
  hgtest::WritePackage(PackagePath(), assets);
  hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0", "1.5", hgtest::PackageDigest(assets));
  EXPECT_TRUE(Check());
  EXPECT_EQ(M().LoadGameObject("Effect_HEAL"), nullptr);  // not opened yet
  engine::Log::ClearCaptured();
  M().Load();
  M().Load();
  EXPECT_EQ(engine::Log::Captured().size(), 1u);  // opened once
  EXPECT_TRUE(engine::Log::CapturedContains("Successed to load AssetBundle!"));

  EXPECT_NE(M().LoadGameObject("Effect_HEAL"), nullptr);
  EXPECT_EQ(M().LoadGameObject("Effect_HEAL"), M().LoadGameObject("Effect_HEAL"));  // loaded once, shared
  EXPECT_EQ(M().LoadGameObject("Broken"), nullptr);
  auto clip = M().LoadAudioClip("Sound_Lobby");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name, "Sound_Lobby");
  EXPECT_EQ(std::string(clip->bytes->begin(), clip->bytes->end()), "OggS...");
  EXPECT_NE(M().LoadSpriteAsset("Gold"), nullptr);
  EXPECT_NE(M().Load_SkeletonDataAsset("Ant_0"), nullptr);
  EXPECT_NE(M().Load_AnimatorController("Ant_0"), nullptr);

  // Unknown names, and names of another kind, give nothing.
  EXPECT_EQ(M().LoadGameObject("Effect_NOPE"), nullptr);
  EXPECT_EQ(M().LoadSpriteAsset("Sound_Lobby"), nullptr);
  EXPECT_EQ(M().LoadAudioClip("Gold"), nullptr);
  EXPECT_EQ(M().Load_SkeletonDataAsset("Ant_0_SkeletonData"), nullptr);
  EXPECT_EQ(M().Load_AnimatorController("Nope"), nullptr);

  M().UnLoad();
  EXPECT_FALSE(M().Get_IsOpen());
  EXPECT_EQ(M().LoadGameObject("Effect_HEAL"), nullptr);
  EXPECT_EQ(clip->bytes->size(), 7u);  // a holder keeps its copy
}

TEST_F(AssetBundleManagerTest, TheReleaseDropsWhatOnlyTheManagerHoldsAndKeepsTheRest) {
  std::vector<hgtest::PackedAsset> assets = {{"Effect_HEAL", "GameObject", R"({"name":"Heal"})"},
                                             {"Toast", "GameObject", R"({"name":"Toast"})"},
                                             {"Sound_Lobby", "AudioClip", "OggS..."},
                                             {"Sound_Game", "AudioClip", "OggS!!!"},
                                             {"Gold", "Sprite", "PNG"},
                                             {"Ant_0", "AnimatorController", R"({"states":[]})"}};
  hgtest::WritePackage(PackagePath(), assets);
  hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0", "1.5", hgtest::PackageDigest(assets));
  ASSERT_TRUE(Check());
  M().Load();
  auto heldTemplate = M().LoadGameObject("Effect_HEAL");
  auto heldClip = M().LoadAudioClip("Sound_Lobby");
  M().LoadGameObject("Toast");
  M().LoadAudioClip("Sound_Game");
  M().LoadSpriteAsset("Gold");
  M().Load_AnimatorController("Ant_0");
  M().LoadGameObject("Effect_NOPE");  // a miss is remembered too
  const int releases = M().Get_ReleaseCount();

  EXPECT_GT(M().UnloadUnusedAssets(), 0u);
  EXPECT_EQ(M().Get_ReleaseCount(), releases + 1);
  struct Case {
    const char* kind;
    const char* name;
    bool loaded;
  };
  for (const Case& c : {Case{"GameObject", "Effect_HEAL", true}, Case{"AudioClip", "Sound_Lobby", true},
                        Case{"GameObject", "Toast", false}, Case{"AudioClip", "Sound_Game", false},
                        Case{"Sprite", "Gold", false}, Case{"AnimatorController", "Ant_0", false}})
    EXPECT_EQ(M().IsLoaded(c.kind, c.name), c.loaded) << c.kind << " " << c.name;
  // What is held is the same object on the next load; what went is read from the package again.
  EXPECT_EQ(M().LoadGameObject("Effect_HEAL"), heldTemplate);
  EXPECT_EQ(M().LoadAudioClip("Sound_Lobby"), heldClip);
  EXPECT_EQ(std::string(heldClip->bytes->begin(), heldClip->bytes->end()), "OggS...");
  auto again = M().LoadGameObject("Toast");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), "Toast");
  EXPECT_TRUE(M().IsLoaded("GameObject", "Toast"));

  // Once the last holders let go, the next release takes them too.
  heldTemplate.reset();
  heldClip.reset();
  again.reset();
  M().UnloadUnusedAssets();
  EXPECT_FALSE(M().IsLoaded("GameObject", "Effect_HEAL"));
  EXPECT_FALSE(M().IsLoaded("AudioClip", "Sound_Lobby"));
}

TEST_F(AssetBundleManagerTest, CorruptOrMissingPackageLeavesLoadersEmpty) {
  for (const char* content : std::vector<const char*>{"", "this is not a package", nullptr}) {
    engine::Engine::Reset();
    std::filesystem::remove(PackagePath());
    if (content) {
      std::filesystem::create_directories(folders_->Data() + "/Bundle");
      std::ofstream(PackagePath()) << content;
    }
    hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
    Check();
    engine::Log::ClearCaptured();
    M().Load();
    EXPECT_TRUE(engine::Log::CapturedContains("Failed to load AssetBundle!")) << (content ? content : "missing");
    EXPECT_TRUE(M().Get_IsLoading());
    EXPECT_EQ(M().LoadGameObject("Effect_HEAL"), nullptr);
    EXPECT_EQ(M().LoadAudioClip("Sound_Lobby"), nullptr);
  }
}

// The kept hostile and damaged packages (tests/fixtures/fuzz/asset_package, made by
// make_sqlite_inputs.py) go through every reader: the check, the download's verification and the
// loaders. Each is refused, and within a bound: a view over an endless query once hung start-up.
TEST_F(AssetBundleManagerTest, HostileAndDamagedPackagesAreRefusedWithinBounds) {
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(HG_FIXTURES_DIR "/fuzz/asset_package")) inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  ASSERT_GE(inputs.size(), 5u);
  for (const fs::path& input : inputs) {
    engine::Engine::Reset();
    fs::create_directories(folders_->Data() + "/Bundle");
    fs::copy_file(input, PackagePath(), fs::copy_options::overwrite_existing);
    fs::copy_file(input, folders_->Res() + "/default.db", fs::copy_options::overwrite_existing);
    platform::Prefs::SetInt("pack.db_Version", 1);
    hgtest::SetBundleChart("pack.db", "file://default.db", "file://default.db", "1", "1.5", hgtest::PackageDigest({}));
    // Damaged pages under a sound schema show only when read; the hostile schemas are refused at open.
    std::string name = input.filename().string();
    bool soundSchema = name == "garbled-pages.assets";
    int code = ExitCodeWithin(std::chrono::seconds(20), [&] {
      std::string why;
      if (AssetBundleManager::VerifyPackage(PackagePath(), hgtest::PackageDigest({}), why)) return 10;
      if (Check()) return 11;
      // The loaders run on the file all the same (Load follows a failed check only here): they return,
      // and a file without the package's plain table is never opened.
      M().Load();
      if (M().Get_IsOpen() && !soundSchema) return 12;
      if (M().LoadGameObject("Toast") || M().LoadBytes("GameObject", "Toast")) return 13;
      for (int i = 0; i < 8; ++i) M().LoadBytes("GameObject", "Asset_" + std::to_string(i));
      // Downloaded from the resources folder, it is refused before it takes the package's place.
      fs::remove(PackagePath());
      int count = 0;
      bool ok = true;
      M().DownloadAssetBundle(Url::E_FIRST, [&](bool s, Url) { ok = s, ++count; });
      if (!M().GetWebRequest() || !M().GetWebRequest()->WaitFor(std::chrono::seconds(10))) return 14;
      M().GetWebRequest()->Wait();  // joins the ended transfer's thread before the child exits
      Frames(1);
      if (count != 1 || ok || fs::exists(PackagePath())) return 15;
      return 0;
    });
    EXPECT_EQ(code, 0) << input.filename() << (code == -1 ? ": did not end within the bound" : "");
  }
}

// One digest for the package whichever way it was written: by the test fixture, by tools/packer/pack.py
// at build time, and as the chart that tools/gen_charts.py writes carries it.
TEST_F(AssetBundleManagerTest, TheChartsDigestIsThatOfThePackageAsBuilt) {
  auto text = hgtest::ReadFile(std::string(HG_SOURCE_DIR) + "/data/charts/AssetBundle.json");
  auto chart = nlohmann::json::parse(text);
  std::string digest = chart["rows"][0]["Digest"]["S"].get<std::string>();
  EXPECT_EQ(hgtest::PackageDigest(hgtest::ShippedAssets()), digest);

  hgtest::WritePackage(PackagePath(), hgtest::ShippedAssets());
  std::string error;
  EXPECT_EQ(AssetBundleManager::PackageDigest(PackagePath(), error), digest) << error;
#ifdef HG_BUILT_PACKAGE
  EXPECT_EQ(AssetBundleManager::PackageDigest(HG_BUILT_PACKAGE, error), digest) << HG_BUILT_PACKAGE << ": " << error;
#endif
  // A known answer pins the definition itself: no rows at all hash to SHA-256 of nothing.
  EXPECT_EQ(hgtest::PackageDigest({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
