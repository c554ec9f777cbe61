// A game folder for the benchmarks that run the program's own start-up in-process: the language table,
// the built package and the default charts behind the embedded backend, in a fresh temporary folder.
// Run() goes from the start-up scene to the next scene, tapping as soon as each panel asks.
#pragma once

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

namespace hgbench {

class BenchGameFolder {
 public:
  explicit BenchGameFolder(const std::string& name) : folder_(std::filesystem::temp_directory_path() / name) {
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
    service_ = std::make_shared<backend::LocalBackend>(o);
    BackendManager::Set_Service(service_);
  }
  ~BenchGameFolder() {
    engine::Engine::Reset();
    BackendManager::Set_Service(nullptr);
    service_.reset();
    std::filesystem::remove_all(folder_);
  }
  backend::LocalBackend& Service() { return *service_; }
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

}  // namespace hgbench
