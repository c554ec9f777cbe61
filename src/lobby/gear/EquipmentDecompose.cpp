/*
 * Ties the shared decompose panel to equipment: the constructor passes the equipment constants to
 * the base, and the overrides point it at the equipment window's storage list and Close.
 */
#include "lobby/gear/EquipmentDecompose.h"

#include "lobby/EquipmentController.h"
#include "lobby/gear/PossessionEquipment.h"

namespace {

const GearDecomposeBase::stFamily kFamily{"Equipment_Decompose", Player::eReinforceStone::E_EQUIPMENTS, "Equipment",
                                          platform::ItemCategory::Equipment, "Decompose Equipment"};

}  // namespace

EquipmentDecompose::EquipmentDecompose() : GearDecompose(kFamily) {}

void EquipmentDecompose::Refresh_Storage() {
  EquipmentController* window = EquipmentController::Instance();
  // No item is reselected here, since the ones just decomposed no longer exist.
  if (window && window->m_possessionEquipment) window->m_possessionEquipment->Refresh();
}

UtilManager::void_void EquipmentDecompose::Close_Window() const {
  EquipmentController* window = EquipmentController::Instance();
  return window ? UtilManager::void_void(window, &EquipmentController::Close) : UtilManager::void_void();
}
