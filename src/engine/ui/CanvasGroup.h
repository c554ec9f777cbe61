// A group over a UI subtree: its alpha multiplies the subtree's, and it can stop the subtree from
// taking touches (blocksRaycasts) or from being clicked (interactable).
#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
 public:
  static constexpr BehaviourKind kKind = kCanvasGroupKind;
  using KindOwner = CanvasGroup;
  CanvasGroup() { AddKind(kKind); }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// Groups above this one no longer apply to its subtree.
  bool ignoreParentGroups = false;

  /// What the groups above (and on) an object make of it.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const Object* object);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;
};

}  // namespace engine
