#include "lobby/gear/PossessionRelicPanel.h"

#include "engine/ui/Dropdown.h"

void PossessionRelicPanel::OnValueChanged_DropDown_Order(const engine::Dropdown& dropdown) { Change_Order(dropdown.value()); }
