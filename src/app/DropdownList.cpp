/*
 * Works out the row rectangles of a dropdown's list and finds the open dropdowns under the
 * persistent and the scene root.
 */
#include "app/DropdownList.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Dropdown.h"

namespace app {

std::vector<engine::Rect> DropdownOptionRects(const engine::Dropdown& dropdown) {
  std::vector<engine::Rect> rows;
  auto* rt = dropdown.gameObject()->GetComponent<engine::RectTransform>();
  if (!rt) return rows;
  engine::Rect r = rt->ScreenRect();
  float n = static_cast<float>(dropdown.options.size());
  bool upward = r.y - n * r.height < 0;
  for (size_t i = 0; i < dropdown.options.size(); ++i) {
    float k = static_cast<float>(i);
    // With y = 50, height 30 and three options, 50 - 90 is below 0, so the list opens upward with
    // rows at y = 140, 110 and 80; the first option is on top either way.
    float y = upward ? r.y + r.height + (n - 1 - k) * r.height : r.y - (k + 1) * r.height;
    rows.push_back({r.x, y, r.width, r.height});
  }
  return rows;
}

std::vector<engine::Dropdown*> OpenDropdowns() {
  std::vector<engine::Dropdown*> all, open;
  engine::Engine::PersistentRoot().GetComponentsInChildren(all);
  engine::Engine::SceneRoot().GetComponentsInChildren(all);
  for (auto* d : all)
    if (d->enabled() && d->expanded()) open.push_back(d);
  return open;
}

}  // namespace app
