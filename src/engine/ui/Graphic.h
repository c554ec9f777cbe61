// The base of drawn widgets (images and texts): a colour and whether it takes touches.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {

class Graphic : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kGraphicKind;
  using KindOwner = Graphic;
  Graphic() { AddKind(kKind); }

  Color color = Color::White();
  /// Touches on this widget stop here (and reach the nearest clickable widget above it).
  bool raycastTarget = true;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

}  // namespace engine
