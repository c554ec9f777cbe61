// The relic detail beside the storage list: the selected relic with its level and name and its
// explanation filled with its abilities at its level, or the empty state when nothing is selected.
#pragma once

#include "lobby/gear/GearDetailPanel.h"

class Relic;
class RelicObject;

class RelicDetailPanel : public GearDetailPanel {
 public:
  /// Shows the relic, or the empty state for none.
  void Init(Relic* item, RelicObject* tile);
  RelicObject* Get_RelicObject() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_expText = nullptr;
};
