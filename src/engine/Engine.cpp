#include "engine/Engine.h"

#include <algorithm>
#include <deque>

#include "engine/Behaviour.h"
#include "engine/LogOnce.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr int kMaxFixedStepsPerFrame = 16;

struct EngineState {
  std::unique_ptr<Object> sceneRoot;
  std::unique_ptr<Object> persistentRoot;
  std::vector<Object*> destroyQueue;
  std::vector<Behaviour*> scratch;
  // Deques, so an action may register another while the list runs.
  std::deque<std::function<void()>> resetActions;
  std::deque<std::function<void()>> frameActions;
  std::deque<std::function<void()>> endActions;
  bool quit = false;
};

// Never destroyed: objects must not run their OnDestroy during process exit.
EngineState& E() {
  static EngineState* e = new EngineState;
  return *e;
}

}  // namespace

std::unique_ptr<Object> Engine::MakeHiddenRoot(const char* name) {
  auto root = std::make_unique<Object>(name);
  root->RefreshActive(true);
  return root;
}

Object& Engine::SceneRoot() {
  auto& e = E();
  if (!e.sceneRoot) e.sceneRoot = MakeHiddenRoot("<scene>");
  return *e.sceneRoot;
}

Object& Engine::PersistentRoot() {
  auto& e = E();
  if (!e.persistentRoot) e.persistentRoot = MakeHiddenRoot("<persistent>");
  return *e.persistentRoot;
}

void Engine::CollectBehaviours(Object& root, std::vector<Behaviour*>& out) {
  for (auto& b : root.behaviours_)
    if (b->enabled_) out.push_back(b.get());
  for (auto& c : root.children_)
    if (c->activeInHierarchy_ && !c->destroyed_) CollectBehaviours(*c, out);
}

void Engine::Step(float unscaledDelta) {
  auto& e = E();
  auto& t = Time::s_;
  if (unscaledDelta < 0) unscaledDelta = 0;
  t.unscaledDelta = unscaledDelta;
  t.delta = unscaledDelta * t.timeScale;
  t.realtime += unscaledDelta;
  t.frameCount += 1;

  auto& list = e.scratch;
  auto gather = [&] {
    list.clear();
    CollectBehaviours(PersistentRoot(), list);
    CollectBehaviours(SceneRoot(), list);
  };
  auto live = [](Behaviour* b) { return b->isActiveAndEnabled() && !b->destroySent_; };

  // Fixed steps follow scaled time, as physics does.
  t.fixedAccumulator += t.delta;
  int steps = 0;
  while (t.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    t.fixedAccumulator -= Time::fixedDeltaTime();
    t.fixedTime += Time::fixedDeltaTime();
    ++steps;
    t.inFixedStep = true;
    gather();
    for (size_t i = 0; i < list.size(); ++i)
      if (live(list[i]) && list[i]->started_) list[i]->FixedUpdate();
    RoutineScheduler::Resume(true, false);
    t.inFixedStep = false;
  }
  if (steps == kMaxFixedStepsPerFrame) t.fixedAccumulator = 0;
  t.time += t.delta;

  for (size_t i = 0; i < e.frameActions.size(); ++i) e.frameActions[i]();

  gather();
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (live(b) && !b->started_) {
      b->started_ = true;
      b->Start();
    }
  }
  for (size_t i = 0; i < list.size(); ++i)
    if (live(list[i]) && list[i]->started_) list[i]->Update();
  RoutineScheduler::Resume(false, false);
  gather();
  for (size_t i = 0; i < list.size(); ++i)
    if (live(list[i]) && list[i]->started_) list[i]->LateUpdate();

  RoutineScheduler::Resume(false, true);
  for (size_t i = 0; i < e.endActions.size(); ++i) e.endActions[i]();
  FlushDestroyed();
  SceneManager::ApplyPending();
}

void Engine::Run(float seconds, float delta) {
  double end = Time::realtimeSinceStartup() + seconds - 1e-6;
  while (Time::realtimeSinceStartup() < end) Step(delta);
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames, float delta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step(delta);
  }
  return predicate();
}

void Engine::MarkForDestroy(Object* object) {
  if (!object || object->destroyed_) return;
  object->MarkDestroyed();
  E().destroyQueue.push_back(object);
}

void Engine::FlushDestroyed() {
  auto& q = E().destroyQueue;
  while (!q.empty()) {
    std::vector<Object*> batch;
    batch.swap(q);
    for (Object* o : batch) {
      // A child whose ancestor is in the same batch goes with it.
      bool ancestorQueued = false;
      for (Object* p = o->parent_; p; p = p->parent_)
        if (std::find(batch.begin(), batch.end(), p) != batch.end()) ancestorQueued = true;
      if (ancestorQueued) continue;
      auto owned = o->Detach();
      owned.reset();
    }
  }
}

void Engine::Reset() {
  auto& e = E();
  RoutineScheduler::Clear();
  for (size_t i = 0; i < e.resetActions.size(); ++i) e.resetActions[i]();
  LogOnce::Clear();
  Screen::Reset();
  auto destroyAll = [](std::unique_ptr<Object>& root) {
    if (!root) return;
    while (!root->children_.empty()) {
      Object* c = root->children_.back().get();
      c->MarkDestroyed();
      auto owned = c->Detach();
      owned.reset();
    }
  };
  destroyAll(e.persistentRoot);
  destroyAll(e.sceneRoot);
  e.destroyQueue.clear();
  RoutineScheduler::Clear();
  SceneManager::ResetState();
  Time::s_ = Time::State{};
  e.quit = false;
}

void Engine::RequestQuit() { E().quit = true; }
bool Engine::QuitRequested() { return E().quit; }

void Engine::OnReset(std::function<void()> action) { E().resetActions.push_back(std::move(action)); }
void Engine::OnFrame(std::function<void()> action) { E().frameActions.push_back(std::move(action)); }
void Engine::OnEndOfFrame(std::function<void()> action) { E().endActions.push_back(std::move(action)); }

}  // namespace engine
