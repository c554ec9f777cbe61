/*
 * Re-sorts by the list's own drop-down; without one, nothing happens.
 */
#include "lobby/gear/PossessionRunePanel.h"

#include "engine/ui/Dropdown.h"

void PossessionRunePanel::OnValueChanged_DropDown_Order() {
  if (m_dropDown_Order) Change_Order(m_dropDown_Order->value());
}
