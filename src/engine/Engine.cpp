#include "engine/Engine.h"

#include <algorithm>
#include <deque>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {

constexpr int kMaxFixedStepsPerFrame = 16;
constexpr size_t kPrefetchAhead = 8;

inline void Prefetch(const void* p) {
#if defined(__GNUC__)
  __builtin_prefetch(p);
#else
  (void)p;
#endif
}

struct EngineState {
  std::unique_ptr<Object> sceneRoot;
  std::unique_ptr<Object> persistentRoot;
  std::vector<Object*> destroyQueue;
  // The enabled behaviours of active objects in tree order: those not started, and those overriding
  // FixedUpdate, Update and LateUpdate. A behaviour freed meanwhile leaves a null behind.
  std::vector<Behaviour*> lists[4];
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

enum ListIndex { kStarts, kFixed, kUpdates, kLates };

void Engine::CollectBehaviours(Object& root) {
  auto& lists = E().lists;
  for (auto& owned : root.behaviours_) {
    Behaviour* b = owned.get();
    if (!b->enabled_) continue;
    auto add = [b, &lists](int list) {
      b->slots_[list] = static_cast<uint32_t>(lists[list].size());
      lists[list].push_back(b);
    };
    if (!b->started_) add(kStarts);
    if (b->callbacks_ & Behaviour::kCallsFixedUpdate) add(kFixed);
    if (b->callbacks_ & Behaviour::kCallsUpdate) add(kUpdates);
    if (b->callbacks_ & Behaviour::kCallsLateUpdate) add(kLates);
  }
  auto& kids = root.children_;
  for (size_t i = 0; i < kids.size(); ++i) {
    // The walk chases pointers (object, its behaviours' array, a behaviour): ask for each a few ahead.
    if (i + 3 * kPrefetchAhead < kids.size()) Prefetch(kids[i + 3 * kPrefetchAhead].get());
    if (i + 2 * kPrefetchAhead < kids.size()) Prefetch(kids[i + 2 * kPrefetchAhead]->behaviours_.data());
    if (i + kPrefetchAhead < kids.size()) {
      const auto& ahead = kids[i + kPrefetchAhead]->behaviours_;
      if (!ahead.empty()) Prefetch(ahead.front().get());
    }
    Object* c = kids[i].get();
    if (c->activeInHierarchy_ && !c->destroyed_) CollectBehaviours(*c);
  }
}

void Engine::RebuildLists() {
  Object& persistent = PersistentRoot();
  Object& scene = SceneRoot();
  for (auto& list : E().lists) list.clear();
  CollectBehaviours(persistent);
  CollectBehaviours(scene);
  listsStale_ = false;
}

void Engine::Forget(Behaviour* b) {
  listsStale_ = true;
  auto& lists = E().lists;
  for (int i = 0; i < 4; ++i)
    if (b->slots_[i] < lists[i].size() && lists[i][b->slots_[i]] == b) lists[i][b->slots_[i]] = nullptr;
}

namespace {

bool Live(const Object* o, bool enabled, bool destroySent) {
  return enabled && o && o->activeInHierarchy() && !o->destroyed() && !destroySent;
}

}  // namespace

void Engine::Step(float unscaledDelta) {
  auto& e = E();
  auto& t = Time::s_;
  if (unscaledDelta < 0) unscaledDelta = 0;
  t.unscaledDelta = unscaledDelta;
  t.delta = unscaledDelta * t.timeScale;
  t.realtime += unscaledDelta;
  t.frameCount += 1;

  // Each phase takes the behaviours as they are when it begins; ones added during it wait for the next.
  // While nothing changed since the lists were built, every listed behaviour is live; after a change each
  // is checked in its turn, as the frame always did.
  auto gather = [] {
    if (listsStale_) RebuildLists();
  };
  auto live = [](Behaviour* b) {
    return b && Live(b->object_, b->enabled_, b->destroySent_);
  };
  auto run = [&e, &live](int which, auto call) {
    auto& list = e.lists[which];
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
      // Behaviours lie apart in memory: ask for a few ahead while this one runs.
      if (i + kPrefetchAhead < list.size()) Prefetch(list[i + kPrefetchAhead]);
      Behaviour* b = list[i];
      if (listsStale_ && !live(b)) continue;
      if (b->started_) call(b);
    }
  };

  // Fixed steps follow scaled time, as physics does.
  t.fixedAccumulator += t.delta;
  int steps = 0;
  while (t.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    t.fixedAccumulator -= Time::fixedDeltaTime();
    t.fixedTime += Time::fixedDeltaTime();
    ++steps;
    t.inFixedStep = true;
    gather();
    run(kFixed, [](Behaviour* b) { b->FixedUpdate(); });
    RoutineScheduler::Resume(true, false);
    t.inFixedStep = false;
  }
  if (steps == kMaxFixedStepsPerFrame) t.fixedAccumulator = 0;
  t.time += t.delta;

  for (size_t i = 0; i < e.frameActions.size(); ++i) e.frameActions[i]();

  gather();
  {
    auto& starts = e.lists[kStarts];
    const size_t n = starts.size();
    for (size_t i = 0; i < n && i < starts.size(); ++i) {
      Behaviour* b = starts[i];
      if (listsStale_ && !live(b)) continue;
      if (!b->started_) {
        b->started_ = true;
        b->Start();
      }
    }
    // With nothing changed, every one of them has started.
    if (!listsStale_) starts.clear();
  }
  run(kUpdates, [](Behaviour* b) { b->Update(); });
  RoutineScheduler::Resume(false, false);
  gather();
  run(kLates, [](Behaviour* b) { b->LateUpdate(); });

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
  // Marks on the objects of a batch: queued, freed with it at the top of its subtree, a parent of such.
  constexpr uint8_t kQueued = 1, kTop = 2, kParent = 4;
  auto& q = E().destroyQueue;
  std::vector<Object*> batch, tops, parents;
  while (!q.empty()) {
    batch.clear();
    batch.swap(q);
    for (Object* o : batch) o->flushMark_ |= kQueued;
    // A child whose ancestor is in the same batch goes with it. Children were queued before their
    // ancestors (marking an ancestor marks its subtree, which then cannot be queued), so none is freed yet.
    tops.clear();
    parents.clear();
    for (Object* o : batch) {
      bool ancestorQueued = false;
      for (Object* p = o->parent_; p && !ancestorQueued; p = p->parent_) ancestorQueued = (p->flushMark_ & kQueued) != 0;
      if (ancestorQueued || !o->parent_ || (o->flushMark_ & kTop)) continue;
      o->flushMark_ |= kTop;
      tops.push_back(o);
      if (!(o->parent_->flushMark_ & kParent)) {
        o->parent_->flushMark_ |= kParent;
        parents.push_back(o->parent_);
      }
    }
    // One pass over each parent's children takes them out, keeping the others' order.
    for (Object* p : parents) {
      p->flushMark_ &= static_cast<uint8_t>(~kParent);
      auto& kids = p->children_;
      size_t kept = 0;
      for (size_t i = 0; i < kids.size(); ++i) {
        if (kids[i]->flushMark_ & kTop) {
          kids[i]->parent_ = nullptr;
          (void)kids[i].release();  // freed below, in the order they were queued
          continue;
        }
        if (kept != i) kids[kept] = std::move(kids[i]);
        ++kept;
      }
      kids.resize(kept);
    }
    BehavioursChanged();
    for (Object* o : tops) delete o;
  }
}

void Engine::Reset() {
  auto& e = E();
  RoutineScheduler::Clear();
  for (size_t i = 0; i < e.resetActions.size(); ++i) e.resetActions[i]();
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
  for (auto& list : e.lists) list.clear();
  BehavioursChanged();
  Time::s_ = Time::State{};
  e.quit = false;
}

void Engine::RequestQuit() { E().quit = true; }
bool Engine::QuitRequested() { return E().quit; }

void Engine::OnReset(std::function<void()> action) { E().resetActions.push_back(std::move(action)); }
void Engine::OnFrame(std::function<void()> action) { E().frameActions.push_back(std::move(action)); }
void Engine::OnEndOfFrame(std::function<void()> action) { E().endActions.push_back(std::move(action)); }

}  // namespace engine
