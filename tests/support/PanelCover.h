// Whether an open panel owns its area of the window: a grid of taps over the area, each through the
// window's hit test, lands on the panel every time, nothing outside the panel is drawn after it there,
// and none of it is drawn past the window's edges.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/DrawList.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace hgtest {

struct PanelCover {
  std::set<std::string> tapsTakenOutside;  // what took a tap over the panel's area
  std::set<std::string> drawnOver;         // what is drawn over the area after the panel
  std::set<std::string> cutOff;            // the panel's own widgets that run past the window's edges
};

/// True when the object is one of the parts or lies under one.
inline bool PartOf(const engine::Object* o, const std::vector<const engine::Object*>& parts) {
  for (; o; o = o->parent())
    if (std::find(parts.begin(), parts.end(), o) != parts.end()) return true;
  return false;
}

/// Looks at the panel made of the parts over an area of the window (in pixels from the bottom left) as
/// the window shows it.
inline PanelCover CoverOf(const std::vector<const engine::Object*>& parts, const engine::Rect& area, float step = 12) {
  PanelCover cover;
  engine::UI::RefreshLayout();
  for (float y = area.y + step / 2; y < area.y + area.height; y += step)
    for (float x = area.x + step / 2; x < area.x + area.width; x += step) {
      const engine::UI::Hit hit = engine::UI::Raycast({x, y});
      if (!PartOf(hit.object, parts)) cover.tapsTakenOutside.insert(hit.object ? hit.object->path() : "nothing");
    }
  app::DrawList list;
  list.Collect();
  const auto& items = list.ui();
  auto first = std::find_if(items.begin(), items.end(), [&](const app::UiItem& item) { return PartOf(item.object, parts); });
  const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
  for (auto it = first; it != items.end(); ++it) {
    const engine::Rect r = engine::RectTransform::Of(const_cast<engine::Object*>(it->object))->ScreenRect();
    if (PartOf(it->object, parts)) {
      if (r.x < -0.5f || r.y < -0.5f || r.x + r.width > width + 0.5f || r.y + r.height > height + 0.5f)
        cover.cutOff.insert(it->object->path());
      continue;
    }
    const bool overlaps = r.x < area.x + area.width && area.x < r.x + r.width && r.y < area.y + area.height &&
                          area.y < r.y + r.height;
    if (overlaps) cover.drawnOver.insert(it->object->path());
  }
  return cover;
}

/// The same over the first part's own rectangle.
inline PanelCover CoverOf(const std::vector<const engine::Object*>& parts, float step = 12) {
  engine::UI::RefreshLayout();
  return CoverOf(parts, engine::RectTransform::Of(const_cast<engine::Object*>(parts.front()))->ScreenRect(), step);
}

}  // namespace hgtest
