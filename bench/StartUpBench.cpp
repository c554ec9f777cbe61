// The headless start-up on a warm data folder (the package downloaded, the player saved): from loading
// the start-up scene to the next scene, with the tap made as soon as the panel opens (goal: under 300 ms).
// Game-time waits pass at one frame a step, as in a headless run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/StartScene.h"
#include "backend/LocalBackend.h"
#include "core/services/AssetBundleManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "platform/DataFolder.h"
#include "platform/GamesSignIn.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "server/BackendManager.h"
#include "server/login/LoginManager.h"
#include "server/login/Login_TapToStart.h"

namespace {

class StartUp {
 public:
  StartUp() : folder_(std::filesystem::temp_directory_path() / "hg_start_up_bench") {
    std::filesystem::remove_all(folder_);
    engine::Log::SetLevel(engine::LogLevel::Error);
    platform::Prefs::UseMemory();
    platform::DataFolder::SetOverride((folder_ / "device").string());
    // The program's resources: the language table and the built package the chart's address names.
    std::filesystem::create_directories(folder_ / "res");
    std::filesystem::copy_file(HG_DATA_SOURCE_DIR "/LanguagePack.json", folder_ / "res" / "LanguagePack.json");
    std::filesystem::copy_file(HG_PACKAGE_FILE, folder_ / "res" / "hillguard.assets");
    platform::Resources::SetRoot((folder_ / "res").string());
    backend::LocalBackendOptions o;
    o.dataFolder = (folder_ / "device").string();
    o.chartFolder = HG_DATA_SOURCE_DIR "/charts";
    o.signInKey = platform::GamesSignIn::SigningKey();
    service_ = std::make_shared<backend::LocalBackend>(o);
    BackendManager::Set_Service(service_);
  }
  ~StartUp() {
    engine::Engine::Reset();
    BackendManager::Set_Service(nullptr);
    service_.reset();
    std::filesystem::remove_all(folder_);
  }
  /// One launch to the next scene; false when it stopped or did not get there.
  bool Run() {
    engine::Engine::Reset();
    app::RegisterScenes();
    engine::SceneManager::LoadSceneImmediate(LoginManager::kSceneName);
    for (int frame = 0; frame < 2000; ++frame) {
      const std::string& scene = engine::SceneManager::ActiveSceneName();
      if (scene == "Lobby" || scene == "Game") return true;
      LoginManager* login = LoginManager::Instance;
      if (login && !login->Get_StopText().empty()) return false;
      if (login && login->Get_IsDownloadPanelOpen()) login->OnClick_DownloadBundle();
      if (login && login->Get_IsDownloadBundle())
        AssetBundleManager::Instance().WaitForDownload(std::chrono::milliseconds(1000));
      if (login && login->Get_TapToStart()->Get_IsOpen() && !login->Get_TapToStart()->Get_IsTapped())
        login->Get_TapToStart()->Onclick_TaptoStart();
      service_->WaitForPendingCalls();
      engine::Engine::Step(1.0f / 60.0f);
    }
    return false;
  }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<backend::LocalBackend> service_;
};

void BM_StartUpOnAWarmFolder(benchmark::State& state) {
  StartUp startUp;
  if (!startUp.Run()) {  // the cold run: download and new player
    state.SkipWithError("the start-up did not reach the next scene");
    return;
  }
  for (auto _ : state)
    if (!startUp.Run()) state.SkipWithError("the start-up did not reach the next scene");
}
BENCHMARK(BM_StartUpOnAWarmFolder)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
