// The equipment detail beside the storage list: the selected weapon with its ant, its name, level and
// options at its level, or the empty state when nothing is selected.
#pragma once

#include <vector>

#include "lobby/gear/GearDetailPanel.h"

class Equipment;
class EquipmentObject;

class EquipmentDetailPanel : public GearDetailPanel {
 public:
  /// Shows the item, or the empty state for none.
  void Init(Equipment* item, EquipmentObject* tile);
  EquipmentObject* Get_EquipmentObject() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_antGradePanelImage = nullptr;
  engine::Image* m_antIconImage = nullptr;
  engine::Text* m_mainOptiontext = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
};
