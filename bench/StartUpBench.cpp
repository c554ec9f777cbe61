// The headless start-up on a warm data folder (the package downloaded, the player saved): from loading
// the start-up scene to the next scene, with the tap made as soon as the panel opens (goal: under 300 ms).
// Game-time waits pass at one frame a step, as in a headless run.
#include <benchmark/benchmark.h>

#include "BenchGameFolder.h"

namespace {

void BM_StartUpOnAWarmFolder(benchmark::State& state) {
  hgbench::BenchGameFolder startUp("hg_start_up_bench");
  if (!startUp.Run()) {  // the cold run: download and new player
    state.SkipWithError("the start-up did not reach the next scene");
    return;
  }
  for (auto _ : state)
    if (!startUp.Run()) state.SkipWithError("the start-up did not reach the next scene");
}
BENCHMARK(BM_StartUpOnAWarmFolder)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
