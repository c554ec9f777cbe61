// The stat lines of the equipment and rune reinforce panels: the target's level, name, main and sub
// option lines at its level, and beside them what the previewed levels would add.
#pragma once

#include <string>
#include <vector>

#include "engine/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/gear/GearOptionLines.h"
#include "lobby/gear/GearOptionText.h"

namespace gear_reinforce_lines {

/// "+{0:0.###}" for a value above 0, else empty.
inline std::string Plus(float value) { return value > 0.0f ? "+" + gear_text::Value(value) : std::string(); }

template <class Item, class Names>
void Write(const Item& item, const Names& names, float mainValue, int addLevels, engine::Text* mainText,
           const std::vector<engine::Text*>& subTexts, engine::Text* addMainText,
           const std::vector<engine::Text*>& addSubTexts) {
  gear_lines::Write(item, names, mainValue, mainText, subTexts);
  if (addMainText) addMainText->text = Plus(item.Get_Add_MainAbility(addLevels));
  for (size_t i = 0; i < addSubTexts.size(); ++i) {
    const int index = static_cast<int>(i);
    if (addSubTexts[i])
      addSubTexts[i]->text = index < item.Get_SubOptionNum() ? Plus(item.Get_Add_SubAbility(addLevels, index)) : "";
  }
}

inline void Set_Pictures(engine::Image* bg, int grade, engine::Image* picture, const std::string& sprite) {
  if (bg) bg->sprite = engine::Format("GradePanel_{0}", grade);
  if (picture) picture->sprite = sprite;
}

}  // namespace gear_reinforce_lines
