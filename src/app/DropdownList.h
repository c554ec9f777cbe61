// Where an open dropdown shows its options: one row per option, the dropdown's height each, below it
// (above it when the list would leave the screen). Screen points, y up. Shared by drawing and clicking.
#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
class Dropdown;
}

namespace app {

std::vector<engine::Rect> DropdownOptionRects(const engine::Dropdown& dropdown);
/// The dropdowns whose lists are open, in every loaded scene.
std::vector<engine::Dropdown*> OpenDropdowns();

}  // namespace app
