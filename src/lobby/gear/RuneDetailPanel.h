// The rune detail beside the storage list: the selected rune with its name, level and options at its
// level (the main value as outside any rune page), or the empty state when nothing is selected.
#pragma once

#include <vector>

#include "lobby/gear/GearDetailPanel.h"

class Rune;
class RuneObject;

class RuneDetailPanel : public GearDetailPanel {
 public:
  /// Shows the rune, or the empty state for none.
  void Init(Rune* item, RuneObject* tile);
  RuneObject* Get_RuneObject() const;

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_mainOptiontext = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
};
