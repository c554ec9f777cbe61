/*
 * Passes a tapped tile and its relic to the storage panel, if there is one.
 */
#include "lobby/gear/RelicObject.h"

#include "lobby/RelicController.h"
#include "lobby/gear/PossessionRelicPanel.h"

void RelicObject::OnClick_Select() {
  RelicController* window = RelicController::Instance();
  if (window && window->m_possessionRelicPanel) window->m_possessionRelicPanel->Select_Relic(Get_Relic(), this);
}
