// One piece of equipment, made for one ant: the gear shape with the ant code it belongs to.
#pragma once

#include <vector>

#include "core/player/records/GearItem.h"
#include "lobby/EquipmentController.h"

class Equipment : public GearItem<EquipmentController::eMainOption, EquipmentController::eSubOption> {
 public:
  int Get_AntCode() const { return m_nAntCode; }
  void Set_AntCode(int code) { m_nAntCode = code; }

  float Get_MainAbility() const { return LevelledMain(); }

  void Set_E_EquipmentMainOption(EquipmentController::eMainOption option) { m_eMainOption = option; }
  void Set_EquipmentMainOptionAbility(float value) { m_fMainOptionAbility = value; }
  void Set_E_EquipmentSubOption(const std::vector<EquipmentController::eSubOption>& options) { m_eArrSubOption = options; }
  void Set_EquipmentSubOptionAbility(const std::vector<float>& values) { m_fArrSubAbility = values; }

  int m_nAntCode = 0;
};
