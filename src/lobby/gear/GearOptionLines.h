// The option lines of an equipment or rune panel: the main line and one line per sub option at the
// item's level, with the names and marks of the family's controller; panel lines beyond the item's sub
// options are left empty.
#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "lobby/gear/GearOptionText.h"

namespace gear_lines {

template <class Item, class Names>
void Write(const Item& item, const Names& names, float mainValue, engine::Text* mainText,
           const std::vector<engine::Text*>& subTexts) {
  if (mainText)
    mainText->text = gear_text::OptionLine(names.Get_MainOptionAbilityName(item.Get_MainOptionToInt()), mainValue,
                                           gear_text::MainMark(item.Get_IsMainConst()));
  for (size_t i = 0; i < subTexts.size(); ++i) {
    if (!subTexts[i]) continue;
    const int index = static_cast<int>(i);
    const int option = item.Get_SubOptionToInt(index);
    subTexts[i]->text = index < item.Get_SubOptionNum()
                            ? gear_text::OptionLine(names.Get_SubOptionAbilityName(option), item.Get_SubAbility(index),
                                                    names.Get_SubOptionMark(option))
                            : "";
  }
}

}  // namespace gear_lines
