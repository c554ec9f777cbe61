/*
 * Shifts the scenery's layers along with the camera. BG_Parent registers itself with the hub's
 * camera in Start and relays each call to its layers, and a layer changes its own local x and then
 * clamps it in MoveLimit.
 */
#include "battle/BG_Parent.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "battle/MoveCamera.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Tween.h"

namespace {

constexpr float kHomeTime = 0.3f;

}  // namespace

void BG_Child::Move(engine::Vec3 move) {
  gameObject()->localPosition = gameObject()->localPosition + move * Speed;
  MoveLimit();
}

void BG_Child::MoveLimit() {
  // std::clamp needs Limit_LeftX <= Limit_RightX. With both at their default of 0 the layer stays
  // at 0.
  const float x = std::clamp(gameObject()->localPosition.x, Limit_LeftX, Limit_RightX);
  // Local y and z are set to 0 on every move, so an offset given to a layer there doesn't last.
  gameObject()->localPosition = {x, 0, 0};
}

void BG_Child::Move_FixedPos(float x) {
  engine::Object* o = gameObject();
  // This x is a world position while the limits are local, so the clamp has to come after the
  // assignment.
  o->setPosition({x, o->position().y, o->position().z});
  MoveLimit();
}

void BG_Child::Set_OriginPos() { engine::Tween::LocalMoveX(gameObject(), 0, kHomeTime); }

bool BG_Child::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "Speed") return engine::prop::Read(value, Speed);
  if (name == "Limit_LeftX") return engine::prop::Read(value, Limit_LeftX);
  if (name == "Limit_RightX") return engine::prop::Read(value, Limit_RightX);
  return Behaviour::SetProperty(name, value);
}

void BG_Parent::Start() {
  if (m_bgChild.empty()) {
    std::vector<BG_Child*> found;
    gameObject()->GetComponentsInChildren(found, true);
    m_bgChild = found;
  }
  GameManager* hub = GameManager::Instance();
  if (hub && hub->m_moveCamera) hub->m_moveCamera->Set_BG_Parent(this);
}

void BG_Parent::Move(engine::Vec3 move) {
  for (BG_Child* layer : m_bgChild) layer->Move(move);
}

void BG_Parent::Move_FixedPos(float x) {
  for (BG_Child* layer : m_bgChild) layer->Move_FixedPos(x);
}

void BG_Parent::Set_OriginPos() {
  for (BG_Child* layer : m_bgChild) layer->Set_OriginPos();
}
