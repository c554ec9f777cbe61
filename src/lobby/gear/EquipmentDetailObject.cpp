/*
 * Draws one equipment item as a list tile and connects the tile to the equipment window. The
 * detail panel and the information card are reached through the controller at each call, so a tile
 * holds no pointer to either and copes with a window that is not there.
 */
#include "lobby/gear/EquipmentDetailObject.h"

#include "engine/Format.h"
#include "engine/Property.h"
#include "engine/ui/Image.h"
#include "lobby/EquipmentController.h"
#include "lobby/gear/PossessionEquipment.h"

void EquipmentDetailObject::Init(const Equipment& item, engine::Object* parent) {
  // The weapon's panel follows the item's grade and the ant's panel the ant's grade. A grade 4
  // weapon for a grade 2 ant therefore shows two different panels.
  Set_Picture(m_equipmentBGImage, item.Get_Grade(), m_equipmentImage, EquipmentFamily::Picture(item));
  const int ant = item.Get_AntCode();
  Set_Picture(m_antGradePanelImg, EquipmentFamily::AntGrade(ant), m_antIconImage, engine::Format("Icon_Ant_{0}", ant));
  Show(item.Get_UUID(), item.Get_Level(), parent);
}

GearDetailPanel* EquipmentDetailObject::Get_DetailPanel() const {
  EquipmentController* window = EquipmentController::Instance();
  // The null result covers both a missing window and a missing storage page, so callers have to
  // test it.
  return window && window->m_possessionEquipment ? window->m_possessionEquipment->Get_DetailPanel() : nullptr;
}

void EquipmentDetailObject::Open_MoreInformation(UtilManager::void_void escapeMethod) const {
  if (EquipmentController* window = EquipmentController::Instance())
    window->Open_MoreInformation(m_nUUID, std::move(escapeMethod));
}

bool EquipmentDetailObject::SetProperty(const std::string& name, const nlohmann::json& value) {
  using engine::prop::ReadRef;
  if (name == "m_equipmentBGImage") return ReadRef(value, m_equipmentBGImage);
  if (name == "m_equipmentImage") return ReadRef(value, m_equipmentImage);
  if (name == "m_antGradePanelImg") return ReadRef(value, m_antGradePanelImg);
  if (name == "m_antIconImage") return ReadRef(value, m_antIconImage);
  return GearDetailObjectBase::SetProperty(name, value);
}
