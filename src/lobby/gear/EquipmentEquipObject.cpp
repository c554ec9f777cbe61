/*
 * Adds a picked state to the equipment tile: Init resets it and each tap flips it.
 */
#include "lobby/gear/EquipmentEquipObject.h"

#include "engine/Object.h"
#include "engine/Property.h"
#include "lobby/gear/EquipmentEquip.h"

void EquipmentEquipObject::Init(const Equipment& item) {
  EquipmentObject::Init(item);
  m_isSelect = false;
  Show_Select();
}

void EquipmentEquipObject::Select() {
  m_isSelect = !m_isSelect;
  Show_Select();
}

void EquipmentEquipObject::Show_Select() {
  if (m_selectImgObj) m_selectImgObj->SetActive(m_isSelect);
}

// Flips first, so the panel gets this tile when the tap picked it and nullptr when it unpicked it.
void EquipmentEquipObject::OnClick_Select() {
  Select();
  if (m_equipmentEquip) m_equipmentEquip->Select_Equipment(m_isSelect ? this : nullptr);
}

bool EquipmentEquipObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_selectImgObj") return engine::prop::ReadRef(value, m_selectImgObj);
  return EquipmentObject::SetProperty(name, value);
}
