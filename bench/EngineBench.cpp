// The engine frame and object teardown at growing scale.
//
// BM_EngineFrame: one frame with N objects, each with one behaviour that overrides Update and one
// routine waiting on a long WaitSeconds (goal: under 100 microseconds at 10,000 objects).
// BM_EngineFrameChurn: the same 10,000 objects while 10 objects are created and 10 destroyed per frame,
// the way projectiles come and go in a battle.
// BM_VirtualCalls: N plain virtual calls over a vector, the floor the frame is compared with.
// BM_Teardown / BM_Reset: destroying N objects that each have a behaviour and a waiting routine, through
// Object::Destroy and the frame that frees them, or through Engine::Reset.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace {

class Ticker : public engine::Behaviour {
 public:
  int ticks = 0;
  engine::Routine Wait() { co_await engine::WaitSeconds(1e6f); }

 protected:
  void Update() override { ++ticks; }
};

std::vector<engine::Object*> MakeTickers(int objects) {
  std::vector<engine::Object*> made;
  made.reserve(static_cast<size_t>(objects));
  for (int i = 0; i < objects; ++i) {
    engine::Object* o = engine::Object::Create("o");
    auto* t = o->AddComponent<Ticker>();
    t->StartCoroutine(t->Wait());
    made.push_back(o);
  }
  return made;
}

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine::Reset();
  const int objects = static_cast<int>(state.range(0));
  MakeTickers(objects);
  engine::Engine::Step(1.0f / 60.0f);
  for (auto _ : state) engine::Engine::Step(1.0f / 60.0f);
  state.SetLabel(std::to_string(objects) + " objects, 1 behaviour and 1 waiting routine each");
  engine::Engine::Reset();
}

void BM_EngineFrameChurn(benchmark::State& state) {
  engine::Engine::Reset();
  const int objects = static_cast<int>(state.range(0)), churn = 10;
  std::vector<engine::Object*> live = MakeTickers(objects);
  engine::Engine::Step(1.0f / 60.0f);
  size_t oldest = 0;
  for (auto _ : state) {
    for (int i = 0; i < churn; ++i) {
      engine::Object::Destroy(live[oldest]);
      auto fresh = MakeTickers(1);
      live[oldest] = fresh[0];
      oldest = (oldest + 1) % live.size();
    }
    engine::Engine::Step(1.0f / 60.0f);
  }
  state.SetLabel(std::to_string(objects) + " objects, 10 created and 10 destroyed per frame");
  engine::Engine::Reset();
}

struct Plain {
  virtual ~Plain() = default;
  virtual void Update() = 0;
};
struct PlainTicker : Plain {
  int ticks = 0;
  void Update() override { ++ticks; }
};

void BM_VirtualCalls(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::vector<std::unique_ptr<Plain>> items;
  for (size_t i = 0; i < n; ++i) items.push_back(std::make_unique<PlainTicker>());
  for (auto _ : state) {
    for (auto& p : items) p->Update();
    benchmark::ClobberMemory();
  }
  state.SetLabel(std::to_string(n) + " virtual calls");
}

void BM_Teardown(benchmark::State& state) {
  engine::Engine::Reset();
  const int objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<engine::Object*> made = MakeTickers(objects);
    state.ResumeTiming();
    for (engine::Object* o : made) engine::Object::Destroy(o);
    engine::Engine::Step(1.0f / 60.0f);  // the end of the frame frees them
  }
  state.SetLabel(std::to_string(objects) + " objects with a waiting routine, Destroy and one frame");
  engine::Engine::Reset();
}

void BM_Reset(benchmark::State& state) {
  engine::Engine::Reset();
  const int objects = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    MakeTickers(objects);
    state.ResumeTiming();
    engine::Engine::Reset();
  }
  state.SetLabel(std::to_string(objects) + " objects with a waiting routine, Engine::Reset");
}

}  // namespace

BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameChurn)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VirtualCalls)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Teardown)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reset)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
