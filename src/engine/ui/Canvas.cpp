/*
 * Works out a canvas's scale, size and sort order from the canvases above it in the object tree.
 * The walks start at the parent object and climb. Scale comes from the outermost canvas, so nested
 * canvases share its reference resolution, while sort order can be taken over by a nearer one.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/Property.h"
#include "engine/Screen.h"

namespace engine {

bool Canvas::isRootCanvas() const {
  for (const Object* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* found = this;
  // Climbs to the top without stopping at the first match, so the last one found is the outermost.
  for (const Object* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) found = c;
  return const_cast<Canvas*>(found);
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  if (root != this) return root->scaleFactor();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Blends the two ratios as logarithms: a 2560x720 screen on 1280x720 gives 1 and 0, so a match
  // of 0.5 yields 2^0.5, about 1.41.
  float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
  return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

Vec2 Canvas::size() const {
  float k = scaleFactor();
  return {static_cast<float>(Screen::width()) / k, static_cast<float>(Screen::height()) / k};
}

int Canvas::effectiveSortingOrder() const {
  if (isRootCanvas() || overrideSorting) return sortingOrder;
  // The nearest ancestor canvas that overrides sorting, or else the root, supplies the order;
  // plain nested canvases between are skipped.
  for (const Object* o = gameObject()->parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas())) return c->sortingOrder;
  return sortingOrder;
}

bool Canvas::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "sortingOrder") return prop::Read(value, sortingOrder);
  if (name == "overrideSorting") return prop::Read(value, overrideSorting);
  if (name == "referenceResolution") return prop::Read(value, referenceResolution);
  if (name == "matchWidthOrHeight") return prop::Read(value, matchWidthOrHeight);
  return false;
}

}  // namespace engine
