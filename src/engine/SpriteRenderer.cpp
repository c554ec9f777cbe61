/*
 * Sets the renderer's fields by name from JSON values; the result tells whether prop::Read took
 * the value, and an unknown name gives false.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Property.h"

namespace engine {

bool SpriteRenderer::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "sprite") return prop::Read(value, sprite);
  if (name == "flipX") return prop::Read(value, flipX);
  if (name == "flipY") return prop::Read(value, flipY);
  if (name == "color") return prop::Read(value, color);
  if (name == "sortingLayerName") return prop::Read(value, sortingLayerName);
  if (name == "sortingOrder") return prop::Read(value, sortingOrder);
  return false;
}

}  // namespace engine
