// One pooled battle effect: plays at a point, optionally following a unit's horizontal position, once
// (until its frame animation has played through) or looping for a time; then it hides and is free again.
#pragma once

#include "core/services/AnimationController.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

class Effect : public engine::Behaviour {
 public:
  /// Places and shows the effect. A scale above 0 replaces the template's; the loop time is in seconds
  /// of frame time (stopped by a pause, not shortened by the battle speed).
  virtual void Init(float x, float y, int sortingOrder, bool isFollow, engine::Object* followTr, float scale,
                    bool flipX, bool isLoop, float loopTime);
  /// Back to the pool: hidden and free; nothing when already free.
  virtual void Relase();
  virtual bool Get_IsPool() const { return m_isPool; }

  AnimationController* m_animator = nullptr;
  engine::SpriteRenderer* m_spriteRenderer = nullptr;
  engine::ObjectRef m_followTr;
  bool m_isFollowTr = false;
  engine::Vec2 m_follwPos;
  bool m_isLoop = false;
  float m_fTime = 0;
  bool m_isPool = true;

 protected:
  void Update() override;

 private:
  engine::Routine EndCheck();
  bool m_isFound = false;
  engine::RoutineHandle m_endCheck;
};
