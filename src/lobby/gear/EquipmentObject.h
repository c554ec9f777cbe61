// An equipment tile: the weapon with the grade background, and the ant it is made for with the ant's own
// grade background.
#pragma once

#include "lobby/gear/GearFamily.h"
#include "lobby/gear/GearTile.h"

class EquipmentObject : public GearTile<EquipmentFamily> {
 public:
  void Init(const Equipment& item);
  Equipment* Get_Equipment() const { return Get_Item(); }
  int Get_AntCode() const { return Read([](const Equipment& e) { return e.Get_AntCode(); }, -1); }
  void OnClick_Select() override;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Image* m_antGradePanelImg = nullptr;
  engine::Image* m_antIconImg = nullptr;
};
