#include "engine/Behaviour.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/BehaviourLists.h"
#include "engine/Object.h"

namespace engine {

namespace {

using CallbackFn = void (Behaviour::*)();

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__))
// A pointer to a virtual member function under the Itanium C++ ABI, which GCC and Clang follow here: the
// byte offset of its vtable slot, plus one (x86), or with the virtual flag in the adjustment (ARM).
struct MemberFnBits {
  uintptr_t ptr;
  ptrdiff_t adj;
};

long VtableIndex(CallbackFn fn) {
  static_assert(sizeof(CallbackFn) == sizeof(MemberFnBits));
  MemberFnBits bits;
  std::memcpy(&bits, &fn, sizeof bits);
#if defined(__aarch64__) || defined(__arm__)
  if ((bits.adj & 1) == 0) return -1;
  return static_cast<long>(bits.ptr / sizeof(void*));
#else
  if ((bits.ptr & 1) == 0) return -1;
  return static_cast<long>((bits.ptr - 1) / sizeof(void*));
#endif
}

const void* VtableEntry(const Behaviour* b, long index) {
  const void* const* vtable;
  std::memcpy(&vtable, static_cast<const void*>(b), sizeof vtable);
  return vtable[index];
}
#else
long VtableIndex(CallbackFn) { return -1; }
const void* VtableEntry(const Behaviour*, long) { return nullptr; }
#endif

// Overrides only Update, for the self-check of the detection.
class UpdateOnly : public Behaviour {
 protected:
  void Update() override {}
};

}  // namespace

uint8_t Behaviour::OverriddenCallbacks() const {
  // The slots of the three callbacks and what the base class holds in them; a type overrides a callback
  // when its vtable holds something else there. Checked once on a type that overrides only Update.
  struct Probe {
    long index[3] = {-1, -1, -1};
    const void* base[3] = {};
    bool usable = false;
  };
  static const Probe probe = [] {
    Probe p;
    const CallbackFn fns[3] = {&Behaviour::FixedUpdate, &Behaviour::Update, &Behaviour::LateUpdate};
    for (int i = 0; i < 3; ++i) p.index[i] = VtableIndex(fns[i]);
    if (p.index[0] < 0 || p.index[1] < 0 || p.index[2] < 0) return p;
    static const Behaviour* plain = new Behaviour;
    for (int i = 0; i < 3; ++i) p.base[i] = VtableEntry(plain, p.index[i]);
    UpdateOnly sample;
    p.usable = VtableEntry(&sample, p.index[0]) == p.base[0] && VtableEntry(&sample, p.index[1]) != p.base[1] &&
               VtableEntry(&sample, p.index[2]) == p.base[2];
    return p;
  }();
  if (!probe.usable) return kCallsAll;
  uint8_t mask = 0;
  const uint8_t bits[3] = {kCallsFixedUpdate, kCallsUpdate, kCallsLateUpdate};
  for (int i = 0; i < 3; ++i)
    if (VtableEntry(this, probe.index[i]) != probe.base[i]) mask |= bits[i];
  return mask;
}

Behaviour::~Behaviour() {
  RoutineScheduler::StopAll(this);
  if (object_) BehaviourLists::Forget(this);
}

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) BehaviourLists::Touched(this);
  if (!object_ || !object_->activeInHierarchy()) return;
  if (enabled) {
    RunAwake();
    RunEnable();
  } else {
    RunDisable();
  }
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && object_ && object_->activeInHierarchy() && !object_->destroyed();
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
  // A routine cannot start on an inactive object, as in the engines the game was designed for.
  if (!object_ || !object_->activeInHierarchy() || object_->destroyed()) return {};
  return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(this); }

bool Behaviour::SetProperty(const std::string&, const nlohmann::json&) { return false; }

void Behaviour::RunAwake() {
  if (awoken_) return;
  awoken_ = true;
  Awake();
}

void Behaviour::RunEnable() {
  if (enableSent_ || !enabled_ || destroySent_) return;
  enableSent_ = true;
  OnEnable();
}

void Behaviour::RunDisable() {
  if (!enableSent_) return;
  enableSent_ = false;
  OnDisable();
}

void Behaviour::RunDestroy() {
  if (destroySent_) return;
  RunDisable();
  destroySent_ = true;
  RoutineScheduler::StopAll(this);
  if (awoken_) OnDestroy();
}

}  // namespace engine
