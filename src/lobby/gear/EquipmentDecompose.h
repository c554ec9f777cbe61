// The equipment decompose panel: every free item of every ant, also listed by ant code.
#pragma once

#include "lobby/gear/EquipmentDetailObject.h"
#include "lobby/gear/GearDecompose.h"

class EquipmentDecompose : public GearDecompose<EquipmentFamily, EquipmentDetailObject> {
 public:
  enum class eSortOrder { E_RANK = 0, E_LEVEL = 1, E_TYPE = 2 };

  EquipmentDecompose();
  void Refresh_EquipmentDetailObject() { Rebuild_List(); }

 protected:
  GearMaterialList<EquipmentFamily, EquipmentDetailObject>::TypeKey Type_Key() const override {
    return [](const EquipmentDetailObject& tile) { return tile.Get_AntCode(); };
  }
  void Refresh_Storage() override;
  UtilManager::void_void Close_Window() const override;
};
