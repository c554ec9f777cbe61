/*
 * Animates object properties over time through pairs of getter and setter functions. The factory
 * calls wrap a property and Add files it as an Entry; the handle then adjusts that entry by id.
 * Once per frame Update advances each live entry, reads its start value when the delay is over,
 * applies the eased value and finishes it at the end. Ended entries are only marked dead and are
 * removed once no pass is running, so callbacks may start or kill tweens during one.
 */
#include "engine/Tween.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

using Values = std::array<float, 3>;

// One tween. Up to three floats are used, as dims says; `from` is unset until Begin, and `to` is
// an offset until then if the tween is relative.
struct Entry {
  uint64_t id = 0;
  ObjectRef target;
  int dims = 1;
  std::function<Values()> get;
  std::function<void(const Values&)> set;
  Values from{}, to{};
  double duration = 0, delay = 0, elapsed = 0;
  Ease ease = kDefaultEase;
  bool unscaled = false, relative = false, started = false, dead = false;
  std::function<void()> onComplete;
};

struct TweenState {
  // Held by pointer, so an Entry reference stays valid when a callback adds tweens and the vector
  // grows.
  std::vector<std::unique_ptr<Entry>> entries;
  // Not set back on reset, so an old handle cannot match a later tween.
  uint64_t nextId = 1;
  // Passes of Update now running; entries may be erased only at 0.
  int depth = 0;
};

// The first call creates the state and registers the reset and frame hooks, so each is registered
// once.
TweenState& S() {
  static TweenState* s = [] {
    auto* state = new TweenState;
    Engine::OnReset([state] {
      // A reset from inside a pass only marks the entries, since Update still walks the vector and
      // erases them itself at the end.
      for (auto& e : state->entries) e->dead = true;
      if (state->depth == 0) state->entries.clear();
    });
    Engine::OnFrame([] { Tween::Update(); });
    return state;
  }();
  return *s;
}

// Dead entries do not match, so handle calls on an ended tween do nothing.
Entry* FindEntry(uint64_t id) {
  for (auto& e : S().entries)
    if (e->id == id && !e->dead) return e.get();
  return nullptr;
}

// Progress is not clamped: a value above 1 carries the property past its end value.
void Apply(Entry& e, float progress) {
  Values v{};
  for (int i = 0; i < e.dims; ++i) v[i] = e.from[i] + (e.to[i] - e.from[i]) * progress;
  e.set(v);
}

// Runs when the delay is over rather than at creation, so the tween starts from wherever the
// property is by then. A relative tween from 3 with `to` 2 ends at 5.
void Begin(Entry& e) {
  e.started = true;
  e.from = e.get();
  if (e.relative)
    for (int i = 0; i < e.dims; ++i) e.to[i] += e.from[i];
}

// Ends a tween at its end value; the callback runs last, as it may start or kill other tweens.
void Finish(Entry& e) {
  // A tween completed during its delay has no start value yet, and a relative one no final end
  // value.
  if (!e.started) Begin(e);
  Apply(e, Evaluate(e.ease, 1));
  // Marked before the callback, so killing this same tween from there finds nothing to finish a
  // second time.
  e.dead = true;
  auto done = std::move(e.onComplete);
  if (done) done();
}

TweenHandle Add(Object* target, int dims, std::function<Values()> get, std::function<void(const Values&)> set,
                Values to, float duration) {
  auto& s = S();
  // A null target yields an empty handle, and the getter and setter are never called.
  if (!target) return {};
  auto e = std::make_unique<Entry>();
  e->id = s.nextId++;
  e->target = target->ref();
  e->dims = dims;
  e->get = std::move(get);
  e->set = std::move(set);
  e->to = to;
  e->duration = duration < 0 ? 0 : duration;
  TweenHandle handle(e->id);
  s.entries.push_back(std::move(e));
  return handle;
}

TweenHandle AddVec3(Object* target, Vec3 to, float duration, std::function<Vec3()> get, std::function<void(Vec3)> set) {
  return Add(
      target, 3, [get] { Vec3 v = get(); return Values{v.x, v.y, v.z}; },
      [set](const Values& v) { set({v[0], v[1], v[2]}); }, {to.x, to.y, to.z}, duration);
}

TweenHandle AddFloat(Object* target, float to, float duration, std::function<float()> get, std::function<void(float)> set) {
  return Add(
      target, 1, [get] { return Values{get(), 0, 0}; }, [set](const Values& v) { set(v[0]); }, {to, 0, 0}, duration);
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Entry* e = FindEntry(id_)) e->ease = ease;
  return *this;
}

// An unknown name logs a warning and leaves the ease as it was.
TweenHandle& TweenHandle::SetEase(std::string_view name) {
  Ease ease;
  if (ParseEase(name, ease)) return SetEase(ease);
  Log::Warning("Tween: unknown easing '{0}'", std::string(name));
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (Entry* e = FindEntry(id_)) e->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
  if (Entry* e = FindEntry(id_)) e->unscaled = unscaledTime;
  return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
  // Ignored once started, because Begin has already turned `to` into an absolute value.
  if (Entry* e = FindEntry(id_); e && !e->started) e->relative = relative;
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> action) {
  if (Entry* e = FindEntry(id_)) e->onComplete = std::move(action);
  return *this;
}

bool TweenHandle::IsActive() const { return FindEntry(id_) != nullptr; }

// With complete, a live target jumps to the end value and the callback runs; otherwise the tween
// stops where it is and the callback does not run.
void TweenHandle::Kill(bool complete) const {
  Entry* e = FindEntry(id_);
  if (!e) return;
  if (complete && e->target.live()) Finish(*e);
  else e->dead = true;
}

// The functions hold the bare pointer; Update, Kill and KillAll check that the target is live
// before they call them.
TweenHandle Tween::Move(Object* t, Vec3 to, float d) {
  return AddVec3(t, to, d, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); });
}

TweenHandle Tween::LocalMove(Object* t, Vec3 to, float d) {
  return AddVec3(t, to, d, [t] { return t->localPosition; }, [t](Vec3 v) { t->localPosition = v; });
}

TweenHandle Tween::LocalMoveX(Object* t, float to, float d) {
  return AddFloat(t, to, d, [t] { return t->localPosition.x; }, [t](float v) { t->localPosition.x = v; });
}

TweenHandle Tween::LocalMoveY(Object* t, float to, float d) {
  return AddFloat(t, to, d, [t] { return t->localPosition.y; }, [t](float v) { t->localPosition.y = v; });
}

TweenHandle Tween::Rotate(Object* t, Vec3 to, float d) {
  return AddVec3(t, to, d, [t] { return t->localEulerAngles; }, [t](Vec3 v) { t->localEulerAngles = v; });
}

TweenHandle Tween::Scale(Object* t, Vec3 to, float d) {
  return AddVec3(t, to, d, [t] { return t->localScale; }, [t](Vec3 v) { t->localScale = v; });
}

// Filed under the group's object, so KillAll on that object ends the fade too.
TweenHandle Tween::Fade(CanvasGroup* g, float to, float d) {
  if (!g) return {};
  return AddFloat(g->gameObject(), to, d, [g] { return g->alpha; }, [g](float v) { g->alpha = v; });
}

TweenHandle Tween::Fade(Graphic* g, float to, float d) {
  if (!g) return {};
  return AddFloat(g->gameObject(), to, d, [g] { return g->color.a; }, [g](float v) { g->color.a = v; });
}

TweenHandle Tween::Fade(SpriteRenderer* r, float to, float d) {
  if (!r) return {};
  return AddFloat(r->gameObject(), to, d, [r] { return r->color.a; }, [r](float v) { r->color.a = v; });
}

TweenHandle Tween::Float(Object* owner, float from, float to, float d, std::function<void(float)> apply) {
  if (!apply) return {};
  // Shared by both functions: the getter supplies `from` when the tween begins, and the setter
  // stores each value before passing it on.
  auto current = std::make_shared<float>(from);
  return AddFloat(
      owner, to, d, [current] { return *current; },
      [current, apply = std::move(apply)](float v) {
        *current = v;
        apply(v);
      });
}

// Returns how many tweens it ended. The entries stay in the vector, marked dead, until the next
// Update.
int Tween::KillAll(Object* target, bool complete) {
  int n = 0;
  auto& entries = S().entries;
  // Walks by index, as a completion callback may add entries and so invalidate iterators.
  for (size_t i = 0; i < entries.size(); ++i) {
    Entry& e = *entries[i];
    if (e.dead || e.target.get() != target) continue;
    ++n;
    if (complete && e.target.live()) Finish(e);
    else e.dead = true;
  }
  return n;
}

size_t Tween::Count() {
  size_t n = 0;
  for (auto& e : S().entries)
    if (!e->dead) ++n;
  return n;
}

void Tween::Update() {
  auto& s = S();
  ++s.depth;
  // Tweens started by a callback during this pass wait for the next frame.
  size_t count = s.entries.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *s.entries[i];
    if (e.dead) continue;
    // Checked before the getter or setter can touch the object; the callback is dropped with the
    // tween.
    if (!e.target.live()) {
      e.dead = true;
      continue;
    }
    double dt = e.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    e.elapsed += dt;
    if (e.elapsed < e.delay) continue;
    if (!e.started) Begin(e);
    // Time beyond the delay counts: with a delay of 0.1 and 0.12 elapsed, the tween is already
    // 0.02 in.
    double t = e.elapsed - e.delay;
    // The small margin absorbs rounding in the summed frame times, which could otherwise cost an
    // extra frame. It also catches a duration of 0 before the division below.
    if (t + 1e-6 >= e.duration) {
      Finish(e);
      continue;
    }
    Apply(e, Evaluate(e.ease, static_cast<float>(t / e.duration)));
  }
  // Only the outermost pass erases, as an enclosing one still relies on its indexes.
  if (--s.depth == 0) std::erase_if(s.entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
}

}  // namespace engine
