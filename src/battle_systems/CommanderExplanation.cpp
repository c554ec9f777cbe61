/*
 * Fills and places the explanation bubbles without keeping any state: the caller passes the chart,
 * the text fields and the bubble objects. Texts are looked up under column names built from the
 * skill or choice number and the current language.
 */
#include "battle_systems/CommanderExplanation.h"

#include <vector>

#include "core/data/ChartCell.h"
#include "core/data/LanguageManager.h"
#include "engine/Format.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace commander_explanation {

void Fill_Skill(const nlohmann::json* chart, int index, engine::Text* name, engine::Text* explanation,
                const std::array<engine::Text*, 3>& costs) {
  const std::string nation = LanguageManager::Get_Nation_Name();
  const std::string skill = "Skill_" + std::to_string(index);
  if (name) name->text = ChartCell::Text(chart, 0, skill + "_Name_" + nation);
  if (explanation) explanation->text = ChartCell::Text(chart, 0, skill + "_Exp_" + nation);
  // The cost cell holds up to two parts split by a slash: "3/2" fills both fields, while "3" fills
  // the first and blanks the second, so no old value stays visible.
  const std::vector<std::string> cost = ChartCell::Split(ChartCell::Text(chart, 0, skill + "_Cost"), '/');
  for (size_t part = 0; part < 2; ++part)
    if (costs[part]) costs[part]->text = part < cost.size() ? cost[part] : "";
  // The third field takes the reload time from its own column, not from the cost cell.
  if (costs[2]) costs[2]->text = ChartCell::Text(chart, 0, skill + "_ReloadTime");
}

// The level is used directly as the chart row. The text is itself a format pattern: "Adds {0}"
// with an ability value of 10 becomes "Adds 10".
std::string Characteristic_Text(const nlohmann::json* chart, int level, int index) {
  const std::string choice = "Char_" + std::to_string(index);
  const std::string text = ChartCell::Text(chart, level, choice + "_Exp_" + LanguageManager::Get_Nation_Name());
  return engine::Format(text, ChartCell::Text(chart, level, choice + "_Ab"));
}

void Show_Beside(engine::Object* bubble, engine::Vec3 position) {
  if (!bubble) return;
  // Only x is shifted; the bubble keeps the height and depth of the icon it explains.
  bubble->setPosition({position.x + kOffsetX, position.y, position.z});
  bubble->SetActive(true);
}

// Meant to be called every frame: it acts only in the frame where a key or the primary mouse
// button goes down, and null entries in the list are skipped.
void Close_OnPress(std::initializer_list<engine::Object*> bubbles) {
  if (!engine::Input::anyKeyDown() && !engine::Input::GetMouseButtonDown(0)) return;
  for (engine::Object* bubble : bubbles)
    if (bubble && bubble->activeSelf()) bubble->SetActive(false);
}

}  // namespace commander_explanation
