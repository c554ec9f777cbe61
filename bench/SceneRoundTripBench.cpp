// Memory over 50 round trips between the lobby and the battle, through the loading scene as a player goes:
// the program's own start-up on the shipped package and charts, then each trip loads stage 1 - 2, the bot
// plays it to the result and taps home, and the lobby builds again. An offscreen window draws along (every
// frame of the loading scene, one in kDrawEvery otherwise), so its textures count too.
// Reports the peak resident memory after the 1st, 10th and 50th trip and its growth from the 10th to the
// 50th (goal: flat, a few MB at most), and the resident memory after the last trip.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "BenchGameFolder.h"
#include "app/BattleBot.h"
#include "app/BotFinger.h"
#include "app/Display.h"
#include "app/PackageTextures.h"
#include "app/Presenter.h"
#include "app/SdlSession.h"
#include "app/TextureCache.h"
#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "core/services/SceneLoadManager.h"
#include "lobby/root/LobbyScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTrips = 50;
constexpr int kDrawEvery = 20;
constexpr int kMostBattleFrames = 60 * 60 * 60;

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double RssMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The program's frame: the backend's answers, the game's step, then the window's frame when it draws.
class Frames {
 public:
  Frames(backend::BackendService& service, app::Presenter* presenter) : service_(service), presenter_(presenter) {}
  void Step(bool draw) {
    service_.WaitForPendingCalls();
    engine::Engine::Step(kFrame);
    package_.Follow();
    if (presenter_ && (draw || engine::SceneManager::ActiveSceneName() == SceneLoadManager::kLoadingScene ||
                       ++count_ % kDrawEvery == 0))
      presenter_->DrawFrame();
  }

 private:
  backend::BackendService& service_;
  app::Presenter* presenter_;
  app::PackageTextures package_;
  int count_ = 0;
};

bool LobbyReady() {
  if (engine::SceneManager::ActiveSceneName() != LobbyScene::kSceneName) return false;
  engine::Object* o = engine::Object::Find("LobbyScene");
  LobbyScene* scene = o ? o->GetComponent<LobbyScene>() : nullptr;
  return scene && scene->Get_IsReady();
}

/// Into the battle from the lobby, the bot's battle to its result, and home; false when it did not end.
bool RoundTrip(Frames& frames) {
  SceneMoveDataManager::Instance().Stats_Init();
  SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
  SceneMoveDataManager::Set_Stage(0, 1);
  SceneLoadManager::Instance().Load_Scene(GameScene::kSceneName);
  app::BotFinger finger;
  app::BattleBot bot;
  int frame = 0;
  for (; frame < kMostBattleFrames && !bot.Finished(); ++frame) {
    finger.BeginFrame();
    if (finger.Looks() && engine::SceneManager::ActiveSceneName() == GameScene::kSceneName)
      finger.Looked(bot.Look(finger));
    frames.Step(false);
  }
  if (!bot.Finished()) return false;
  // The home tap lands on the next frame and goes through the loading scene; the lobby is back once built.
  for (frame = 0; frame < 600 && !LobbyReady(); ++frame) {
    finger.BeginFrame();
    frames.Step(false);
  }
  for (int settle = 0; settle < 30; ++settle) frames.Step(settle == 29);
  return LobbyReady();
}

void BM_LobbyBattleRoundTrips(benchmark::State& state) {
  hgbench::BenchGameFolder folder("hg_round_trip_bench");
  app::SdlSession sdl(false);
  std::string error;
  std::unique_ptr<app::Display> display = sdl.ok() ? app::Display::OpenOffscreen(1280, 720, error) : nullptr;
  if (!display) {
    state.SkipWithError(("no offscreen display: " + error).c_str());
    return;
  }
  app::TextureCache::SetImageSource(nullptr);
  app::PackageTextures::UseAsSource();
  {
    app::Presenter presenter(*display);
    if (!folder.Run()) {
      state.SkipWithError("the start-up did not reach the next scene");
      return;
    }
    // A player past the first battle's tutorial, who starts each trip from the lobby.
    Player::Instance().Set_Tutorial_Level(1);
    Frames frames(folder.Service(), &presenter);
    SceneLoadManager::Instance().Load_Scene(LobbyScene::kSceneName);
    for (int frame = 0; frame < 600 && !LobbyReady(); ++frame) frames.Step(false);
    double first = 0, tenth = 0, last = 0;
    for (auto _ : state) {
      for (int trip = 1; trip <= kTrips; ++trip) {
        if (!RoundTrip(frames)) {
          state.SkipWithError("a round trip did not come back to the lobby");
          break;
        }
        if (trip == 1) first = PeakRssMb();
        if (trip == 10) tenth = PeakRssMb();
        last = PeakRssMb();
      }
    }
    state.counters["peak_rss_trip1_mb"] = first;
    state.counters["peak_rss_trip10_mb"] = tenth;
    state.counters["peak_rss_trip50_mb"] = last;
    state.counters["peak_rss_growth_10_to_50_mb"] = last - tenth;
    state.counters["rss_after_mb"] = RssMb();
    engine::Engine::Reset();  // the scene goes before the window's textures do
  }
  app::TextureCache::SetImageSource(nullptr);
}
BENCHMARK(BM_LobbyBattleRoundTrips)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
