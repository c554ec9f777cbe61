// The information card of a gacha ticket: its family and draws, and the odds of each item kind and item
// grade its draws use.
#pragma once

#include <string>
#include <vector>

#include "core/services/UtilManager.h"
#include "engine/Behaviour.h"

class CanvasGroupController;
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class TicketMoreInformation : public engine::Behaviour {
 public:
  void Open(const std::string& sType, int nNum, UtilManager::void_void escapeMethod);
  void OnClick_Confirm();

  /// "CARD" 0, "EQUIPMENT" 1, "RELIC" 2, "RUNE" 3; -1 for another kind.
  static int Get_KindIndex(const std::string& sType);

  bool SetProperty(const std::string& name, const nlohmann::json& value) override;

  CanvasGroupController* m_cgc = nullptr;
  UtilManager::void_void m_escapeMethod;
  engine::Text* m_nameText = nullptr;
  engine::Image* m_itemImage = nullptr;
  /// Card, equipment, relic, rune, reinforce stone.
  std::vector<engine::Text*> m_arrItemProbText;
  std::vector<engine::Text*> m_arrGradeProbText;
  engine::Button* m_confirmButton = nullptr;

 protected:
  void Awake() override;
};
