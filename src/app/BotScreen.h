// What the bot sees of the screen: the widgets that are shown, where they lie, whether a tap there
// reaches them, and the numbers their texts show. It reads nothing a player could not see.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Vector.h"

namespace app::bot {

/// The object at a path (or, for a bare name, anywhere) when it and its parents are active.
engine::Object* Shown(std::string_view path);
/// The shown children of a shown object whose names start with the prefix, in their order.
std::vector<engine::Object*> ShownChildren(const engine::Object* parent, std::string_view prefix);
/// The shown child of that name, at any depth below the object.
engine::Object* ShownBelow(const engine::Object* parent, std::string_view name);
/// The centre of a widget on the screen (pixels, y up).
engine::Vec2 Centre(const engine::Object* widget);
/// True when a tap at the widget's centre reaches its button and the button takes it.
bool Tappable(const engine::Object* widget);
/// The text a widget shows: its own text, else that of its first child with one; "" when none.
std::string TextOf(const engine::Object* widget);
/// The first whole number in a text, its grouping commas skipped; the fallback when there is none.
int NumberIn(std::string_view text, int fallback = -1);
/// The first and the second whole number of a text such as "3 / 10"; the fallback for a missing one.
std::pair<int, int> TwoNumbersIn(std::string_view text, int fallback = -1);

}  // namespace app::bot
