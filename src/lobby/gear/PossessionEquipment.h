// The equipment storage list, the first tab of the equipment window: sorted by level or by ant code,
// both highest first.
#pragma once

#include "lobby/gear/EquipmentDetailPanel.h"
#include "lobby/gear/EquipmentObject.h"
#include "lobby/gear/GearStorage.h"

namespace engine {
class Dropdown;
}

class PossessionEquipment : public GearStorage<EquipmentFamily, EquipmentObject, EquipmentDetailPanel> {
 public:
  using eOrder = EquipmentFamily::eOrder;

  void Select_Equipment(Equipment* item, EquipmentObject* tile) { Select(item, tile); }
  EquipmentObject* Find_EquipmentObject(const Equipment* item) const { return Find(item); }
  /// The grade tab.
  void OnClick_Tab(int nGrade) { Select_Grade(nGrade); }
  void OnValueChanged_DropDown_Order(const engine::Dropdown& dropdown);
  EquipmentDetailPanel* Get_DetailPanel() const { return m_detailPanel; }
};
