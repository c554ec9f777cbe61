// The information card of an energy drink, opened from the inventory: its name, picture and the stamina
// it gives.
#pragma once

#include <string>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class CanvasGroupController;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class EnergyDrinkMoreInformation : public engine::Behaviour {
 public:
  static constexpr int kFirstNameText = 452;

  void Open(int nType, UtilManager::void_void escapeMethod);
  void OnClick_Confirm();

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  CanvasGroupController* m_canvasGroupController = nullptr;
  UtilManager::void_void m_escapeMethod;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_itemImage = nullptr;
  engine::Text* m_staminaText = nullptr;
  engine::Button* m_confirmButton = nullptr;

 protected:
  void Awake() override;
};
