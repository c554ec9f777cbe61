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
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Engine;
  void RunAwake();
  void RunEnable();
  void RunDisable();
  void RunDestroy();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableSent_ = false;  // OnEnable sent without a matching OnDisable yet
  bool destroySent_ = false;
};

}  // namespace engine
