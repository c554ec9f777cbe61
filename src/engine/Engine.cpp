/*
 * Drives the frames over two hidden object trees, one for the current scene and one for objects
 * that outlive it. The trees, the destroy queue and the registered actions live in one EngineState
 * made on first use, while the clock lives in Time::s_. Destruction is deferred: MarkForDestroy
 * queues an object and FlushDestroyed frees it after the frame's phases, so a phase can finish
 * with an object it has marked. A pending scene change comes last, once that queue is empty.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/BehaviourLists.h"
#include "engine/LogOnce.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Bounds the catch-up work after a long frame, so slow fixed steps cannot make each following
// frame longer still.
constexpr int kMaxFixedStepsPerFrame = 16;

struct EngineState {
  std::unique_ptr<Object> sceneRoot;
  std::unique_ptr<Object> persistentRoot;
  std::vector<Object*> destroyQueue;
  // Deques, so an action may register another while the list runs.
  std::deque<std::function<void()>> resetActions;
  std::deque<std::function<void()>> fixedActions;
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

void Engine::Step(float unscaledDelta) {
  auto& e = E();
  auto& t = Time::s_;
  if (unscaledDelta < 0) unscaledDelta = 0;
  t.unscaledDelta = unscaledDelta;
  t.delta = unscaledDelta * t.timeScale;
  t.realtime += unscaledDelta;
  // The clock fields above are set before any callback runs, but time itself moves on only after
  // the fixed steps, which therefore still see the previous frame's value.
  t.frameCount += 1;

  // Each phase takes the behaviours as they are when it begins; ones added during it wait for the next.
  auto gather = [] { BehaviourLists::Refresh(PersistentRoot(), SceneRoot()); };

  // Fixed steps follow scaled time, as physics does.
  t.fixedAccumulator += t.delta;
  int steps = 0;
  // The small tolerance keeps rounding from delaying a step that is due. With a fixed delta of
  // 0.02, a scaled frame of 0.05 runs two steps and carries 0.01 to the next frame.
  while (t.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
    t.fixedAccumulator -= Time::fixedDeltaTime();
    t.fixedTime += Time::fixedDeltaTime();
    ++steps;
    t.inFixedStep = true;
    gather();
    // A behaviour gets no FixedUpdate until its Start has run, and Start comes later in the frame,
    // so a new one misses this frame's fixed steps.
    BehaviourLists::ForEachLive(BehaviourLists::kFixed, [](Behaviour* b) {
      if (b->started_) b->FixedUpdate();
    });
    for (size_t i = 0; i < e.fixedActions.size(); ++i) e.fixedActions[i]();
    RoutineScheduler::Resume(true, false);
    t.inFixedStep = false;
  }
  // At the cap the remaining backlog is dropped rather than carried over, so simulated time falls
  // behind instead of piling up.
  if (steps == kMaxFixedStepsPerFrame) t.fixedAccumulator = 0;
  t.time += t.delta;

  for (size_t i = 0; i < e.frameActions.size(); ++i) e.frameActions[i]();

  gather();
  BehaviourLists::ForEachLive(BehaviourLists::kStarts, [](Behaviour* b) {
    if (b->started_) return;
    // Set before the call, so code that runs inside Start already finds the behaviour marked as
    // started.
    b->started_ = true;
    b->Start();
  });
  BehaviourLists::DropStarted();
  BehaviourLists::ForEachLive(BehaviourLists::kUpdates, [](Behaviour* b) {
    if (b->started_) b->Update();
  });
  RoutineScheduler::Resume(false, false);
  // Gathered again so that behaviours added during Update or by routines are in the lists; those
  // not yet started are skipped below and get their Start next frame.
  gather();
  BehaviourLists::ForEachLive(BehaviourLists::kLates, [](Behaviour* b) {
    if (b->started_) b->LateUpdate();
  });

  RoutineScheduler::Resume(false, true);
  for (size_t i = 0; i < e.endActions.size(); ++i) e.endActions[i]();
  FlushDestroyed();
  SceneManager::ApplyPending();
}

void Engine::Run(float seconds, float delta) {
  // The margin absorbs rounding in the summed deltas: one second at 0.25 stops after four frames
  // even if the sum lands just under 1. The delta must be above zero, or time never reaches the
  // end.
  double end = Time::realtimeSinceStartup() + seconds - 1e-6;
  while (Time::realtimeSinceStartup() < end) Step(delta);
}

// The predicate is tested before each frame and once after the last, so one that already holds
// runs no frame, and a limit of 0 still tests it once.
bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames, float delta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step(delta);
  }
  return predicate();
}

void Engine::MarkForDestroy(Object* object) {
  // Null and objects already marked are ignored, so an object enters the queue at most once and is
  // not freed twice.
  if (!object || object->destroyed_) return;
  object->MarkDestroyed();
  E().destroyQueue.push_back(object);
}

void Engine::FlushDestroyed() {
  auto& q = E().destroyQueue;
  std::vector<Object*> batch;
  // Freeing an object can run code that marks others. Swapping the queue into a batch keeps those
  // additions out of the list being walked, and the loop goes on until none are left.
  while (!q.empty()) {
    batch.clear();
    batch.swap(q);
    FreeBatch(batch);
  }
}

void Engine::FreeBatch(const std::vector<Object*>& batch) {
  // A child whose ancestor is in the same batch goes with it. Children were queued before their
  // ancestors (marking an ancestor marks its subtree, which then cannot be queued), so none is freed yet.
  constexpr uint8_t kQueued = 1;
  for (Object* o : batch) o->flushMark_ = kQueued;
  std::vector<Object*> tops, unowned;
  std::vector<std::pair<Object*, Object*>> byParent;  // (parent, top), to take each parent's out in one pass
  for (Object* o : batch) {
    if (!o->parent_) {
      unowned.push_back(o);  // in no tree: not the engine's to free
      continue;
    }
    bool ancestorQueued = false;
    // Only the topmost queued object of a branch is deleted directly; deleting a queued descendant
    // as well would free it twice.
    for (Object* p = o->parent_; p && !ancestorQueued; p = p->parent_) ancestorQueued = p->flushMark_ == kQueued;
    if (ancestorQueued) continue;
    tops.push_back(o);
    byParent.emplace_back(o->parent_, o);
  }
  // These objects stay alive, so their mark is cleared, or a later batch would take them for
  // queued ancestors.
  for (Object* o : unowned) o->flushMark_ = 0;
  auto before = [](const std::pair<Object*, Object*>& a, const std::pair<Object*, Object*>& b) {
    std::less<Object*> less;
    return less(a.first, b.first) || (a.first == b.first && less(a.second, b.second));
  };
  // Sorting puts the tops of one parent side by side, so each run is handled with a single pass
  // over that parent's children and a binary search per child. std::less is used because it gives
  // unrelated pointers a total order.
  std::sort(byParent.begin(), byParent.end(), before);
  for (size_t i = 0; i < byParent.size();) {
    size_t end = i;
    while (end < byParent.size() && byParent[end].first == byParent[i].first) ++end;
    auto& kids = byParent[i].first->children_;
    auto leaving = [&](Object* c) {
      return std::binary_search(byParent.begin() + i, byParent.begin() + end, std::pair{byParent[i].first, c}, before);
    };
    // Keeps the order of the remaining children. For A, B, C, D with B and D leaving, C moves into
    // slot 1, kept ends at 2 and the two emptied slots are erased.
    size_t kept = 0, k = 0, toFind = end - i;
    for (; k < kids.size() && toFind > 0; ++k) {
      if (leaving(kids[k].get())) {
        kids[k]->parent_ = nullptr;
        (void)kids[k].release();  // freed below, in the order they were queued
        --toFind;
        continue;
      }
      if (kept != k) kids[kept] = std::move(kids[k]);
      ++kept;
    }
    // Past the last one leaving, the rest only close up.
    auto at = [&kids](size_t index) { return kids.begin() + static_cast<std::ptrdiff_t>(index); };
    if (kept != k) kids.erase(std::move(at(k), kids.end(), at(kept)), kids.end());
    i = end;
  }
  // Deleted only after every child list has been closed up, so code run by a destructor meets no
  // empty slots there.
  for (Object* o : tops) delete o;
}

void Engine::Reset() {
  auto& e = E();
  RoutineScheduler::Clear();
  // The actions stay registered, as do the fixed, frame and end ones, so a class hooks itself in
  // once and is served by every later Reset.
  for (size_t i = 0; i < e.resetActions.size(); ++i) e.resetActions[i]();
  LogOnce::Clear();
  Screen::Reset();
  auto destroyAll = [](std::unique_ptr<Object>& root) {
    if (!root) return;
    // Takes the last child anew each time, because destroying one may add or remove others. The
    // hidden root itself is kept and reused.
    while (!root->children_.empty()) {
      Object* c = root->children_.back().get();
      c->MarkDestroyed();
      auto owned = c->Detach();
      owned.reset();
    }
  };
  destroyAll(e.persistentRoot);
  destroyAll(e.sceneRoot);
  // Whatever is still queued belonged to the trees just destroyed, so the pointers are dropped
  // without being followed.
  e.destroyQueue.clear();
  // Cleared a second time for routines that were started while the objects were being destroyed.
  RoutineScheduler::Clear();
  SceneManager::ResetState();
  BehaviourLists::Clear();
  Time::s_ = Time::State{};
  e.quit = false;
}

// Only sets a flag. Step does not read it, so the loop that calls Step has to check QuitRequested.
void Engine::RequestQuit() { E().quit = true; }
bool Engine::QuitRequested() { return E().quit; }

void Engine::OnReset(std::function<void()> action) { E().resetActions.push_back(std::move(action)); }
void Engine::OnFixedStep(std::function<void()> action) { E().fixedActions.push_back(std::move(action)); }
void Engine::OnFrame(std::function<void()> action) { E().frameActions.push_back(std::move(action)); }
void Engine::OnEndOfFrame(std::function<void()> action) { E().endActions.push_back(std::move(action)); }

}  // namespace engine
