// One engine frame of 1,000 objects, each with one behaviour and 1,000 routines that are waiting.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Object.h"

namespace {

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  engine::Routine Wait() { co_await engine::WaitSeconds(1e6f); }

 protected:
  void Update() override { ++ticks; }
};

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine::Reset();
  const int objects = 1000, routines = static_cast<int>(state.range(0));
  std::vector<Ticker*> tickers;
  for (int i = 0; i < objects; ++i) tickers.push_back(engine::Object::Create("o")->AddComponent<Ticker>());
  for (int i = 0; i < routines; ++i) tickers[static_cast<size_t>(i % objects)]->StartCoroutine(tickers[0]->Wait());
  engine::Engine::Step(1.0f / 60.0f);
  for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
  // The reported time is the time of one frame (goal: under 100 microseconds).
  state.SetLabel("1000 objects, " + std::to_string(routines) + " waiting routines");
  engine::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);
