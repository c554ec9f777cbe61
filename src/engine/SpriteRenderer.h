// A sprite drawn at its object's transform: the sprite by name from the asset package, flips, tint
// and the sorting layer and order that decide what is drawn over what.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

class SpriteRenderer : public Behaviour {
 public:
  std::string sprite;
  bool flipX = false;
  bool flipY = false;
  Color color = Color::White();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

}  // namespace engine
