/*
 * Drives the battle camera from two independent steps a frame: a zoom that runs towards one of two
 * sizes, and a finger drag that runs only while m_isCanMove is set. Zoom_In and Zoom_Out merely
 * raise a flag; Step_Zoom does the work over the next frames and lowers it at the bound. Camera
 * moves by drag or jump end in MoveLimit, which keeps x between the two limits.
 */
#include "battle/MoveCamera.h"

#include <algorithm>

#include "battle/BG_Parent.h"
#include "battle/CameraShake.h"
#include "battle/GameManager.h"
#include "battle_systems/CardController.h"
#include "core/services/UtilManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/UI.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"

engine::Camera* MoveCamera::Camera() const { return gameObject()->GetComponent<engine::Camera>(); }

void MoveCamera::Update() {
  Step_Zoom();
  if (m_isCanMove) Step_Drag();
}

void MoveCamera::Step_Zoom() {
  engine::Camera* camera = Camera();
  if (!camera || !(m_isZoomIn || m_isZoomOut)) return;
  const float step = kZoomSpeed * engine::Time::deltaTime();
  // The clamp returns the bound itself once the step passes it, so the comparisons below are sure
  // to end the zoom. The whole way from 5 to 5.65 takes about 0.33 s at speed 2.
  const float size = std::clamp(camera->orthographicSize + (m_isZoomIn ? -step : step), kZoomInSize, kZoomOutSize);
  camera->orthographicSize = size;
  if (m_isZoomIn && size <= kZoomInSize) m_isZoomIn = false;
  if (m_isZoomOut && size >= kZoomOutSize) {
    m_isZoomOut = false;
    if (GameManager* hub = GameManager::Instance(); hub && hub->m_cardController) hub->m_cardController->Check_Card_Pos_Z();
  }
}

void MoveCamera::Zoom_In() {
  // The opposite flag is cleared first because Step_Zoom lets zooming in win when both are set.
  m_isZoomOut = false;
  m_isZoomIn = true;
}

void MoveCamera::Zoom_Out() {
  m_isZoomIn = false;
  m_isZoomOut = true;
}

// One finger only; the camera follows the finger one frame behind, opposite to its move.
void MoveCamera::Step_Drag() {
  if (engine::Input::touchCount() != 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  const engine::Vec2 p = touch.position - touch.deltaPosition;
  if (touch.phase == engine::TouchPhase::Began) {
    // A touch on a card or another widget is the widget's, even over the scenery.
    m_isMove = !engine::UI::IsPointerOverUI(touch.position) && Touches_Background(touch.position);
    if (m_isMove) prePos = p;
    return;
  }
  if (touch.phase != engine::TouchPhase::Moved || !m_isMove) return;
  // prePos is left alone during a shake, so the next accepted move is measured from where the drag
  // last took effect.
  if (m_cameraShake && m_cameraShake->Get_IsShake()) return;
  nowPos = p;
  // A finger moving 100 pixels left gives 100 * 0.016 = 1.6 units of camera move to the right.
  movePos = {(prePos.x - nowPos.x) * Touch_Speed, 0};
  const engine::Vec3 move{movePos.x, 0, 0};
  if (m_bgParent) m_bgParent->Move(move);
  gameObject()->localPosition = gameObject()->localPosition + move;
  MoveLimit();
  prePos = p;
}

bool MoveCamera::Touches_Background(engine::Vec2 screenPoint) const {
  engine::Camera* camera = Camera();
  physics::PhysicsWorld* world = physics::PhysicsWorld::Existing();
  if (!camera || !world) return false;
  const engine::Vec3 at = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  // The orthographic camera's ray has no x or y direction: the cast tests the touch point itself.
  return static_cast<bool>(world->Raycast({at.x, at.y}, {0, 0}, kTouchRayLength,
                                          physics::LayerMask::Of(engine::Layers::kBackground)));
}

void MoveCamera::MoveLimit() {
  const engine::Vec3 at = gameObject()->localPosition;
  gameObject()->localPosition = {std::clamp(at.x, Limit_LeftX, Limit_RightX), at.y, at.z};
}

void MoveCamera::Move_OriginPos() {
  m_isCanMove = false;
  // The stage status is read when the tween ends, not when it starts, so a battle lost during the
  // 0.3 s keeps dragging off.
  engine::Tween::LocalMoveX(gameObject(), 0, kHomeTime).OnComplete([this] {
    GameManager* hub = GameManager::Instance();
    m_isCanMove = !(hub && hub->Get_StageStatus() == GameManager::eStatus::E_GAMEOVER);
  });
  if (m_bgParent) m_bgParent->Set_OriginPos();
  Zoom_Out();
}

void MoveCamera::Move_FixedPos(float x) {
  gameObject()->localPosition.x = x;
  MoveLimit();
  if (m_bgParent) m_bgParent->Move_FixedPos(x);
}

void MoveCamera::Camera_Shake(bool vibrate) {
  if (vibrate) UtilManager::Instance().Viberation();
  if (m_cameraShake) m_cameraShake->Start_Shake(kShakeTime, Limit_LeftX, Limit_RightX);
}
