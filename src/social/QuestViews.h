// What the quest and achievement panels draw alike: the chosen tab in grey and the others white, and the
// red dots of per-tab claimable counters with the dot on the panel's own tab button.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "shop/ShopUi.h"

namespace quest_views {

inline void Paint_Tabs(const std::vector<engine::Image*>& tabs, int chosen) {
  static const engine::Color kChosen{0.5f, 0.5f, 0.5f, 1};
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) tabs[i]->color = static_cast<int>(i) == chosen ? kChosen : engine::Color::White();
}

/// Each tab's dot while its counter is above 0; the button's dot while any is.
template <class Counts>
void Show_AlarmMarks(const Counts& counts, const std::vector<engine::Object*>& dots, engine::Object* buttonDot) {
  bool any = false;
  for (size_t i = 0; i < counts.size(); ++i) {
    const bool on = counts[i] > 0;
    if (i < dots.size()) shop_ui::Show(dots[i], on);
    any = any || on;
  }
  shop_ui::Show(buttonDot, any);
}

template <class Counts>
int Sum(const Counts& counts) {
  int sum = 0;
  for (int n : counts) sum += n;
  return sum;
}

}  // namespace quest_views
