// The explanation bubbles of a commander's skills and characteristics, shared by the battle's commander
// detail and the lobby's: the texts from the commander's chart, the bubble beside what was tapped, and
// the next press anywhere closing it.
#pragma once

#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Vector.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace commander_explanation {

/// World units to the right of the tapped thing at which a bubble stands.
constexpr float kOffsetX = 0.8f;

/// Skill i's name, explanation, its two costs and its reload time from row 0 of the chart.
void Fill_Skill(const nlohmann::json* chart, int index, engine::Text* name, engine::Text* explanation,
                const std::array<engine::Text*, 3>& costs);
/// Option k of that level's row: its explanation formatted with its value.
std::string Characteristic_Text(const nlohmann::json* chart, int level, int index);
void Show_Beside(engine::Object* bubble, engine::Vec3 position);
/// Closes each shown bubble when a key or a touch went down this frame.
void Close_OnPress(std::initializer_list<engine::Object*> bubbles);

}  // namespace commander_explanation
