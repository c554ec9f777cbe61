// The base of widgets a touch can press: buttons, toggles, dropdowns and input fields. A widget can
// be pressed only while it, and every canvas group above it, is interactable.
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {

class Selectable : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kSelectableKind;
  using KindOwner = Selectable;
  Selectable() { AddKind(kKind); }

  bool interactable = true;

  /// Interactable, active, enabled, and not switched off by a canvas group.
  bool IsInteractable() const;
  /// A press that ended on this widget; the UI's hit test calls it.
  virtual void OnPointerClick() {}

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

}  // namespace engine
