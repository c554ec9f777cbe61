/*
 * Maps property names to the shared widget fields; an unknown name returns false, which Image
 * passes on.
 */
#include "engine/ui/Graphic.h"

#include "engine/Property.h"

namespace engine {

bool Graphic::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "color") return prop::Read(value, color);
  if (name == "raycastTarget") return prop::Read(value, raycastTarget);
  return false;
}

}  // namespace engine
