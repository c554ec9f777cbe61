// The information cards of the three gear families: equipment and runes add their option lines at the
// item's level, relics their explanation filled with their abilities.
#pragma once

#include <vector>

#include "lobby/gear/GearMoreInformation.h"

class EquipmentMoreInformation : public GearMoreInformation {
 public:
  /// The held equipment with that id; nothing opens for an id not held.
  void Open(int uuid, UtilManager::void_void escapeMethod);
  /// Also lets the card detail page by dragging again, wherever the card was opened from.
  void OnClick_Confirm() override;
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_mainOptionText = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
};

class RuneMoreInformation : public GearMoreInformation {
 public:
  void Open(int uuid, UtilManager::void_void escapeMethod);
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_mainOptionText = nullptr;
  std::vector<engine::Text*> m_arrSubOptionText;
};

class RelicMoreInformation : public GearMoreInformation {
 public:
  void Open(int uuid, UtilManager::void_void escapeMethod);
  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  engine::Text* m_explanationText = nullptr;
};
