// The labels a frame draws as the window lays them out: each label's box, the lines its text takes and
// the rectangle its letters cover, so a test can tell a text that wraps, runs out of its box or into
// another label.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/DrawList.h"
#include "app/Painter.h"
#include "app/TextLayout.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace hgtest {

struct DrawnText {
  const engine::Object* object = nullptr;
  std::string text;
  app::PaintRect box;  // logical space, y from the top
  app::PaintRect ink;  // what the letters cover
  int lines = 0;
  bool Fits() const {
    return lines <= 1 && ink.x >= box.x - 0.5f && ink.x + ink.w <= box.x + box.w + 0.5f;
  }
};

inline bool Overlap(const app::PaintRect& a, const app::PaintRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Every non-empty label the frame draws, in drawing order.
inline std::vector<DrawnText> DrawnTexts(app::Painter& painter) {
  engine::UI::RefreshLayout();
  app::DrawList list;
  list.Collect();
  app::TextLayoutCache layouts;
  std::vector<DrawnText> texts;
  for (const app::UiItem& item : list.ui()) {
    const app::UiDrawable* d = list.drawables().data() + item.firstDrawable;
    for (const app::UiDrawable* end = d + item.drawableCount; d != end; ++d) {
      if (d->kind != app::UiDrawable::Kind::kText) continue;
      const auto& label = static_cast<const engine::Text&>(*d->behaviour);
      if (label.text.empty()) continue;
      const app::TextBlock& block = layouts.Layout(painter, label, item.rect, item.textScale);
      DrawnText drawn{item.object, label.text, item.rect, {}, block.lines};
      if (!block.pieces.empty()) {
        float left = block.pieces[0].x, right = left, top = block.pieces[0].y;
        for (const app::TextPiece& p : block.pieces) {
          left = std::min(left, p.x);
          right = std::max(right, p.x + p.w);
          top = std::min(top, p.y);
        }
        drawn.ink = {left, top, right - left, block.height};
      }
      texts.push_back(drawn);
    }
  }
  return texts;
}

/// The drawn label of the object at `path` (a path below the scene's roots, as UI::FindObject takes).
inline const DrawnText* DrawnAt(const std::vector<DrawnText>& texts, const std::string& path) {
  const engine::Object* o = engine::UI::FindObject(path, true);
  for (const DrawnText& t : texts)
    if (o && t.object == o) return &t;
  return nullptr;
}

}  // namespace hgtest
