// The battle camera: one finger pans it along x within its limits (only a touch that began on the
// scenery's "BACKGROUND" layer), it zooms in when a wave starts and out when the wave ends, goes home or
// to a given x, starts screen shakes, and passes every move on to the scenery's parallax layers.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

class BG_Parent;
class CameraShake;
namespace engine {
class Camera;
}

class MoveCamera : public engine::Behaviour {
 public:
  static constexpr float kZoomInSize = 5;
  static constexpr float kZoomOutSize = 5.65f;
  static constexpr float kZoomSpeed = 2;  // orthographic size a second
  static constexpr float kHomeTime = 0.3f;
  static constexpr float kShakeTime = 0.3f;
  static constexpr float kTouchRayLength = 1000;

  void Set_CanMove(bool canMove) { m_isCanMove = canMove; }
  bool Get_CanMove() const { return m_isCanMove; }
  void Set_BG_Parent(BG_Parent* bgParent) { m_bgParent = bgParent; }
  void Zoom_In();
  void Zoom_Out();
  /// Dragging off, the camera and the layers home, zoom out; dragging comes back unless the battle is over.
  virtual void Move_OriginPos();
  void Move_FixedPos(float x);
  /// Vibrates the device once when asked (the vibration setting decides), then shakes for 0.3 s.
  void Camera_Shake(bool vibrate);
  CameraShake* Get_CameraShake() const { return m_cameraShake; }
  float Get_Limit_Left_X() const { return Limit_LeftX; }
  float Get_Limit_Right_X() const { return Limit_RightX; }
  bool Get_IsZoomIn() const { return m_isZoomIn; }
  bool Get_IsZoomOut() const { return m_isZoomOut; }

  // Scene values.
  float Touch_Speed = 0.016f;  // world units of camera move per screen pixel of finger move
  float Mouse_Speed = 0;       // held, not used: the mouse arrives as a touch
  float Limit_LeftX = -4;
  float Limit_RightX = 4;
  bool m_isCanMove = false;
  CameraShake* m_cameraShake = nullptr;

 protected:
  void Update() override;

 private:
  engine::Camera* Camera() const;
  void Step_Zoom();
  void Step_Drag();
  bool Touches_Background(engine::Vec2 screenPoint) const;
  void MoveLimit();

  bool m_isMove = false;
  engine::Vec2 prePos, nowPos, movePos;
  bool m_isZoomIn = false;
  bool m_isZoomOut = false;
  BG_Parent* m_bgParent = nullptr;
};
