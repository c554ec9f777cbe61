/*
 * Combines the enabled groups from an object upward into one effect: alphas multiply (0.5 under
 * 0.5 gives 0.25), while a single false flag switches the result off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/Object.h"
#include "engine/Property.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::EffectOn(const Object* object) {
  Effect e;
  for (const Object* o = object; o; o = o->parent()) {
    bool stop = false;
    for (const auto& b : o->behaviours()) {
      auto* g = BehaviourCast<CanvasGroup>(b.get());
      if (!g || !g->enabled()) continue;
      e.alpha *= g->alpha;
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      // Only noted here, so other groups on the same object still count before the climb ends. A
      // disabled group cannot stop it.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) break;
  }
  return e;
}

bool CanvasGroup::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "alpha") return prop::Read(value, alpha);
  if (name == "interactable") return prop::Read(value, interactable);
  if (name == "blocksRaycasts") return prop::Read(value, blocksRaycasts);
  if (name == "ignoreParentGroups") return prop::Read(value, ignoreParentGroups);
  return false;
}

}  // namespace engine
