/*
 * Draws a weapon's ant on top of the base tile's look and passes taps to the storage list.
 */
#include "lobby/gear/EquipmentObject.h"

#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "lobby/EquipmentController.h"
#include "lobby/gear/PossessionEquipment.h"

void EquipmentObject::Init(const Equipment& item) {
  GearTile::Init(item);
  const int ant = item.Get_AntCode();
  // This frame shows the ant's grade, not the weapon's. Ant 12 gets the picture Icon_Ant_12.
  if (m_antGradePanelImg) m_antGradePanelImg->sprite = "GradePanel_" + std::to_string(EquipmentFamily::AntGrade(ant));
  if (m_antIconImg) m_antIconImg->sprite = "Icon_Ant_" + std::to_string(ant);
}

// Without the window or its storage list a tap does nothing.
void EquipmentObject::OnClick_Select() {
  EquipmentController* window = EquipmentController::Instance();
  if (window && window->m_possessionEquipment) window->m_possessionEquipment->Select_Equipment(Get_Equipment(), this);
}

bool EquipmentObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_antGradePanelImg") return ReadRef(value, m_antGradePanelImg);
  if (name == "m_antIconImg") return ReadRef(value, m_antIconImg);
  return GearTile::SetProperty(name, value);
}
