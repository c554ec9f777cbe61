/*
 * Passes the drop-down's value to Change_Order, which re-sorts without a rebuild.
 */
#include "lobby/gear/PossessionEquipment.h"

#include "engine/ui/Dropdown.h"

void PossessionEquipment::OnValueChanged_DropDown_Order(const engine::Dropdown& dropdown) { Change_Order(dropdown.value()); }
