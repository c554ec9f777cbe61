/*
 * Supplies the shared decompose panel with the relic family's settings, the storage list to
 * rebuild and the action that closes the relic window. Both hooks reach the window through the
 * RelicController instance.
 */
#include "lobby/gear/RelicDecompose.h"

#include "lobby/RelicController.h"
#include "lobby/gear/PossessionRelicPanel.h"

namespace {

const GearDecomposeBase::stFamily kFamily{"Relic_Decompose", Player::eReinforceStone::E_RELIC, "Relic",
                                          platform::ItemCategory::Infrastructure, "Decompose Relic"};

}  // namespace

RelicDecompose::RelicDecompose() : GearDecompose(kFamily) {}

void RelicDecompose::Refresh_Storage() {
  RelicController* window = RelicController::Instance();
  if (window && window->m_possessionRelicPanel) window->m_possessionRelicPanel->Refresh();
}

UtilManager::void_void RelicDecompose::Close_Window() const {
  RelicController* window = RelicController::Instance();
  // The action is bound to the live controller; without one the caller gets an empty action.
  return window ? UtilManager::void_void(window, &RelicController::OnClick_Close_RelicPanel) : UtilManager::void_void();
}
