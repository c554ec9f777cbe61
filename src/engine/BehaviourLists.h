// The behaviours the frame calls: one list per callback, in tree order, kept from frame to frame.
//
// A list holds the enabled behaviours of active objects that override its callback (the start list: those
// not started yet). Changes are applied as each frame phase begins: a behaviour that left is taken out,
// one that joins after everything listed (an object created last, as spawned objects are) is appended,
// and anything else (a reorder, a join in the middle) rebuilds the lists from the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace engine {

class BehaviourLists {
 public:
  enum Which { kStarts, kFixed, kUpdates, kLates, kCount };

  /// The behaviour may have joined or left: added, enabled, disabled, or its object (de)activated or destroyed.
  static void Touched(Behaviour* behaviour);
  /// Objects moved or were reordered.
  static void Reordered();
  /// The behaviour leaves one list now, as its type has nothing to do there.
  static void Leave(Behaviour* behaviour, Which which);
  /// The behaviour is being freed: it leaves every list now.
  static void Forget(Behaviour* behaviour);

  /// Applies the changes since the last call; the frame calls it as each phase begins.
  static void Refresh(Object& persistentRoot, Object& sceneRoot);
  /// Calls each behaviour of a list as of the last Refresh that is still live in its turn; behaviours that
  /// join meanwhile wait for the next Refresh. While nothing changed, every listed behaviour is live.
  template <class Call>
  static void ForEachLive(Which which, Call call) {
    const auto& list = Lists()[which];
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {
      // Behaviours lie apart in memory: ask for a few ahead while this one runs.
      if (i + kPrefetchAhead < list.size()) Prefetch(list[i + kPrefetchAhead]);
      Behaviour* b = list[i];
      if (!b || (changed_ && !(Belongs(b) && !b->destroySent_))) continue;
      call(b);
    }
  }
  /// Takes the behaviours that have started out of the start list.
  static void DropStarted();
  static void Clear();

 private:
  static constexpr size_t kPrefetchAhead = 8;
  static void Prefetch(const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
  }
  static std::vector<Behaviour*>* Lists();
  static bool Belongs(const Behaviour* b) {
    const Object* o = b->object_;
    return b->enabled_ && o && o->activeInHierarchy_ && !o->destroyed_;
  }
  static bool Wants(const Behaviour* b, int which);
  static bool InList(const Behaviour* b, int which);
  static bool SubtreeListed(const Object& o, int& budget);
  static bool AfterEverythingListed(const Behaviour* b);
  static bool Join(Behaviour* b);
  static void Remove(Behaviour* b);
  static void Compact(int which);
  static void Rebuild(Object& persistentRoot, Object& sceneRoot);
  static void Collect(Object& o);

  static inline bool changed_ = true;
};

}  // namespace engine
