/*
 * Passes a tapped tile and its rune to the possession panel, provided the window and the panel
 * exist.
 */
#include "lobby/gear/RuneObject.h"

#include "lobby/RuneController.h"
#include "lobby/gear/PossessionRunePanel.h"

void RuneObject::OnClick_Select() {
  RuneController* window = RuneController::Instance();
  if (window && window->m_possessionRunePanel) window->m_possessionRunePanel->Select_Rune(Get_Rune(), this);
}
