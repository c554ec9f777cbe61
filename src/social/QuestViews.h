// What the quest and achievement panels do alike: one row per chart row made from the row template, a
// tab showing its rows, the chosen tab in grey and the others white, and the red dots of per-tab
// claimable counters with the dot on the panel's own tab button.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/ChartManager.h"
#include "core/ui/ContentSizeController.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "shop/ShopUi.h"

namespace quest_views {

/// One row per row of the chart, made from the template under `content` and initialised with the
/// panel, the row's code and the row; stops with a logged error when the template makes no such row.
template <class Row, class Panel>
std::vector<Row*> Make_Rows(Panel* panel, const char* chartName, const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                            engine::Object* content) {
  std::vector<Row*> rows;
  const nlohmann::json* chart = ChartManager::Instance().GetChart(chartName);
  for (int i = 0; i < ChartCell::RowCount(chart); ++i) {
    engine::Object* made = prefab ? prefab->Instantiate(content) : nullptr;
    Row* row = made ? made->GetComponent<Row>() : nullptr;
    if (!row) {
      if (made) engine::Object::Destroy(made);
      engine::Log::Error("no usable row template for the rows of chart {0}", chartName);
      break;
    }
    row->Init(panel, ChartCell::Int(chart, i, "Code"), *ChartCell::Row(chart, i));
    rows.push_back(row);
  }
  return rows;
}

/// Redraws every row, shows only those whose tab (`tabOf(row)`) is the one chosen, and sizes the list.
template <class Row, class TabOf>
void Show_Tab(const std::vector<Row*>& rows, int tab, TabOf tabOf, VerticalContentSizeController* list) {
  int shown = 0;
  for (Row* row : rows) {
    row->Refresh_Progress();
    const bool isShown = tabOf(*row) == tab;
    row->gameObject()->SetActive(isShown);
    shown += isShown ? 1 : 0;
  }
  if (list) list->Resize(shown);
}

/// Redraws the first row of the code; none, nothing.
template <class Row>
void Refresh_Row(const std::vector<Row*>& rows, int code) {
  for (Row* row : rows)
    if (row->Get_Code() == code) return row->Refresh_Progress();
}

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
