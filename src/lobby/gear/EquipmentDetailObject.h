// A pickable equipment item in the lists of the equipment sub-panels and the card detail's weapon
// choice: the weapon with its grade, the ant it is made for with the ant's grade, and its level.
#pragma once

#include "lobby/gear/GearDetailObject.h"
#include "lobby/gear/GearFamily.h"

class EquipmentDetailObject : public GearDetailObject<EquipmentFamily> {
 public:
  /// Shows the item under the parent, not picked.
  void Init(const Equipment& item, engine::Object* parent);
  Equipment* Get_Equipment() const { return Get_Item(); }
  /// -1 without an item.
  int Get_AntCode() const {
    return Read([](const Equipment& e) { return e.Get_AntCode(); });
  }

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_equipmentBGImage = nullptr;
  engine::Image* m_equipmentImage = nullptr;
  engine::Image* m_antGradePanelImg = nullptr;
  engine::Image* m_antIconImage = nullptr;

 protected:
  GearDetailPanel* Get_DetailPanel() const override;
  void Open_MoreInformation(UtilManager::void_void escapeMethod) const override;
};
