#include "engine/Routine.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Time.h"

namespace engine {

struct RoutineEntry {
  // Where a routine waits: nowhere (running, new, or gone), or one of the buckets.
  enum class Bucket : uint8_t { Out, Ready, NextFrame, Fixed, EndOfFrame, Until, Seconds, Realtime };

  uint64_t id = 0;  // also the start order
  Behaviour* owner = nullptr;
  RoutineEntry* prevOwned = nullptr;  // the owner's routines, in start order
  RoutineEntry* nextOwned = nullptr;
  bool linked = false;
  std::vector<Routine::Handle> stack;  // the routine and the children it awaits, innermost last
  bool stopped = false;
  bool running = false;
  Bucket bucket = Bucket::Out;
  size_t pos = 0;     // index in the bucket's list or heap
  double until = 0;   // Seconds, Realtime: when the wait ends
  int64_t frame = 0;  // NextFrame: the frame in which the wait began

  void Link();
  void Unlink();
  /// Takes the owner's whole list (its links stay, for walking); the entries are no longer linked.
  static RoutineEntry* TakeOwned(const Behaviour* owner);
};

namespace {

using Bucket = RoutineEntry::Bucket;

bool ByStart(const RoutineEntry* a, const RoutineEntry* b) { return a->id < b->id; }

// Routines in start order, with holes where some left; Tidy closes the holes when the list is read.
struct List {
  std::vector<RoutineEntry*> items;
  size_t holes = 0;
  uint64_t lastId = 0;
  bool sorted = true;

  void Add(RoutineEntry* e) {
    if (e->id < lastId) sorted = false;
    else lastId = e->id;
    e->pos = items.size();
    items.push_back(e);
  }
  void Remove(RoutineEntry* e) {
    items[e->pos] = nullptr;
    ++holes;
  }
  void Tidy() {
    if (holes == 0 && sorted) return;
    if (holes) std::erase(items, nullptr);
    if (!sorted) std::sort(items.begin(), items.end(), ByStart);
    holes = 0;
    sorted = true;
    for (size_t i = 0; i < items.size(); ++i) items[i]->pos = i;
    lastId = items.empty() ? 0 : items.back()->id;
  }
  void Clear() {
    items.clear();
    holes = 0;
    lastId = 0;
    sorted = true;
  }
};

// A binary min-heap on the time a wait ends; each routine knows its place, so it leaves in O(log n).
struct Heap {
  std::vector<RoutineEntry*> items;

  static bool Before(const RoutineEntry* a, const RoutineEntry* b) {
    return a->until < b->until || (a->until == b->until && a->id < b->id);
  }
  void Place(size_t i, RoutineEntry* e) {
    items[i] = e;
    e->pos = i;
  }
  void Up(size_t i) {
    RoutineEntry* e = items[i];
    while (i > 0) {
      size_t parent = (i - 1) / 2;
      if (!Before(e, items[parent])) break;
      Place(i, items[parent]);
      i = parent;
    }
    Place(i, e);
  }
  void Down(size_t i) {
    RoutineEntry* e = items[i];
    size_t n = items.size();
    for (;;) {
      size_t child = 2 * i + 1;
      if (child >= n) break;
      if (child + 1 < n && Before(items[child + 1], items[child])) ++child;
      if (!Before(items[child], e)) break;
      Place(i, items[child]);
      i = child;
    }
    Place(i, e);
  }
  void Push(RoutineEntry* e) {
    items.push_back(e);
    Up(items.size() - 1);
  }
  void Remove(RoutineEntry* e) {
    size_t i = e->pos;
    RoutineEntry* last = items.back();
    items.pop_back();
    if (last == e) return;
    Place(i, last);
    if (i > 0 && Before(last, items[(i - 1) / 2])) Up(i);
    else Down(i);
  }
  RoutineEntry* Top() const { return items.empty() ? nullptr : items.front(); }
};

struct SchedulerState {
  std::unordered_map<uint64_t, RoutineEntry*> byId;  // the routines not stopped
  uint64_t nextId = 1;
  RoutineEntry* current = nullptr;  // the entry whose coroutine is executing now
  List ready, nextFrame, fixed, endOfFrame, until;
  Heap seconds, realtime;
  // While a pass or a stop runs, stopped entries wait here, so no pointer held by the pass dangles.
  int busy = 0;
  std::vector<RoutineEntry*> graveyard;
  std::vector<RoutineEntry*> due, timed;  // scratch of the outermost pass
};

SchedulerState& S() {
  static SchedulerState* s = new SchedulerState;
  return *s;
}

void Release(RoutineEntry* e) {
  SchedulerState& s = S();
  if (s.busy > 0) s.graveyard.push_back(e);
  else delete e;
}

struct Busy {
  Busy() { ++S().busy; }
  ~Busy() {
    SchedulerState& s = S();
    if (--s.busy > 0) return;
    while (!s.graveyard.empty()) {
      RoutineEntry* e = s.graveyard.back();
      s.graveyard.pop_back();
      delete e;
    }
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

void DestroyEntryFrames(RoutineEntry& e) {
  for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
  e.stack.clear();
}

bool WaitOver(const WaitState& w, bool fixedPhase, bool endPhase) {
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::Seconds: return !fixedPhase && !endPhase && Time::time() >= w.until - 1e-9;
    case WaitKind::Realtime: return !fixedPhase && !endPhase && Time::realtimeSinceStartup() >= w.until - 1e-9;
    case WaitKind::NextFrame: return !fixedPhase && !endPhase && Time::frameCount() > w.frame;
    case WaitKind::FixedStep: return fixedPhase;
    case WaitKind::EndOfFrame: return endPhase;
    case WaitKind::Until: return !fixedPhase && !endPhase && (!w.predicate || w.predicate());
  }
  return true;
}

// Files a waiting entry in the bucket of what its innermost coroutine waits for.
void File(RoutineEntry& e) {
  SchedulerState& s = S();
  const WaitState& w = e.stack.back().promise().wait;
  switch (w.kind) {
    case WaitKind::None: e.bucket = Bucket::Ready; s.ready.Add(&e); break;
    case WaitKind::Seconds: e.bucket = Bucket::Seconds; e.until = w.until; s.seconds.Push(&e); break;
    case WaitKind::Realtime: e.bucket = Bucket::Realtime; e.until = w.until; s.realtime.Push(&e); break;
    case WaitKind::NextFrame: e.bucket = Bucket::NextFrame; e.frame = w.frame; s.nextFrame.Add(&e); break;
    case WaitKind::FixedStep: e.bucket = Bucket::Fixed; s.fixed.Add(&e); break;
    case WaitKind::EndOfFrame: e.bucket = Bucket::EndOfFrame; s.endOfFrame.Add(&e); break;
    case WaitKind::Until: e.bucket = Bucket::Until; s.until.Add(&e); break;
  }
}

void Unfile(RoutineEntry& e) {
  SchedulerState& s = S();
  switch (e.bucket) {
    case Bucket::Out: return;
    case Bucket::Ready: s.ready.Remove(&e); break;
    case Bucket::NextFrame: s.nextFrame.Remove(&e); break;
    case Bucket::Fixed: s.fixed.Remove(&e); break;
    case Bucket::EndOfFrame: s.endOfFrame.Remove(&e); break;
    case Bucket::Until: s.until.Remove(&e); break;
    case Bucket::Seconds: s.seconds.Remove(&e); break;
    case Bucket::Realtime: s.realtime.Remove(&e); break;
  }
  e.bucket = Bucket::Out;
}

}  // namespace

void RoutineEntry::Link() {
  if (!owner) return;
  prevOwned = owner->routinesTail_;
  nextOwned = nullptr;
  if (owner->routinesTail_) owner->routinesTail_->nextOwned = this;
  else owner->routinesHead_ = this;
  owner->routinesTail_ = this;
  linked = true;
}

void RoutineEntry::Unlink() {
  if (!linked) return;
  if (prevOwned) prevOwned->nextOwned = nextOwned;
  else owner->routinesHead_ = nextOwned;
  if (nextOwned) nextOwned->prevOwned = prevOwned;
  else owner->routinesTail_ = prevOwned;
  prevOwned = nextOwned = nullptr;
  linked = false;
}

RoutineEntry* RoutineEntry::TakeOwned(const Behaviour* owner) {
  RoutineEntry* head = owner->routinesHead_;
  owner->routinesHead_ = owner->routinesTail_ = nullptr;
  for (RoutineEntry* e = head; e; e = e->nextOwned) e->linked = false;
  return head;
}

namespace {

// Marks the entry stopped: it leaves the index, its bucket and its owner's list. Its frames stay.
void MarkStopped(RoutineEntry& e) {
  if (e.stopped) return;
  e.stopped = true;
  S().byId.erase(e.id);
  Unfile(e);
  e.Unlink();
}

// Runs the entry's innermost coroutine while it is ready; pops finished children into their parents.
// Afterwards the entry waits in a bucket, or is stopped and released.
void Drive(RoutineEntry& e) {
  SchedulerState& s = S();
  RoutineEntry* saved = s.current;
  s.current = &e;
  e.running = true;
  while (!e.stack.empty() && !e.stopped) {
    Routine::Handle top = e.stack.back();
    if (top.done()) {
      top.destroy();
      e.stack.pop_back();
      if (e.stack.empty()) break;
      e.stack.back().promise().wait = {};  // the parent's await of the child is over
      continue;
    }
    if (top.promise().wait.kind != WaitKind::None) break;
    top.resume();
  }
  e.running = false;
  s.current = saved;
  if (e.stopped || e.stack.empty()) {
    MarkStopped(e);
    Busy busy;
    DestroyEntryFrames(e);
    Release(&e);
  } else {
    File(e);
  }
}

// Stops an entry that may be running; a running one is released when its Drive returns.
void StopEntry(RoutineEntry& e) {
  MarkStopped(e);
  if (e.running) return;
  Busy busy;
  DestroyEntryFrames(e);
  Release(&e);
}

}  // namespace

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  RoutineEntry* e = S().current;
  parent.promise().wait.kind = WaitKind::Until;  // held until the child finishes
  parent.promise().wait.predicate = [] { return false; };
  if (e) e->stack.push_back(Release());
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  h.promise().wait = std::move(state);
}

WaitAwaiter WaitSeconds(float seconds) {
  WaitAwaiter a;
  a.state.kind = WaitKind::Seconds;
  a.state.until = Time::time() + static_cast<double>(seconds);
  return a;
}

WaitAwaiter WaitRealtime(float seconds) {
  WaitAwaiter a;
  a.state.kind = WaitKind::Realtime;
  a.state.until = Time::realtimeSinceStartup() + static_cast<double>(seconds);
  return a;
}

WaitAwaiter NextFrame() {
  WaitAwaiter a;
  a.state.kind = WaitKind::NextFrame;
  a.state.frame = Time::frameCount();
  return a;
}

WaitAwaiter NextFixedStep() {
  WaitAwaiter a;
  a.state.kind = WaitKind::FixedStep;
  return a;
}

WaitAwaiter EndOfFrame() {
  WaitAwaiter a;
  a.state.kind = WaitKind::EndOfFrame;
  return a;
}

WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  WaitAwaiter a;
  a.state.kind = WaitKind::Until;
  a.state.predicate = std::move(predicate);
  return a;
}

WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return WaitUntil([p = std::move(predicate)] { return !p(); });
}

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
  if (!routine) return {};
  SchedulerState& s = S();
  auto* e = new RoutineEntry;
  e->id = s.nextId++;
  e->owner = owner;
  e->stack.push_back(routine.Release());
  s.byId.emplace(e->id, e);
  e->Link();
  RoutineHandle handle{e->id};
  Drive(*e);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  SchedulerState& s = S();
  auto it = s.byId.find(handle.id);
  if (it == s.byId.end()) return;
  StopEntry(*it->second);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  if (!owner || !owner->routinesHead_) return;
  Busy busy;  // nothing taken here is freed before the walk ends
  RoutineEntry* head = RoutineEntry::TakeOwned(owner);
  for (RoutineEntry* e = head; e; e = e->nextOwned) MarkStopped(*e);
  for (RoutineEntry* e = head; e; e = e->nextOwned) {
    if (e->running) continue;
    DestroyEntryFrames(*e);
    Release(e);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return S().byId.count(handle.id) > 0; }

size_t RoutineScheduler::Count() { return S().byId.size(); }

void RoutineScheduler::Resume(bool fixedPhase, bool endOfFramePhase) {
  SchedulerState& s = S();
  Busy busy;
  std::vector<RoutineEntry*> local;
  const bool outermost = s.busy == 1;
  auto& due = outermost ? s.due : local;
  due.clear();

  // The routines that may be due, in start order: each list is in start order, and runs are merged.
  auto merge = [&](size_t mid) {
    if (mid > 0 && mid < due.size()) std::inplace_merge(due.begin(), due.begin() + mid, due.end(), ByStart);
  };
  auto takeAll = [&](List& list) {
    list.Tidy();
    size_t mid = due.size();
    due.insert(due.end(), list.items.begin(), list.items.end());
    merge(mid);
  };
  takeAll(s.ready);
  if (fixedPhase) {
    takeAll(s.fixed);
  } else if (endOfFramePhase) {
    takeAll(s.endOfFrame);
  } else {
    takeAll(s.until);  // predicates are polled every frame, in turn
    s.nextFrame.Tidy();
    size_t mid = due.size();
    const int64_t frame = Time::frameCount();
    for (RoutineEntry* e : s.nextFrame.items)
      if (frame > e->frame) due.push_back(e);
    merge(mid);
    // Timed waits that are over leave their heaps now: nothing in the pass changes the time.
    std::vector<RoutineEntry*> localTimed;
    auto& timed = outermost ? s.timed : localTimed;
    timed.clear();
    auto pop = [&](Heap& heap, double now) {
      while (RoutineEntry* top = heap.Top()) {
        if (!(now >= top->until - 1e-9)) break;
        heap.Remove(top);
        top->bucket = Bucket::Out;
        timed.push_back(top);
      }
    };
    pop(s.seconds, Time::time());
    pop(s.realtime, Time::realtimeSinceStartup());
    std::sort(timed.begin(), timed.end(), ByStart);
    mid = due.size();
    due.insert(due.end(), timed.begin(), timed.end());
    merge(mid);
  }

  // Each is checked in its turn, as routines resumed before it may have stopped it or made its predicate true.
  // Routines started during this pass already ran up to their first wait and are not in the list.
  for (size_t i = 0; i < due.size(); ++i) {
    RoutineEntry* e = due[i];
    if (e->stopped || e->running || e->stack.empty()) continue;
    auto& wait = e->stack.back().promise().wait;
    if (!WaitOver(wait, fixedPhase, endOfFramePhase)) {
      if (e->bucket == Bucket::Out) File(*e);
      continue;
    }
    Unfile(*e);
    wait = {};
    Drive(*e);
  }
  due.clear();
}

void RoutineScheduler::Clear() {
  SchedulerState& s = S();
  Busy busy;
  std::vector<RoutineEntry*> all;
  all.reserve(s.byId.size());
  for (auto& [id, e] : s.byId) all.push_back(e);
  std::sort(all.begin(), all.end(), ByStart);
  for (RoutineEntry* e : all)
    if (!e->stopped) StopEntry(*e);
}

}  // namespace engine
