/*
 * Keeps one table from class name to a factory that builds a Behaviour of that class. The table is
 * made on first use, filled with the engine's own classes before anyone can see it, and extended
 * or overridden by Register. Create looks a name up and runs its factory, so each call gives a new
 * object that the caller owns.
 */
#include "engine/BehaviourRegistry.h"

#include <map>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The map is allocated once and never deleted, so it can be used from static initialisers and
// during process exit, whatever the order of other statics.
std::map<std::string, BehaviourRegistry::Factory>& Table() {
  static auto* table = [] {
    auto* t = new std::map<std::string, BehaviourRegistry::Factory>;
    // The pointer argument only lets the compiler deduce T; it is null and is never dereferenced.
    // Each name is the lookup key, matched exactly, including case.
    auto add = [t]<class T>(const char* name, T*) {
      (*t)[name] = [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); };
    };
    add("Camera", static_cast<Camera*>(nullptr));
    add("SpriteRenderer", static_cast<SpriteRenderer*>(nullptr));
    add("TrailRenderer", static_cast<TrailRenderer*>(nullptr));
    add("Animator", static_cast<Animator*>(nullptr));
    add("SkeletonAnimation", static_cast<SkeletonAnimation*>(nullptr));
    add("SkeletonGraphic", static_cast<SkeletonGraphic*>(nullptr));
    add("RectTransform", static_cast<RectTransform*>(nullptr));
    add("Canvas", static_cast<Canvas*>(nullptr));
    add("CanvasGroup", static_cast<CanvasGroup*>(nullptr));
    add("Image", static_cast<Image*>(nullptr));
    add("ParticleEmitter", static_cast<ParticleEmitter*>(nullptr));
    add("Text", static_cast<Text*>(nullptr));
    add("Button", static_cast<Button*>(nullptr));
    add("Toggle", static_cast<Toggle*>(nullptr));
    add("ToggleGroup", static_cast<ToggleGroup*>(nullptr));
    add("Dropdown", static_cast<Dropdown*>(nullptr));
    add("InputField", static_cast<InputField*>(nullptr));
    add("ScrollRect", static_cast<ScrollRect*>(nullptr));
    add("RectMask2D", static_cast<RectMask2D*>(nullptr));
    add("LayoutElement", static_cast<LayoutElement*>(nullptr));
    add("HorizontalLayoutGroup", static_cast<HorizontalLayoutGroup*>(nullptr));
    add("VerticalLayoutGroup", static_cast<VerticalLayoutGroup*>(nullptr));
    add("GridLayoutGroup", static_cast<GridLayoutGroup*>(nullptr));
    add("ContentSizeFitter", static_cast<ContentSizeFitter*>(nullptr));
    return t;
  }();
  return *table;
}

}  // namespace

// An empty factory is ignored, which lets Create call what it finds without a check. A name
// already present gets the new factory, so a later registration replaces an earlier one, built-in
// classes included.
void BehaviourRegistry::Register(const std::string& name, Factory factory) {
  if (factory) Table()[name] = std::move(factory);
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(const std::string& name) {
  // find is used rather than operator[], which would insert an empty factory for an unknown name
  // and make Has report it.
  auto& t = Table();
  auto it = t.find(name);
  return it == t.end() ? nullptr : it->second();
}

bool BehaviourRegistry::Has(const std::string& name) { return Table().count(name) > 0; }

// Names come out in the map's sorted order, not in order of registration.
std::vector<std::string> BehaviourRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, f] : Table()) names.push_back(name);
  return names;
}

}  // namespace engine
