#include "engine/Routine.h"

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Time.h"

namespace engine {

namespace {

struct Entry {
  uint64_t id = 0;
  const Behaviour* owner = nullptr;
  std::vector<Routine::Handle> stack;  // the routine and the children it awaits, innermost last
  bool stopped = false;
  bool running = false;
};

struct SchedulerState {
  std::vector<std::unique_ptr<Entry>> entries;
  uint64_t nextId = 1;
  Entry* current = nullptr;  // the entry whose coroutine is executing now
};

SchedulerState& S() {
  static SchedulerState* s = new SchedulerState;
  return *s;
}

void DestroyEntryFrames(Entry& e) {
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

// Runs the entry's innermost coroutine while it is ready; pops finished children into their parents.
void Drive(Entry& e) {
  SchedulerState& s = S();
  Entry* saved = s.current;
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
    DestroyEntryFrames(e);
    e.stopped = true;
  }
}

}  // namespace

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  Entry* e = S().current;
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
  auto entry = std::make_unique<Entry>();
  entry->id = s.nextId++;
  entry->owner = owner;
  entry->stack.push_back(routine.Release());
  Entry* raw = entry.get();
  s.entries.push_back(std::move(entry));
  RoutineHandle handle{raw->id};
  Drive(*raw);
  return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : S().entries) {
    if (e->id == handle.id && !e->stopped) {
      e->stopped = true;
      if (!e->running) DestroyEntryFrames(*e);
    }
  }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
  for (auto& e : S().entries) {
    if (e->owner == owner && !e->stopped) {
      e->stopped = true;
      if (!e->running) DestroyEntryFrames(*e);
    }
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
  for (auto& e : S().entries)
    if (e->id == handle.id) return !e->stopped;
  return false;
}

size_t RoutineScheduler::Count() {
  size_t n = 0;
  for (auto& e : S().entries)
    if (!e->stopped) ++n;
  return n;
}

void RoutineScheduler::Resume(bool fixedPhase, bool endOfFramePhase) {
  SchedulerState& s = S();
  // Routines started during this pass are appended and already ran up to their first wait.
  size_t count = s.entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry* e = s.entries[i].get();
    if (e->stopped || e->running || e->stack.empty()) continue;
    auto& wait = e->stack.back().promise().wait;
    if (!WaitOver(wait, fixedPhase, endOfFramePhase)) continue;
    wait = {};
    Drive(*e);
  }
  if (!s.current) {
    std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; });
  }
}

void RoutineScheduler::Clear() {
  SchedulerState& s = S();
  for (auto& e : s.entries) {
    if (!e->running) DestroyEntryFrames(*e);
    e->stopped = true;
  }
  if (!s.current) s.entries.clear();
}

}  // namespace engine
