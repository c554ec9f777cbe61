/*
 * Moves a real camera over a small scene with injected touches and timed frames, and checks
 * panning, limits, zoom, shake and the return to the origin. SetUp builds the camera, the
 * colliders that touches are tested against and two scenery layers, and hands them to MoveCamera.
 * Drag plays a whole gesture, and the tests then compare the camera's and the layers' positions
 * with MoveCamera's own limits and speeds.
 */
#include "battle/MoveCamera.h"

#include <gtest/gtest.h>

#include "battle/BG_Parent.h"
#include "battle/CameraShake.h"
#include "battle/GameManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "physics/BoxCollider2D.h"
#include "physics/PhysicsBehaviours.h"
#include "support/EngineTest.h"

namespace hgtest {
namespace {

using engine::Input;
using engine::TouchPhase;

// The camera over a background collider from x -10 to 10 (beyond it only an ant stands), with two
// parallax layers.
class MoveCameraTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    physics::RegisterBehaviours();
    // A fixed seed makes whatever is drawn from engine::Random the same in every run.
    engine::Random::InitState(engine::Random::kDefaultSeed);
    engine::Object* o = engine::Object::Create("Main Camera");
    o->tag = "MainCamera";
    o->localPosition = {0, 0, -1};
    camera = o->AddComponent<engine::Camera>();
    camera->orthographicSize = MoveCamera::kZoomOutSize;
    shake = o->AddComponent<CameraShake>();
    move = o->AddComponent<MoveCamera>();
    move->m_cameraShake = shake;
    move->m_isCanMove = true;
    Collider("Background", {0, 0}, {20, 12}, engine::Layers::kBackground);
    // One unit wide at x 12, it covers 11.5 to 12.5, clear of the background's edge at 10, so a
    // touch on it meets no background.
    Collider("Ant", {12, 0}, {1, 1}, engine::Layers::kAnt);
    engine::Object* scenery = engine::Object::Create("Scenery");
    auto* parent = scenery->AddComponent<BG_Parent>();
    for (float speed : {0.5f, 0.25f}) {
      auto* layer = engine::Object::Create("Layer", scenery)->AddComponent<BG_Child>();
      layer->Speed = speed;
      layer->Limit_LeftX = -1;
      layer->Limit_RightX = 1;
      parent->m_bgChild.push_back(layer);
    }
    // The layers must be in m_bgChild by now, since the tests expect them to move along with the
    // camera.
    move->Set_BG_Parent(parent);
    layers = parent->m_bgChild;
    // One frame of zero length lets the engine process the new objects without advancing any
    // timer.
    Frames(1, 0);
  }
  static void Collider(const char* name, engine::Vec2 at, engine::Vec2 size, int layer) {
    engine::Object* o = engine::Object::Create(name);
    o->layer = layer;
    o->localPosition = {at.x, at.y, 0};
    o->AddComponent<physics::BoxCollider2D>()->setSize(size);
  }
  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    const engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  /// A finger down at a point, then moved by dx pixels a frame for n frames.
  void Drag(engine::Vec2 from, float dx, int n, int fingers = 1) {
    // All fingers get their touch before the frame runs, so a two-finger drag begins in a single
    // frame. They start 50 pixels apart vertically. The gesture takes n + 2 frames: press, n
    // moves, release.
    for (int f = 0; f < fingers; ++f) Input::InjectTouch(f, TouchPhase::Began, from + engine::Vec2{0, f * 50.0f});
    Frames(1);
    for (int i = 1; i <= n; ++i) {
      for (int f = 0; f < fingers; ++f)
        Input::InjectTouch(f, TouchPhase::Moved, from + engine::Vec2{dx * i, f * 50.0f});
      Frames(1);
    }
    for (int f = 0; f < fingers; ++f) Input::InjectTouch(f, TouchPhase::Ended, from + engine::Vec2{dx * n, 0});
    Frames(1);
  }
  float CameraX() const { return camera->gameObject()->localPosition.x; }

  engine::Camera* camera = nullptr;
  CameraShake* shake = nullptr;
  MoveCamera* move = nullptr;
  std::vector<BG_Child*> layers;
};

TEST_F(MoveCameraTest, OneFingerOnTheBackgroundPansOppositeToItOneFrameBehind) {
  Drag(ScreenOf({0, 0, 0}), -50, 3);
  // Three moves of 50 pixels to the left: the first is a frame late, so two reach the camera.
  EXPECT_NEAR(CameraX(), 2 * 50 * move->Touch_Speed, 1e-4);
  // A layer moves the same way as the camera, by the camera's distance times its own Speed, so the
  // first goes half as far and the second a quarter.
  EXPECT_NEAR(layers[0]->gameObject()->localPosition.x, 2 * 50 * move->Touch_Speed * 0.5f, 1e-4);
  EXPECT_NEAR(layers[1]->gameObject()->localPosition.x, 2 * 50 * move->Touch_Speed * 0.25f, 1e-4);
}

TEST_F(MoveCameraTest, TouchesOffTheBackgroundOnWidgetsOrWithTwoFingersNeverPan) {
  Drag(ScreenOf({12, 0, 0}), -100, 3);  // on the ant, past the background
  EXPECT_FLOAT_EQ(CameraX(), 0);
  Drag(ScreenOf({0, 0, 0}), -100, 3, 2);
  EXPECT_FLOAT_EQ(CameraX(), 0);
  engine::Object* canvas = engine::UI::CreateCanvas("Canvas");
  engine::Object* card = engine::UI::CreateObject("Card", canvas);
  engine::RectTransform::Of(card)->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  card->AddComponent<engine::Image>();
  Drag({640, 360}, -100, 3);
  EXPECT_FLOAT_EQ(CameraX(), 0);
  // With the canvas gone and one finger on the open background, this switch is the only thing left
  // that holds the camera still.
  move->Set_CanMove(false);
  engine::Object::Destroy(canvas);
  Drag(ScreenOf({0, 0, 0}), -100, 3);
  EXPECT_FLOAT_EQ(CameraX(), 0);
}

TEST_F(MoveCameraTest, PanningPastTheLimitStopsThereWithEachLayerWithinItsOwn) {
  Drag(ScreenOf({0, 0, 0}), -200, 10);
  const engine::Vec3 at = camera->gameObject()->localPosition;
  EXPECT_FLOAT_EQ(at.x, move->Limit_RightX);
  EXPECT_FLOAT_EQ(at.y, 0);
  EXPECT_FLOAT_EQ(at.z, -1);
  // Each layer stops at its own Limit_RightX of 1, whatever its speed, independently of where the
  // camera stops.
  for (BG_Child* layer : layers) EXPECT_FLOAT_EQ(layer->gameObject()->localPosition.x, 1);
  // A direct move is held to the limits just as a drag is.
  move->Move_FixedPos(-30);
  EXPECT_FLOAT_EQ(CameraX(), move->Limit_LeftX);
}

TEST_F(MoveCameraTest, ZoomStaysWithinItsBoundsAndStopsAtThem) {
  move->Zoom_In();
  Frames(10, 0.1f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, MoveCamera::kZoomInSize);
  EXPECT_FALSE(move->Get_IsZoomIn());
  move->Zoom_Out();
  // A single 0.1 s step must leave the size between the two bounds, which shows that the zoom is
  // gradual. The flag drops by itself once the bound is reached.
  Frames(1, 0.1f);
  EXPECT_NEAR(camera->orthographicSize, 5.2f, 1e-5);
  Frames(10, 0.1f);
  EXPECT_FLOAT_EQ(camera->orthographicSize, MoveCamera::kZoomOutSize);
  EXPECT_FALSE(move->Get_IsZoomOut());
}

TEST_F(MoveCameraTest, ASecondShakeIsIgnoredAndTheCameraEndsWithinTheLimits) {
  move->Camera_Shake(false);
  EXPECT_TRUE(shake->Get_IsShake());
  Frames(1, 0.1f);
  const engine::Vec3 shaken = camera->gameObject()->localPosition;
  EXPECT_NE(shaken.x, 0);
  shake->Start_Shake(5, -100, 100);  // ignored: the first shake still runs
  Drag(ScreenOf({0, 0, 0}), -100, 3);  // and dragging waits for it
  Frames(5, 0.1f);
  EXPECT_FALSE(shake->Get_IsShake());
  const engine::Vec3 at = camera->gameObject()->localPosition;
  EXPECT_GE(at.x, move->Limit_LeftX);
  EXPECT_LE(at.x, move->Limit_RightX);
  // The shake is centred on x 0, where the camera stood, so ending within m_fShakeAmount of it
  // also shows that the drag added no lasting offset.
  EXPECT_LE(std::abs(at.x), shake->m_fShakeAmount);
  EXPECT_FLOAT_EQ(at.y, 0);
  EXPECT_FLOAT_EQ(at.z, -1);
}

TEST_F(MoveCameraTest, TheReturnHomeGivesDraggingBackUnlessTheBattleIsOver) {
  for (bool over : {false, true}) {
    SCOPED_TRACE(over);
    engine::Object* root = engine::Object::Create("GameManager");
    GameManager* hub = root->AddComponent<GameManager>();
    hub->Set_StageStatus(over ? GameManager::eStatus::E_GAMEOVER : GameManager::eStatus::E_READY);
    // Starts away from the origin so that there is a way back to cover; 4 frames of 0.1 s must be
    // enough for it.
    move->Move_FixedPos(3);
    move->Move_OriginPos();
    EXPECT_FALSE(move->Get_CanMove());
    EXPECT_TRUE(move->Get_IsZoomOut());
    Frames(4, 0.1f);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    // Dragging is switched off as soon as the return starts. On arrival it comes back with E_READY
    // but stays off with E_GAMEOVER.
    EXPECT_EQ(move->Get_CanMove(), !over);
    // Removes this pass's GameManager and runs a frame before the next pass adds its own, so the
    // two passes do not share one.
    engine::Object::Destroy(root);
    Frames(1);
  }
}

}  // namespace
}  // namespace hgtest
