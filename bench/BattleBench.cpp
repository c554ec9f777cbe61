// The bot's battle of stage 1 - 2 in-process, as `hillguard --headless --auto` plays it: from the
// commander choice to the game over, frames of 1/60 s with the backend's calls awaited each frame.
// Reports how many times faster than real time the battle runs (goal: at least 500 times).
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchGameFolder.h"
#include "app/BattleBot.h"
#include "app/BotFinger.h"
#include "backend/BackendService.h"
#include "battle/GameManager.h"
#include "core/player/Player.h"
#include "core/player/SceneMoveDataManager.h"
#include "engine/Time.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMostFrames = 60 * 60 * 60;

/// Plays the battle to its game over; the battle seconds it lasted, 0 when it did not end.
double PlayBattle(backend::BackendService& service) {
  app::BotFinger finger;
  app::BattleBot bot;
  double battle = 0;
  for (int frame = 0; frame < kMostFrames; ++frame) {
    GameManager* hub = GameManager::Instance();
    if (hub && hub->Get_StageStatus() == GameManager::eStatus::E_GAMEOVER) return battle;
    finger.BeginFrame();
    service.WaitForPendingCalls();
    if (finger.Looks()) finger.Looked(bot.Look(finger));
    engine::Engine::Step(kFrame);
    battle += engine::Time::deltaTime();
  }
  return 0;
}

void BM_BotBattleOfStage1_2(benchmark::State& state) {
  hgbench::BenchGameFolder folder("hg_battle_bench");
  if (!folder.Run()) {
    state.SkipWithError("the start-up did not reach the next scene");
    return;
  }
  // A player past the first battle's tutorial, so the battle is stage 1 - 2 itself.
  Player::Instance().Set_Tutorial_Level(1);
  double battle = 0, wall = 0;
  for (auto _ : state) {
    SceneMoveDataManager::Instance().Stats_Init();
    SceneMoveDataManager::Set_GameMode(GameManager::eGameMode::E_STAGE);
    SceneMoveDataManager::Set_Stage(0, 1);
    engine::SceneManager::LoadSceneImmediate("Game");
    const auto start = std::chrono::steady_clock::now();
    const double seconds = PlayBattle(folder.Service());
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (seconds <= 0) state.SkipWithError("the battle did not end");
    battle += seconds;
  }
  state.counters["battle_s"] = battle / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? battle / wall : 0;
}
BENCHMARK(BM_BotBattleOfStage1_2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
