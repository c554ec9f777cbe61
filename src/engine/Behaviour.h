// Behaviours: the scripts on an object, with the usual lifecycle, and their timed routines.
//
// Order: Awake when the object is first active, OnEnable on each activation, Start before the first
// Update, then FixedUpdate per fixed step, Update and LateUpdate per frame, OnDisable on deactivation
// and OnDestroy last. A deactivated or destroyed object gets no calls and its routines stop.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/Routine.h"

namespace engine {

class Object;

/// Engine types that the engine and the game look for on objects all the time (on every hit test and
/// layout pass). Each has a bit, set by its constructor, so that finding one is a test of the bit rather
/// than a dynamic_cast, which compares type names along the class chain. A type takes part by naming its
/// bit as kKind and itself as KindOwner (a subclass inherits both, and is found as its base).
enum BehaviourKind : uint32_t {
  kRectTransformKind = 1u << 0,
  kCanvasKind = 1u << 1,
  kCanvasGroupKind = 1u << 2,
  kGraphicKind = 1u << 3,
  kTextKind = 1u << 4,
  kSelectableKind = 1u << 5,
  kRectMaskKind = 1u << 6,
  kLayoutGroupKind = 1u << 7,
  kContentSizeFitterKind = 1u << 8,
  kLayoutElementKind = 1u << 9,
  kScrollRectKind = 1u << 10,
  kDropdownKind = 1u << 11,
};

template <class T>
concept KindTagged = std::is_same_v<typename T::KindOwner, T> && requires { T::kKind; };

class Behaviour {
 public:
  Behaviour() = default;
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  Object* gameObject() const { return object_; }
  Object* object() const { return object_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  /// Starts a routine owned by this behaviour; it runs at once up to its first wait.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();

  /// Applies template properties by name; returns false for a property this type does not know.
  virtual bool SetProperty(const std::string& name, const nlohmann::json& value);

  /// The BehaviourKind bits of the engine types this behaviour is.
  uint32_t kinds() const { return kinds_; }

 protected:
  /// A constructor of a type with a BehaviourKind marks its behaviours with it.
  void AddKind(BehaviourKind kind) { kinds_ |= kind; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update();
  virtual void FixedUpdate();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Engine;
  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunDestroy();

  friend class BehaviourLists;
  friend struct RoutineEntry;
  friend class RoutineScheduler;

  /// The per-frame callbacks (FixedUpdate, Update, LateUpdate) the frame still calls: all at first, less
  /// each one whose base version has run, since the type does not override it.
  enum FrameCallbackBits : uint8_t { kCallsFixedUpdate = 1, kCallsUpdate = 2, kCallsLateUpdate = 4, kCallsAll = 7 };
  void DropCallback(uint8_t bit);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable sent without a matching OnDisable yet
  bool destroySent_ = false;
  uint8_t callbacks_ = kCallsAll;
  uint32_t kinds_ = 0;
  // Places in the frame's lists (start, fixed, update, late) and in its record of changes; each is
  // checked against the list before use, so a stale one does no harm.
  uint32_t slots_[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  uint32_t touchedSlot_ = UINT32_MAX;
  // This behaviour's routines, in start order.
  mutable RoutineEntry* routinesHead_ = nullptr;
  mutable RoutineEntry* routinesTail_ = nullptr;
};

/// The behaviour as a T, or nullptr when it is none: by its kind bit when T has one.
template <class T>
T* BehaviourCast(Behaviour* behaviour) {
  if constexpr (KindTagged<T>) {
    return behaviour && (behaviour->kinds() & T::kKind) ? static_cast<T*>(behaviour) : nullptr;
  } else {
    return dynamic_cast<T*>(behaviour);
  }
}

}  // namespace engine
