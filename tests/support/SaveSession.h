// A player signed in to an embedded backend, with the save charts in the chart cache and the backend
// wrapper's save and load driver ready: the set-up shared by the save tests and the save-loop child of
// the kill test. Every wait is on the backend's calls themselves (WaitForPendingCalls), then a fixed step.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "backend/LocalBackend.h"
#include "core/data/ChartManager.h"
#include "core/player/TimeManager.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/GamesSignIn.h"
#include "server/BackendManager.h"
#include "server/save/SaveDriver.h"
#include "server/save/SaveFormat.h"

namespace hgtest {

inline constexpr const char* kSaveKey = "save-test-key-0123456789abcdef0123";
/// The platform account the sessions sign in with, unless a test says otherwise.
inline constexpr const char* kSaveOsId = "os-user-1";

inline std::string SaveChartFolder() { return std::string(HG_FIXTURES_DIR) + "/save/charts"; }

inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Puts every chart file of the folder into the chart cache under its file name.
inline void LoadChartFolder(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json")
      ChartManager::Instance().SetChart(entry.path().stem().string(), SaveFormat::ParseText(ReadText(entry.path())));
}

/// Records where the first-time insert and the load ended.
struct LoadListener : IDataLoadListener {
  std::vector<backend::BackendResult> inserts, loads;
  void Complete_FirstUserDataInsert(const backend::BackendResult& answer) override { inserts.push_back(answer); }
  void Complete_DataLoad(const backend::BackendResult& answer) override { loads.push_back(answer); }
};

class SaveSession {
 public:
  using MakeBackend = std::function<std::shared_ptr<backend::LocalBackend>(const backend::LocalBackendOptions&)>;

  /// Opens backend.db in the folder (through `make` when given) and signs the user in, with an access
  /// token that lasts the seconds of the backend's clock; userIndate stays empty when that fails.
  SaveSession(const std::string& folder, const std::string& user, int accessTokenSeconds = 3600,
              const MakeBackend& make = nullptr) {
    backend::LocalBackendOptions o;
    o.dataFolder = folder;
    o.accessTokenSeconds = accessTokenSeconds;
    service_ = make ? make(o) : std::make_shared<backend::LocalBackend>(o);
    if (!service_->Initialize().isSuccess) return;
    long long now = std::chrono::duration_cast<std::chrono::seconds>(service_->Now().time_since_epoch()).count();
    backend::BackendResult r = service_->AuthorizeFederation(
        platform::GamesSignIn::MakeIdToken({user, user, now}, kSaveKey), "local-games", "");
    if (r.isSuccess) userIndate = r.returnValue.value("inDate", "");
    BackendManager::Set_Service(service_);
  }
  ~SaveSession() {
    // The client goes first: its worker finishes every completion while the wrapper they write to lives.
    BackendManager::Set_Service(nullptr);
    service_.reset();
  }
  SaveSession(const SaveSession&) = delete;
  SaveSession& operator=(const SaveSession&) = delete;

  backend::LocalBackend& Service() { return *service_; }
  BackendManager& Manager() { return BackendManager::Instance(); }
  SaveDriver& Driver() { return Manager().Get_SaveDriver(); }

  /// The services of one run of the program: the charts, the wrapper with the player's ids, the listener.
  void StartRun(const std::string& chartFolder = SaveChartFolder()) {
    LoadChartFolder(chartFolder);
    listener = LoadListener();
    Manager().m_sUserIndate = userIndate;
    Manager().m_sCurrOSId = kSaveOsId;
    Driver().Set_DataLoadListener(&listener);
    Step();  // the wrapper's first frame starts it
  }
  static void Step() { engine::Engine::Step(engine::Time::fixedDeltaTime()); }
  /// One fixed step once every call made so far has completed.
  void Pump() {
    service_->WaitForPendingCalls();
    Step();
  }
  /// Pumps until done holds; false when it still does not after 100 rounds.
  bool PumpUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 100 && !done(); ++i) Pump();
    return done();
  }
  /// The start-up's data step: the day clock set from the server's time, the first-player test, the insert for a new player, then the load. The
  /// load's answer, or the failed insert's or test's.
  /// The first-player test, pumped until it has answered (a failed read when it does not in 100 rounds).
  SaveDriver::eFirstTimeUser FirstTimeUser() {
    std::optional<SaveDriver::eFirstTimeUser> said;
    Driver().Check_FirstTimeUser([&said](SaveDriver::eFirstTimeUser s) { said = s; });
    PumpUntil([&] { return said.has_value(); });
    return said.value_or(SaveDriver::eFirstTimeUser::E_READ_FAILED);
  }
  backend::BackendResult LoadPlayer() {
    SyncClock();
    SaveDriver::eFirstTimeUser first = FirstTimeUser();
    if (first == SaveDriver::eFirstTimeUser::E_READ_FAILED) return Driver().m_broFirstTimeUser;
    if (first == SaveDriver::eFirstTimeUser::E_NEW_PLAYER) {
      Driver().Start_DataSave_FirstTimeUser();
      if (!PumpUntil([&] { return !listener.inserts.empty(); })) return Timeout();
      if (!listener.inserts.back().isSuccess) return listener.inserts.back();
    }
    return Load();
  }
  backend::BackendResult Load() {
    size_t before = listener.loads.size();
    Driver().Start_DataLoad();
    if (!PumpUntil([&] { return listener.loads.size() > before; })) return Timeout();
    return listener.loads.back();
  }
  /// The day clock takes the backend's time, as a server-time answer sets it.
  void SyncClock() { TimeManager::Instance().Sync_To_Server(std::chrono::floor<std::chrono::seconds>(service_->Now())); }
  /// Saves asynchronously and pumps until its completion has run.
  bool SaveAndWait(const std::string& sections, bool withSaveTime = true) {
    bool done = false;
    Manager().Async_Start_DataSave(sections, [&done] { done = true; }, withSaveTime);
    return PumpUntil([&] { return done; });
  }

  std::string userIndate;
  LoadListener listener;

 private:
  static backend::BackendResult Timeout() {
    return backend::BackendResult::Fail("", "Timeout", "no answer in 100 steps");
  }
  std::shared_ptr<backend::LocalBackend> service_;
};

}  // namespace hgtest
