// A screen shake of the battle camera: for a time the camera stands at random points around where it
// was; afterwards it keeps the x the last offset left (within the starter's limits) and returns to its y and z.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class CameraShake : public engine::Behaviour {
 public:
  /// Ignored while a shake runs.
  void Start_Shake(float time, float leftLimit, float rightLimit);
  void Stop();
  bool Get_IsShake() const { return m_isShake; }

  float m_fShakeAmount = 0.15f;  // scene value: the radius of the shake in world units

 protected:
  void Update() override;

 private:
  engine::Vec3 m_vecInitialPos{0, 0, -10};
  float m_fShakeTime = 0;
  bool m_isShake = false;
  float m_fLimit_LX = 0;
  float m_fLimit_RX = 0;
};
