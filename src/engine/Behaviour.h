// Behaviours: the scripts on an object, with the usual lifecycle, and their timed routines.
//
// Order: Awake when the object is first active, OnEnable on each activation, Start before the first
// Update, then FixedUpdate per fixed step, Update and LateUpdate per frame, OnDisable on deactivation
// and OnDestroy last. A deactivated or destroyed object gets no calls and its routines stop.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Routine.h"

namespace engine {

class Object;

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

 protected:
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
  // Places in the frame's lists (start, fixed, update, late) and in its record of changes; each is
  // checked against the list before use, so a stale one does no harm.
  uint32_t slots_[4] = {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX};
  uint32_t touchedSlot_ = UINT32_MAX;
  // This behaviour's routines, in start order.
  mutable RoutineEntry* routinesHead_ = nullptr;
  mutable RoutineEntry* routinesTail_ = nullptr;
};

}  // namespace engine
