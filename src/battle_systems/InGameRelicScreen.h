// The relic panel of the battle screen, built in code: a button at the right edge opens the six equip
// slots (locked below the lobby's unlock levels) and, from a filled slot, its detail popup.
#pragma once

#include <array>

class InGameRelicPanel;
namespace engine {
class Object;
}

/// The account level from which each equip slot is usable, as in the lobby's relic window.
inline constexpr std::array<int, 6> kRelicSlotUnlockLevels{0, 1, 2, 4, 6, 8};

/// Builds the panel on its own canvas.
InGameRelicPanel* Build_RelicScreen();

/// Builds the panel's six slots in a row across `row` (about 960 wide) and their detail popup under
/// `popupParent`. The option panel hosts its relics with this.
void Build_RelicRows(InGameRelicPanel* panel, engine::Object* row, engine::Object* popupParent);
