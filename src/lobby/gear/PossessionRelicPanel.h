// The relic storage list, the first tab of the relic window: sorted by level (highest first) or by relic
// code (lowest first), with the row of the six relic slots above it. Unlike the other two it redraws
// only when asked, not whenever it is shown.
#pragma once

#include <vector>

#include "lobby/gear/GearStorage.h"
#include "lobby/gear/RelicDetailPanel.h"
#include "lobby/gear/RelicObject.h"

class RelicEquipObject;
namespace engine {
class Dropdown;
}

class PossessionRelicPanel : public GearStorage<RelicFamily, RelicObject, RelicDetailPanel> {
 public:
  using eOrder = RelicFamily::eOrder;

  void Select_Relic(Relic* item, RelicObject* tile) { Select(item, tile); }
  RelicObject* Find_RelicObject(const Relic* item) const { return Find(item); }
  void OnClick_GradeTab(int nGrade) { Select_Grade(nGrade); }
  void OnValueChanged_DropDown_Order(const engine::Dropdown& dropdown);
  RelicDetailPanel* Get_DetailPanel() const { return m_detailPanel; }
  /// Redraws the six slots from the player's relic slots.
  void Refresh_EquipRelicObject();
  /// The slot object of that index, or nullptr.
  RelicEquipObject* Get_RelicEquipObject(int nIndex) const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  std::vector<RelicEquipObject*> m_arrEquipRelicObj;
};
