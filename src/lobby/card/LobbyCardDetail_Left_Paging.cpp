// The card detail's swipe between cards: the first touch that begins on a collider of the "UI" layer
// records where it began; when it ends at least the paging distance further sideways, the detail moves
// to the previous (swipe right) or next (swipe left) card in the ant chart's order.
#include <cmath>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/data/ItemCodeManager.h"
#include "core/services/SoundManager.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Screen.h"
#include "lobby/card/LobbyCardDetail_Left.h"
#include "lobby/card/PossessionCard.h"
#include "physics/BoxCollider2D.h"
#include "physics/LayerMask.h"
#include "physics/PhysicsWorld.h"

namespace {

/// World units the screen's height spans when the scene has no camera (an orthographic size of 5).
constexpr float kDefaultViewHeight = 10;

engine::Vec2 To_World(engine::Vec2 screen) {
  if (engine::Camera* camera = engine::Camera::main()) {
    const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
  }
  const float height = static_cast<float>(engine::Screen::height());
  return {(screen.x - engine::Screen::width() * 0.5f) * kDefaultViewHeight / height,
          (screen.y - height * 0.5f) * kDefaultViewHeight / height};
}

}  // namespace

void LobbyCardDetail_Left::Make_SwipeArea() {
  m_swipeArea = engine::Object::Create("CardSwipeArea");
  m_swipeArea->layer = engine::Layers::NameToLayer("UI");
  auto* area = m_swipeArea->AddComponent<physics::BoxCollider2D>();
  area->setSize({m_fSwipeAreaHalfWidth * 2, m_fSwipeAreaHalfHeight * 2});
}

void LobbyCardDetail_Left::Set_IsDragPaging(bool isOn) {
  m_isDragPaging = isOn;
  m_fDragPaging_X.reset();
}

void LobbyCardDetail_Left::Update() {
  if (!m_isDragPaging || engine::Input::touchCount() == 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  const engine::Vec2 world = To_World(touch.position);
  if (touch.phase == engine::TouchPhase::Began) {
    const physics::PhysicsWorld& physics = physics::PhysicsWorld::Current();
    const bool hit = static_cast<bool>(physics.Raycast(world, {0, 0}, kRayLength, physics::LayerMask::GetMask({"UI"})));
    if (hit) m_fDragPaging_X = world.x;
    else m_fDragPaging_X.reset();
  } else if (touch.phase == engine::TouchPhase::Ended && m_fDragPaging_X) {
    const float start = *m_fDragPaging_X;
    m_fDragPaging_X.reset();
    if (std::abs(world.x - start) >= kPagingDistance) Paging(world.x - start);
  }
}

void LobbyCardDetail_Left::Paging(float fDistanceX) {
  const int index = ItemCodeManager::Get_Ant_CodeToIndex(m_nAntCode);
  const int rows = ChartCell::RowCount(ChartManager::Instance().GetChart("Ant_Info"));
  const int next = fDistanceX > 0 ? index - 1 : index + 1;
  if (next < 0 || next >= rows || !m_possessionCard) return;
  m_possessionCard->OnClick_Close_DetailPanel();
  m_possessionCard->Select(ItemCodeManager::Get_Ant_IndexToCode(next));
  SoundManager::Instance().Play_EffectSound("Flip", true);
}
