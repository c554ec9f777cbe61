#include "core/services/AssetBundleManager.h"

#include <chrono>
#include <thread>

#include "support/AssetPackageFixture.h"
#include "support/LoopbackHttpServer.h"
#include "engine/Log.h"
#include "platform/Download.h"
#include "support/EngineTest.h"

namespace {

using Url = AssetBundleManager::eUrlType;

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
  // Steps frames until the download routine has reported (a worker thread does the transfer).
  bool WaitReported(const int& reports, int want) {
    for (int i = 0; i < 5000 && reports < want; ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return reports >= want;
  }
  std::unique_ptr<hgtest::TempFolders> folders_;
};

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
    hgtest::SetBundleChart("pack.db", "file:///x", "https://b/x", c.chartVersion, "12.5");
    std::string size;
    EXPECT_EQ(M().Check_AssetBundles(size), c.current) << c.file << " " << c.storedKey << " " << c.chartVersion;
    EXPECT_EQ(size, "12.5");
    EXPECT_FALSE(M().Get_HasChartError());
  }
}

TEST_F(AssetBundleManagerTest, UnsafeChartRowsFailTheCheck) {
  hgtest::WritePackage(folders_->Data() + "/pack.db", {});
  struct Case {
    const char* file;
    const char* first;
    const char* second;
  };
  const std::vector<Case> cases = {
      {"../pack.db", "https://a/x", "https://b/x"}, {"sub/pack.db", "https://a/x", "https://b/x"},
      {"..", "https://a/x", "https://b/x"},         {".", "https://a/x", "https://b/x"},
      {"", "https://a/x", "https://b/x"},           {"a\\b", "https://a/x", "https://b/x"},
      {"pack.db", "ftp://a/x", "https://b/x"},      {"pack.db", "https://a/x", "javascript:alert(1)"},
      {"pack.db", "file://../../etc/passwd", "https://b/x"}, {"pack.db", "/abs/path", "https://b/x"},
  };
  for (const Case& c : cases) {
    hgtest::SetBundleChart(c.file, c.first, c.second, "0");
    EXPECT_FALSE(Check()) << c.file << " " << c.first << " " << c.second;
    EXPECT_TRUE(M().Get_HasChartError()) << c.file << " " << c.first << " " << c.second;
  }
  // A refused row is never downloaded nor opened.
  int reports = 0;
  bool ok = true;
  M().DownloadAssetBundle(Url::E_FIRST, [&](bool success, Url) { ++reports, ok = success; });
  EXPECT_TRUE(WaitReported(reports, 1));
  EXPECT_FALSE(ok);
  EXPECT_EQ(M().GetWebRequest(), nullptr);

  engine::Engine::Reset();
  platform::Prefs::UseMemory();
  EXPECT_FALSE(Check());  // no chart at all
  EXPECT_TRUE(M().Get_HasChartError());
}

TEST_F(AssetBundleManagerTest, DownloadShowsProgressAndStoresTheVersion) {
  hgtest::LoopbackHttpServer server;
  std::string body(200000, 'x');
  server.Set("/pack", {200, body, true});
  hgtest::SetBundleChart("pack.db", server.Url("/pack"), server.Url("/other"), "7");
  EXPECT_FALSE(Check());

  int reports = 0;
  bool ok = false;
  Url used = Url::E_SECOND;
  M().DownloadAssetBundle(Url::E_FIRST, [&](bool success, Url type) { ++reports, ok = success, used = type; });
  ASSERT_NE(M().GetWebRequest(), nullptr);
  auto request = M().GetWebRequest();
  for (int i = 0; i < 5000 && !(server.Paused() && request->downloadedBytes() > 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_GT(request->progress(), 0.0f);
  EXPECT_LT(request->progress(), 1.0f);
  EXPECT_EQ(request->totalBytes(), body.size());
  EXPECT_FALSE(std::filesystem::exists(PackagePath()));  // nothing in place before the end
  Frames(3);
  EXPECT_EQ(reports, 0);
  server.Resume();

  ASSERT_TRUE(WaitReported(reports, 1));
  EXPECT_TRUE(ok);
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
  server.Set("/first", {500, "broken", false});
  server.Set("/second", {200, "fresh package", false});
  hgtest::SetBundleChart("pack.db", server.Url("/first"), server.Url("/second"), "2");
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
  EXPECT_EQ(hgtest::ReadFile(PackagePath()), "fresh package");
  EXPECT_EQ(platform::Prefs::GetInt("pack.db_Version", 0), 2);
  EXPECT_TRUE(Check());
}

TEST_F(AssetBundleManagerTest, ARestartedDownloadEndsTheOldTransferFirst) {
  hgtest::LoopbackHttpServer slow, fresh;
  slow.Set("/pack", {200, std::string(200000, 'o'), true});
  fresh.Set("/pack", {200, "fresh package", false});
  hgtest::SetBundleChart("pack.db", slow.Url("/pack"), fresh.Url("/pack"), "4");
  Check();
  int count = 0;
  M().DownloadAssetBundle(Url::E_FIRST, [&](bool, Url) { ++count; });
  auto old = M().GetWebRequest();
  for (int i = 0; i < 5000 && !(slow.Paused() && old->downloadedBytes() > 0); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(slow.Paused());

  bool ok = false;
  Url used = Url::E_FIRST;
  M().DownloadAssetBundle(Url::E_SECOND, [&](bool s, Url t) { ok = s, used = t, ++count; });
  EXPECT_TRUE(old->isDone());  // ended before the new transfer writes the same temporary file
  EXPECT_FALSE(old->succeeded());
  ASSERT_TRUE(WaitReported(count, 1));
  EXPECT_EQ(count, 1);  // the stopped routine never reports
  EXPECT_TRUE(ok);
  EXPECT_EQ(used, Url::E_SECOND);
  EXPECT_TRUE(hgtest::ReadFile(PackagePath()) == "fresh package");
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
  hgtest::WritePackage(folders_->Res() + "/default.db", {{"Effect_HEAL", "GameObject", R"({"name":"Heal"})"}});
  hgtest::SetBundleChart("pack.db", "file://default.db", "file://default.db", "1");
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
  hgtest::WritePackage(PackagePath(), {{"Effect_HEAL", "GameObject", R"({"name":"Heal"})"},
                                       {"Broken", "GameObject", "{not json"},
                                       {"Sound_Lobby", "AudioClip", "OggS..."},
                                       {"Gold", "Sprite", "PNG"},
                                       {"Ant_0_SkeletonData", "SkeletonData", R"({"animations":{}})"},
                                       {"Ant_0", "AnimatorController", R"({"states":[]})"}});
  hgtest::SetBundleChart("pack.db", "https://a/x", "https://b/x", "0");
  EXPECT_TRUE(Check());
  EXPECT_EQ(M().LoadGameObject("Effect_HEAL"), nullptr);  // not opened yet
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

}  // namespace
