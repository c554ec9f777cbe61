/*
 * Adds the row of relic slots to the shared storage list: redrawing the slots, looking one up by
 * index and loading their references. The slots are redrawn separately from the tiles, so a caller
 * that changes both needs both calls.
 */
#include "lobby/gear/PossessionRelicPanel.h"

#include "engine/Property.h"
#include "engine/ui/Dropdown.h"
#include "lobby/gear/RelicEquipObject.h"

void PossessionRelicPanel::OnValueChanged_DropDown_Order(const engine::Dropdown& dropdown) { Change_Order(dropdown.value()); }

void PossessionRelicPanel::Refresh_EquipRelicObject() {
  for (RelicEquipObject* slot : m_arrEquipRelicObj) slot->Refresh();
}

RelicEquipObject* PossessionRelicPanel::Get_RelicEquipObject(int nIndex) const {
  const bool inside = nIndex >= 0 && nIndex < static_cast<int>(m_arrEquipRelicObj.size());
  return inside ? m_arrEquipRelicObj[static_cast<size_t>(nIndex)] : nullptr;
}

bool PossessionRelicPanel::SetProperty(const std::string& name, const nlohmann::json& value) {
  if (name == "m_arrEquipRelicObj") return engine::prop::ReadRefs(value, m_arrEquipRelicObj);
  // Names not handled here go on to the shared list.
  return GearStorage::SetProperty(name, value);
}
