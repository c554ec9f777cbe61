// The pieces the card-group lists share when built in code: a scrolling grid that holds the rows, and a
// row's face (figure holder, name, count, class icon and star marks). The deck and tomb list and the
// card picker build their rows on it.
#pragma once

#include <string>

#include "battle_systems/CardGroupContent.h"
#include "battle_systems/ScreenWidgets.h"

namespace card_group_screen {

inline constexpr widgets::Vec2 kRowSize{120, 150};

/// A vertical scroll view of rows in a grid of the given columns; returns the container of the rows.
engine::Object* Build_List(engine::Object* parent, const std::string& name, widgets::Vec2 at, widgets::Vec2 size,
                           int columns);
/// The shared face on a row's object, with a button that runs onClick.
void Build_Face(engine::Object* o, CardGroupContent& row, std::function<void()> onClick);

/// A hidden row of that kind in the container, its face built.
template <class Row>
Row* Build_Row(engine::Object* container, const std::string& name, std::function<void(Row&)> onClick) {
  engine::Object* o = widgets::Node(container, name, {0, 0}, kRowSize);
  auto* row = o->AddComponent<Row>();
  Build_Face(o, *row, [row, onClick] { onClick(*row); });
  o->SetActive(false);
  return row;
}

}  // namespace card_group_screen
