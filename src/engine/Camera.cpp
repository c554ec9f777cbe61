/*
 * Tracks the enabled cameras in one shared list and converts between pixels and world units for an
 * orthographic view. OnEnable and OnDisable maintain the list in the order of enabling, and main()
 * picks from it. Both conversions go through a range of -1 to 1 across the screen, scaled by
 * orthographicSize and aspect().
 */
#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Screen.h"

namespace engine {

namespace {

std::vector<Camera*>& Cameras() {
  static auto* list = [] {
    auto* l = new std::vector<Camera*>;
    // Reset actions run before the objects are destroyed, so a camera disabled after this finds
    // itself absent from the list, and its erase does nothing.
    Engine::OnReset([l] { l->clear(); });
    return l;
  }();
  return *list;
}

}  // namespace

float Camera::aspect() const {
  if (aspectOverride > 0) return aspectOverride;
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

Camera* Camera::main() {
  auto& list = Cameras();
  // Searched from the back so the newest tagged camera wins. With A then B enabled, both tagged
  // gives B; neither tagged gives A.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if ((*it)->gameObject()->tag == "MainCamera") return *it;
  return list.empty() ? nullptr : list.front();
}

void Camera::OnEnable() { Cameras().push_back(this); }

void Camera::OnDisable() { std::erase(Cameras(), this); }

float Camera::UnitsPerPixel() const { return 2.0f * orthographicSize / static_cast<float>(Screen::height()); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 centre = gameObject() ? gameObject()->position() : Vec3{};
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // With size 5, aspect 2 and a 200 by 100 screen, pixel x 150 becomes 0.5 of the half width 10,
  // which is 5 units right of the centre.
  float x = (screen.x / w * 2.0f - 1.0f) * orthographicSize * aspect();
  float y = (screen.y / h * 2.0f - 1.0f) * orthographicSize;
  return {centre.x + x, centre.y + y, centre.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 centre = gameObject() ? gameObject()->position() : Vec3{};
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  float halfW = orthographicSize * aspect();
  // The inverse of ScreenToWorldPoint. A zero size would divide by zero, so both coordinates
  // become 0 instead.
  float x = orthographicSize == 0 ? 0 : ((world.x - centre.x) / halfW + 1.0f) * 0.5f * w;
  float y = orthographicSize == 0 ? 0 : ((world.y - centre.y) / orthographicSize + 1.0f) * 0.5f * h;
  return {x, y, world.z - centre.z};
}

bool Camera::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "orthographicSize") return prop::Read(value, orthographicSize);
  if (name == "aspect") return prop::Read(value, aspectOverride);
  if (name == "backgroundColor") return prop::Read(value, backgroundColor);
  if (name == "depth") return prop::Read(value, depth);
  return false;
}

}  // namespace engine
