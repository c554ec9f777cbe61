/*
 * Pressability is worked out afresh on each call from the widget's flag, its active state and its
 * canvas groups, so no cached answer goes stale.
 */
#include "engine/ui/Selectable.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::EffectOn(gameObject()).interactable;
}

bool Selectable::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "interactable") return prop::Read(value, interactable);
  return false;
}

}  // namespace engine
