// A pickable equipment tile in the weapon-equip panel's list: the storage tile's look (grade, weapon,
// level, ant, lock) with a picked mark; a tap flips the mark and hands the tile to the panel.
#pragma once

#include "lobby/gear/EquipmentObject.h"

class EquipmentEquip;

class EquipmentEquipObject : public EquipmentObject {
 public:
  void Init(const Equipment& item);
  /// Flips the picked state; the mark shows exactly while picked.
  void Select();
  bool Get_IsSelect() const { return m_isSelect; }
  void Set_Panel(EquipmentEquip* panel) { m_equipmentEquip = panel; }
  void OnClick_Select() override;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Object* m_selectImgObj = nullptr;

 private:
  void Show_Select();

  bool m_isSelect = false;
  EquipmentEquip* m_equipmentEquip = nullptr;
};
