/*
 * Fits the shared decompose panel to runes. The constructor gives the base its rune settings, and
 * the two overrides reach the rune window through its singleton, doing nothing when there is none.
 */
#include "lobby/gear/RuneDecompose.h"

#include "lobby/RuneController.h"
#include "lobby/gear/PossessionRunePanel.h"

namespace {

const GearDecomposeBase::stFamily kFamily{"Rune_Decompose", Player::eReinforceStone::E_RUNE, "Rune",
                                          platform::ItemCategory::Infrastructure, "Decompose Rune"};

}  // namespace

RuneDecompose::RuneDecompose() : GearDecompose(kFamily) {}

void RuneDecompose::Refresh_Storage() {
  RuneController* window = RuneController::Instance();
  if (window && window->m_possessionRunePanel) window->m_possessionRunePanel->Refresh();
}

UtilManager::void_void RuneDecompose::Close_Window() const {
  RuneController* window = RuneController::Instance();
  // Without a window the answer is a default-made callback, never Close bound to a null object.
  return window ? UtilManager::void_void(window, &RuneController::Close) : UtilManager::void_void();
}
